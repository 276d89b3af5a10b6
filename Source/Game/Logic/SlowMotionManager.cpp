/*
 * Drives the time scale and the physics step together from a single tween, which each new request
 * replaces.
 */
#include "Source/Game/Logic/SlowMotionManager.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"

namespace game {

void SlowMotionManager::Init() {
    BaseManager::Init();
    if (!_defaultFixedDeltaRead) {
        _defaultFixedDelta = engine::Time::FixedDeltaTime();
        _defaultFixedDeltaRead = true;
    }
}

void SlowMotionManager::SetSlowMotion(float targetScale, float duration) {
    if (targetScale < 0) {
        engine::Log::Warning(fmt::format("A time scale of {} is taken as 0", targetScale));
        targetScale = 0;
    }
    // Stopped first, so that two tweens never write the time scale in turn.
    KillSlowMotionTween();
    const float defaultFixedDelta = _defaultFixedDelta;
    // Runs on unscaled time; otherwise a scale of 0 would stall the tween leading back to 1. With
    // a default step of 0.02, a scale of 0.5 gives 0.01.
    _tweener =
        engine::Tweens::Value(engine::Time::TimeScale(), targetScale, duration, [defaultFixedDelta](float x) {
            engine::Time::SetTimeScale(x);
            // At a scale of 0 the engine refuses the step of 0 and keeps the last one.
            engine::Time::SetFixedDeltaTime(defaultFixedDelta * x);
        }).SetUpdate(true);
}

void SlowMotionManager::ResetSlowMotion(float duration) {
    SetSlowMotion(1, duration);
}

void SlowMotionManager::KillSlowMotionTween() {
    _tweener.Kill();
}

}  // namespace game
