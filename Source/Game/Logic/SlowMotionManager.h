#pragma once

#include "Source/Game/BaseManager.h"

namespace game {

// Moves the time scale smoothly to a target and back. The tween comes with the tween engine.
class SlowMotionManager : public BaseManager {
public:
    // Stops the running time-scale tween where it is; the time scale keeps its value.
    virtual void KillSlowMotionTween() {}
};

}  // namespace game
