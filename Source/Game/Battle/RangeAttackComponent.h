#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Battle/AttackComponent.h"

namespace engine {
class Transform;
}

namespace game {

// A shot: the attack clip's shot frame (RangeAttackAnimationEvent) fires a pooled projectile at the point
// where the pending target stands then; when it lands, the area damage (with _hasAoeDamage) goes to every
// opposing character near that point and the direct damage to the target wherever it stands.
//
// Each shot carries its own target and damage, taken from the pending attack when it is fired: a later
// Attack never changes a shot in flight, and a shot whose shooter has died still lands.
class RangeAttackComponent : public AttackComponent {
public:
    // Stores the type, turns debug fire off, takes the projectile speed from the record (1 when it has
    // none; a speed of 0 or less is a table error, logged once, that flies at 1 too) and the area radius.
    void Init(CharacterType type, const UnitEconomy& economy) override;

    // Called by the attack animation when the shot leaves.
    void RangeAttackAnimationEvent();
    // A projectile from the pool flies from the spawn point to the target, then the callback runs. False,
    // and the callback never runs, when the path yields no projectile.
    bool SpawnProjectile(engine::Vector3 target, std::function<void()> callback);
    // The opposing characters that an impact at p reaches: each listed once, whatever number of colliders
    // it has in the sphere. The gate is never among them.
    std::vector<IDamageReceiver*> GetDamageReceiversForAoe(engine::Vector3 p) const;
    static std::vector<IDamageReceiver*> DamageReceiversAround(engine::Vector3 p, float radius,
                                                               CharacterType ownerType);

    float ProjectileSpeed() const { return _projectileSpeed; }
    float AoeRadius() const { return _aoeRadius; }
    bool HasAoeDamage() const { return _hasAoeDamage; }
    bool IsDebugMode() const { return _isDebugMode; }

    void Update() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Transform> _spawnPoint;
    std::string _projectilePath;
    bool _hasAoeDamage = false;
    float _projectileSpeed = 5;
    float _aoeRadius = 0;
    // Use for debug fire in a level editing scene.
    bool _isDebugMode = false;
    engine::Vector3 _debugTargetPos;
};

}  // namespace game
