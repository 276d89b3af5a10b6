#pragma once

#include "Engine/Scene/Component.h"

namespace game {

// The root component of a level's scene objects.
class LevelView : public engine::Component {
public:
    // Called before the level's objects are destroyed at the end of a level.
    virtual void ClearBeforeDestroy() {}
};

}  // namespace game
