#pragma once

#include <functional>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace engine {
class SceneObject;
}

namespace game {

// A pooled shot that flies in a straight line (or, on request, along an arc) on game time and goes back to
// its pool when it arrives. Its flight is a routine on the projectile, so releasing it ends the flight.
class SimpleProjectile : public AbstractBaseView {
public:
    using Callback = std::function<void()>;

    // What a speed of 0 or less (or no number) flies at.
    static constexpr float FallbackSpeed = 1;

    void SetScale(float scale);
    // Flies from start to target at speed units per second, then calls the callback and goes back to the
    // pool.
    void Launch(engine::Vector3 start, engine::Vector3 target, float speed, Callback callback);

    float Scale() const { return _scale; }
    bool IsFlying() const { return _flight.IsRunning(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void SwitchOn() override;
    // The flight's end: the callback, then back to the pool.
    virtual void ProjectileFlightEnd();

    engine::Routine MoveToTarget(engine::Vector3 start, engine::Vector3 target, float duration);
    // Rises along z by 4 * height * e * (1 - e) on the way; nothing uses it yet.
    engine::Routine MoveToTargetArch(engine::Vector3 start, engine::Vector3 target, float speed,
                                     float height);

    engine::Ref<engine::SceneObject> _trail;
    bool _rotateTowardMovementDirection = true;
    Callback _endCallback;
    float _scale = 1;

private:
    // Distance over speed; a speed of 0 or less flies at FallbackSpeed, with a warning.
    float FlightDuration(engine::Vector3 start, engine::Vector3 target, float speed) const;
    void Begin(engine::Vector3 start);
    void Step(engine::Vector3 next);
    void Arrive(engine::Vector3 target);

    engine::RoutineHandle _flight;
};

}  // namespace game
