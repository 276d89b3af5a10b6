#pragma once

#include <string>

#include "Source/Game/Battle/SimpleProjectile.h"

namespace game {

// A shot that leaves an explosion effect (a pooled SimpleVFX, scaled with the shot) where it lands.
class ProjectileWithExplosion : public SimpleProjectile {
public:
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void ProjectileFlightEnd() override;

private:
    // The pool path of the explosion effect.
    std::string _explosionEffectName;
};

}  // namespace game
