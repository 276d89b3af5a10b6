/*
 * Fires pooled projectiles from the attack clip's event and settles their damage on landing. The
 * event copies the pending attack into a Shot, and the landing callback carries that copy through
 * SpawnProjectile to the projectile. On impact the area damage goes out first, then the direct
 * damage. Init must run before real attacks, since it takes speed and area radius from the unit's
 * record. In debug mode a mouse click supplies the point instead, and the shot does no damage.
 */
#include "Source/Game/Battle/RangeAttackComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Animation/AnimationEvents.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Battle/CharacterLookup.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Battle/PooledView.h"
#include "Source/Game/Battle/SimpleProjectile.h"
#include "Source/Game/Battle/UnitStats.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"

namespace game {

ZK_REGISTER_COMPONENT(RangeAttackComponent);
ZK_ANIMATION_EVENT(RangeAttackComponent, RangeAttackAnimationEvent);

namespace {

// What one shot carries from the moment it leaves to its impact.
struct Shot {
    DamageReceiverRef Target;
    float Damage = 0;
    float AoeDamage = 0;
    bool HasAoe = false;
    float AoeRadius = 0;
    CharacterType Owner = CharacterType::Hero;

    // A target inside the area takes both amounts: with Damage 10 and AoeDamage 4 it receives 14
    // and its neighbours 4 each. The target is looked up only after the area damage, which may
    // have ended it.
    void Land(engine::Vector3 impact) const {
        if (HasAoe) {
            for (IDamageReceiver* receiver :
                 RangeAttackComponent::DamageReceiversAround(impact, AoeRadius, Owner)) {
                receiver->ApplyDamage(AoeDamage, true);
            }
        }
        if (IDamageReceiver* target = Target.Get()) {
            target->ApplyDamage(Damage, true);
        }
    }
};

}  // namespace

void RangeAttackComponent::Init(CharacterType type, const UnitEconomy& economy) {
    AttackComponent::Init(type, economy);
    // The flag is also a template field; left on, it would make the shot event ignore the real
    // target.
    _isDebugMode = false;
    const float speed =
        UnitStats::Find(economy, StatType::ProjectileSpeed).value_or(SimpleProjectile::FallbackSpeed);
    // Written as a negation so that a NaN fails as well. A speed of -2 is logged and replaced,
    // while a record without the stat gets the fallback silently.
    if (!(speed > 0)) {
        engine::Log::Error(fmt::format("The unit '{}' has a ProjectileSpeed of {}; its shots fly at {}",
                                       economy.UnitId, speed, SimpleProjectile::FallbackSpeed));
        _projectileSpeed = SimpleProjectile::FallbackSpeed;
    } else {
        _projectileSpeed = speed;
    }
    // Replaces the template's radius, while _hasAoeDamage keeps its template value: a radius in
    // the record does not switch area damage on.
    _aoeRadius = economy.AoeRadius;
}

void RangeAttackComponent::RangeAttackAnimationEvent() {
    if (_isDebugMode) {
        // The empty callback makes this shot harmless; it only shows the flight.
        SpawnProjectile(_debugTargetPos, nullptr);
        return;
    }
    IDamageReceiver* receiver = _damageReceiver.Get();
    const engine::Transform* aim = receiver ? receiver->DamageReceiverTransform() : nullptr;
    if (!aim) {
        return;
    }
    // The shot flies to where the target stands now; it does not follow it.
    const engine::Vector3 impact = aim->Position();
    Shot shot{_damageReceiver, _damage, _aoeDamage, _hasAoeDamage, _aoeRadius, _characterType};
    // Follows the copy into the shot, which would otherwise carry no target. Clearing it keeps a
    // repeated event from firing the same attack twice.
    _damageReceiver.Reset();
    // The callback captures copies and not this component, so it stays valid whatever happens to
    // the shooter. If no projectile is available it never runs, and the attack deals neither kind
    // of damage.
    SpawnProjectile(impact, [shot, impact] { shot.Land(impact); });
}

bool RangeAttackComponent::SpawnProjectile(engine::Vector3 target, std::function<void()> callback) {
    auto* projectile = _projectilePath.empty() ? nullptr : TakePooledView<SimpleProjectile>(_projectilePath);
    if (!projectile) {
        return false;
    }
    // Without a spawn point the shot starts at the component's own position.
    const engine::Transform* spawn = _spawnPoint.Get();
    const engine::Vector3 start = spawn ? spawn->Position() : GetTransform().Position();
    // A pooled projectile may still have the place and size of its last flight, so both are set
    // before the launch.
    projectile->SetPosition(start);
    projectile->SetScale(_unitScale);
    projectile->Launch(start, target, _projectileSpeed, std::move(callback));
    return true;
}

std::vector<IDamageReceiver*> RangeAttackComponent::GetDamageReceiversForAoe(engine::Vector3 p) const {
    return DamageReceiversAround(p, _aoeRadius, _characterType);
}

std::vector<IDamageReceiver*> RangeAttackComponent::DamageReceiversAround(engine::Vector3 p, float radius,
                                                                          CharacterType ownerType) {
    std::vector<IDamageReceiver*> found;
    const LevelViewVars& level = Get::LevelViewVars();
    for (const engine::Collider* collider : engine::Physics::OverlapSphere(p, radius)) {
        const engine::SceneObject& object = collider->GetSceneObject();
        IDamageReceiver* receiver = nullptr;
        // Searching only the opposing side's list rules out damage to the shooter's own side.
        // Colliders that match no listed character give null and are skipped.
        if (ownerType == CharacterType::Hero) {
            receiver = FindCharacterByViewObject(level.EnemiesOnLevel, object);
        } else {
            receiver = FindCharacterByViewObject(level.HeroesOnLevel, object);
        }
        // Without this test an enemy with two colliders in the sphere would take the area damage
        // twice, 8 instead of 4.
        if (receiver && std::find(found.begin(), found.end(), receiver) == found.end()) {
            found.push_back(receiver);
        }
    }
    return found;
}

void RangeAttackComponent::Update() {
    if (!_isDebugMode || !engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    engine::RaycastHit hit;
    if (camera && engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit)) {
        // Stored before the attack starts, because the clip's shot event reads it later in place
        // of a target.
        _debugTargetPos = hit.Point;
        Attack(nullptr, 0, 0);
    }
}

void RangeAttackComponent::Fields(engine::FieldVisitor& visitor) {
    AttackComponent::Fields(visitor);
    visitor.Field("_spawnPoint", _spawnPoint);
    visitor.Field("_projectilePath", _projectilePath);
    visitor.Field("_hasAoeDamage", _hasAoeDamage);
    // This value and the radius below hold only until Init, which overwrites both from the unit's
    // record.
    visitor.Field("_projectileSpeed", _projectileSpeed);
    visitor.Field("_aoeRadius", _aoeRadius);
    visitor.Field("_isDebugMode", _isDebugMode);
    visitor.Field("_debugTargetPos", _debugTargetPos);
}

}  // namespace game
