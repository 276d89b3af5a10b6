/*
 * Adds a pooled explosion effect to the end of a projectile's flight, placed and scaled like the
 * shot.
 */
#include "Source/Game/Battle/ProjectileWithExplosion.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Battle/PooledView.h"
#include "Source/Game/Levels/SimpleVFX.h"

namespace game {

ZK_REGISTER_COMPONENT(ProjectileWithExplosion);

void ProjectileWithExplosion::ProjectileFlightEnd() {
    auto* explosion =
        _explosionEffectName.empty() ? nullptr : TakePooledView<SimpleVFX>(_explosionEffectName);
    if (explosion) {
        explosion->SetPosition(GetTransform().Position());
        explosion->GetTransform().SetLocalScale({_scale, _scale, _scale});
    }
    // Comes after the effect has copied the shot's position and scale. It runs without an effect
    // too, so an empty path or unusable template costs only the explosion.
    SimpleProjectile::ProjectileFlightEnd();
}

void ProjectileWithExplosion::Fields(engine::FieldVisitor& visitor) {
    SimpleProjectile::Fields(visitor);
    visitor.Field("_explosionEffectName", _explosionEffectName);
}

}  // namespace game
