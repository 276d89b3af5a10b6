#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Liveness/LogicObject.h"

namespace game {

class PowerUp;

// The power-up info popup as the info selection service sees it.
class IPowerUpInfoPopup {
public:
    virtual ~IPowerUpInfoPopup() = default;

    virtual bool IsInfoShown() const = 0;
    // Shows the power-up's description next to the target, following it.
    virtual void ShowInfo(LogicRef<PowerUp> powerUp, engine::Ref<engine::Transform> target) = 0;
    // Plays the closing animation; the popup hides itself at its end.
    virtual void PlayCloseAnimation() = 0;
};

}  // namespace game
