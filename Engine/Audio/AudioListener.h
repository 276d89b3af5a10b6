#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

// Where sounds are heard from: the first listener enabled on an active object (in the order they were
// enabled) gives the backend its placement each frame.
class AudioListener : public Component {
public:
    // nullptr when none is enabled.
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
    static void ResetStatics();
};

}  // namespace engine
