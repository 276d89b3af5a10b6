#pragma once

#include "Engine/Tween/Tween.h"
#include "Source/Game/BaseManager.h"

namespace game {

// Moves the time scale smoothly to a target and back.
class SlowMotionManager : public BaseManager {
public:
    // Stops the running time-scale tween where it is; the time scale keeps its value.
    virtual void KillSlowMotionTween() { _slowMotionTween.Kill(); }

protected:
    // The running time-scale tween; a handle to no tween does nothing.
    engine::Tween _slowMotionTween;
};

}  // namespace game
