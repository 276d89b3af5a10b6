#pragma once

namespace engine {
class Transform;
}

namespace game {

// Whatever attackers can damage: characters and the gate.
class IDamageReceiver {
public:
    virtual ~IDamageReceiver() = default;

    // The point attackers aim at; nullptr when the receiver has none.
    virtual engine::Transform* DamageReceiverTransform() const = 0;
    virtual float Health() const = 0;
    virtual void ApplyDamage(float damage, bool triggerGetHit) = 0;
};

}  // namespace game
