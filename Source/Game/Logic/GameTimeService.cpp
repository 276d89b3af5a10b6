/*
 * Advances the game clock by one frame and turns the running sums into events. The static event
 * belongs to no instance, so its listeners are dropped through a registered reset.
 */
#include "Source/Game/Logic/GameTimeService.h"

#include <cmath>

#include "Engine/Core/StaticReset.h"

namespace game {

Event<> GameTimeService::OnRealTimeSecondUI;

namespace {

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("GameTimeService", [] { GameTimeService::ResetStatics(); });

}  // namespace

void GameTimeService::ResetStatics() {
    OnRealTimeSecondUI.Clear();
}

void GameTimeService::Update(float deltaTime, float /*totalTime*/) {
    const double old = _seconds;
    _seconds = old + deltaTime;
    const double oldWhole = std::trunc(old);
    const double newWhole = std::trunc(_seconds);
    if (oldWhole != newWhole) {
        OnRealTimeSecond.Invoke();
        OnRealTimeSecondUI.Invoke();
    }
    // Both values were taken before any event was raised. A step from 59.9 to 60.1 compares 0 with
    // 1 and raises the minute.
    if (std::trunc(oldWhole / 60) != std::trunc(newWhole / 60)) {
        OnRealTimeMinute.Invoke();
    }
    _aiElapsedTime += deltaTime;
    if (_aiElapsedTime >= 1) {
        OnAiTimeUpdate.Invoke();
        _aiElapsedTime = 0;
    }
    OnDeltaTime.Invoke(deltaTime);
}

}  // namespace game
