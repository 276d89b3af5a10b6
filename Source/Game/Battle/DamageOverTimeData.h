#pragma once
// layer: leaf

namespace game {

// Damage dealt in equal ticks, one tick every delay, until the total (damage x ticks) is dealt. The first
// step already ticks; the last tick is cut to what is left, so (10, 2.5, 1) ticks 10, 10, then 5.
//
// Damage, ticks and delay must be finite and 0 or more: anything else is logged and the record deals
// nothing. Nothing creates one yet: the damage-over-time manager walks the characters but applies nothing.
class DamageOverTimeData {
public:
    // What is left once the ticks add up to the total in floats: below this share of one tick it is rounding,
    // not one more tick.
    static constexpr float Residue = 0.01f;

    DamageOverTimeData(float damage, float ticks, float delay);

    // The damage of one tick; after a true answer of TryApplyDamage, the damage the caller applies.
    float Damage = 0;

    bool IsCompleted() const;
    // Adds the step; true when a tick is due (the caller then applies Damage). A step that is not a finite
    // number of 0 or more adds nothing.
    bool TryApplyDamage(float deltaTime);

    float DamageToApply() const { return _damageToApply; }
    float DamageDealt() const { return _damageDealt; }

private:
    float _damageToApply = 0;
    float _damageDealt = 0;
    float _tickDelay = 0;
    float _elapsedTime = 0;
};

// A poison: PoisonDamage every delay, for as long as its holder keeps it (it never ends by itself). Unlike
// damage over time, the first tick comes only after a full delay.
//
// Damage and delay must be finite and 0 or more: anything else is logged and the poison never ticks.
class PoisonDamageData {
public:
    PoisonDamageData(float damage, float delay);

    float PoisonDamage = 0;

    // Adds the step; true when a tick is due (the caller then applies PoisonDamage). A step that is not a
    // finite number of 0 or more adds nothing.
    bool TryApplyPoison(float deltaTime);

private:
    float _tickDelay = 0;
    float _elapsedTime = 0;
};

}  // namespace game
