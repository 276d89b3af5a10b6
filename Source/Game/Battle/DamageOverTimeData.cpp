/*
 * Turns frame steps into damage ticks: both records add each step to an elapsed time and report a
 * tick once it reaches the delay. The constructors check the input, so the step methods guard only
 * the step itself. One call yields at most one tick, and applying the damage is left to the
 * caller.
 */
#include "Source/Game/Battle/DamageOverTimeData.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace game {

namespace {

bool Usable(float value) {
    return std::isfinite(value) && value >= 0;
}

// A step that would leave the elapsed time NaN or running backwards counts as no time.
float Step(float deltaTime) {
    return Usable(deltaTime) ? deltaTime : 0.0f;
}

}  // namespace

DamageOverTimeData::DamageOverTimeData(float damage, float ticks, float delay) {
    // The product is checked too, because two finite factors can overflow: 1e30 x 1e30 is infinite
    // in a float.
    if (!Usable(damage) || !Usable(ticks) || !Usable(delay) || !std::isfinite(damage * ticks)) {
        engine::Log::Error(fmt::format(
            "Damage over time needs finite damage, ticks and delay of 0 or more, got ({}, {}, {}): it deals "
            "nothing",
            damage, ticks, delay));
        return;
    }
    Damage = damage;
    _damageToApply = damage * ticks;
    _tickDelay = delay;
    _elapsedTime = delay;
}

bool DamageOverTimeData::IsCompleted() const {
    // With zero damage or rejected input this compares 0 > 0, so such a record is complete from
    // the start.
    return !(_damageToApply - _damageDealt > Damage * Residue);
}

bool DamageOverTimeData::TryApplyDamage(float deltaTime) {
    if (IsCompleted()) {
        return false;
    }
    _elapsedTime += Step(deltaTime);
    if (_elapsedTime < _tickDelay) {
        return false;
    }
    // Time beyond the delay is dropped: with a delay of 1, a step of 2.5 gives one tick, not two.
    _elapsedTime = 0;
    if (_damageDealt + Damage > _damageToApply) {
        Damage = _damageToApply - _damageDealt;
    }
    _damageDealt += Damage;
    return true;
}

PoisonDamageData::PoisonDamageData(float damage, float delay) {
    if (!Usable(damage) || !Usable(delay)) {
        engine::Log::Error(
            fmt::format("A poison needs finite damage and delay of 0 or more, got ({}, {}): it never ticks",
                        damage, delay));
        // No finite elapsed time reaches an infinite delay, so TryApplyPoison keeps answering
        // false.
        _tickDelay = std::numeric_limits<float>::infinity();
        return;
    }
    PoisonDamage = damage;
    _tickDelay = delay;
}

bool PoisonDamageData::TryApplyPoison(float deltaTime) {
    _elapsedTime += Step(deltaTime);
    if (_elapsedTime < _tickDelay) {
        return false;
    }
    _elapsedTime = 0;
    return true;
}

}  // namespace game
