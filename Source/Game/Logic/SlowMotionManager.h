#pragma once

#include "Engine/Tween/Tween.h"
#include "Source/Game/BaseManager.h"

namespace game {

// Moves the engine's time scale smoothly to a target and back, on real time, and keeps the fixed physics
// step in proportion (the default step times the scale), so physics takes as many steps per game second as
// at normal speed.
class SlowMotionManager : public BaseManager {
public:
    // Takes the engine's fixed step as the default on the first call only: a later level may start while slow
    // motion has the step reduced.
    void Init() override;

    // Replaces a running tween from the scale it has reached. A negative target counts as 0.
    void SetSlowMotion(float targetScale, float duration);
    // Back to normal speed.
    void ResetSlowMotion(float duration);
    // Stops the running time-scale tween where it is; the time scale keeps its value.
    virtual void KillSlowMotionTween();

    float DefaultFixedDelta() const { return _defaultFixedDelta; }

protected:
    // The fixed physics step at time scale 1.
    float _defaultFixedDelta = 0.02f;
    bool _defaultFixedDeltaRead = false;
    // The running time-scale tween; a handle to no tween does nothing.
    engine::Tween _tweener;
};

}  // namespace game
