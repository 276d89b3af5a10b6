/*
 * Flies a pooled shot from start to target in a per-frame coroutine and hands it back to the pool
 * on arrival. Launch turns the speed into a duration and starts the flight, which places the
 * projectile, shows the trail, moves once per frame, then snaps to the target, calls the callback
 * and releases the view. The flight handle and the end callback are shared state that a new launch
 * replaces.
 */
#include "Source/Game/Battle/SimpleProjectile.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Pools/ViewGenerator.h"

namespace game {

ZK_REGISTER_COMPONENT(SimpleProjectile);

namespace {

// Squared length, so it stands for a move of 0.00001 units; a shorter one gives no usable
// direction.
constexpr float SameSpotSqr = 1e-10f;

}  // namespace

// The trail stays off until Begin has placed the shot, so a reused projectile does not show it at
// its previous position.
void SimpleProjectile::SwitchOn() {
    AbstractBaseView::SwitchOn();
    if (engine::SceneObject* trail = _trail.Get()) {
        trail->SetActive(false);
    }
}

void SimpleProjectile::SetScale(float scale) {
    _scale = scale;
    GetTransform().SetLocalScale({scale, scale, scale});
}

float SimpleProjectile::FlightDuration(engine::Vector3 start, engine::Vector3 target, float speed) const {
    // The negated test also catches NaN, which fails each comparison; infinity needs the second
    // test. For a distance of 10, speed 4 gives 2.5 seconds and speed 0 gives 10.
    if (!(speed > 0) || !std::isfinite(speed)) {
        engine::Log::Warning(fmt::format("The projectile '{}' was launched at a speed of {}; it flies at {}",
                                         PrefabName(), speed, FallbackSpeed));
        speed = FallbackSpeed;
    }
    return engine::Vector3::Distance(start, target) / speed;
}

void SimpleProjectile::Launch(engine::Vector3 start, engine::Vector3 target, float speed, Callback callback) {
    // Launching again in mid-flight drops the earlier callback without calling it, and the old
    // routine must stop or two would move the same transform.
    _endCallback = std::move(callback);
    StopRoutine(_flight);
    _flight = StartRoutine(MoveToTarget(start, target, FlightDuration(start, target, speed)));
}

void SimpleProjectile::Begin(engine::Vector3 start) {
    GetTransform().SetPosition(start);
    if (engine::SceneObject* trail = _trail.Get()) {
        trail->SetActive(true);
    }
}

void SimpleProjectile::Step(engine::Vector3 next) {
    const engine::Vector3 current = GetTransform().Position();
    const float dx = next.x - current.x;
    const float dz = next.z - current.z;
    if (_rotateTowardMovementDirection && (next - current).SqrMagnitude() >= SameSpotSqr) {
        // The sprite lies in the ground plane and points along its path.
        const float angle = std::atan2(dz, dx) * engine::Mathf::Rad2Deg;
        // The direction must be taken before the position changes. A move along +z gives 90
        // degrees, one along +x gives 0.
        GetTransform().SetRotation(engine::Quaternion::Euler({90, 0, angle}));
    }
    GetTransform().SetPosition(next);
}

void SimpleProjectile::Arrive(engine::Vector3 target) {
    GetTransform().SetPosition(target);
    ProjectileFlightEnd();
}

engine::Routine SimpleProjectile::MoveToTarget(engine::Vector3 start, engine::Vector3 target,
                                               float duration) {
    float elapsed = 0;
    Begin(start);
    while (true) {
        // Tested before the division below, so a zero duration (start equals target) arrives at
        // once instead of computing 0 / 0.
        if (elapsed >= duration) {
            Arrive(target);
            co_return;
        }
        elapsed += engine::Time::DeltaTime();
        // With a duration of 2.5 and frames of 0.5, the first step has t = 0.2 and the fifth t =
        // 1; arrival follows one frame later.
        const float t = engine::Mathf::Clamp01(elapsed / duration);
        Step(start + (target - start) * t);
        co_await engine::NextFrame{};
    }
}

engine::Routine SimpleProjectile::MoveToTargetArch(engine::Vector3 start, engine::Vector3 target, float speed,
                                                   float height) {
    const float duration = FlightDuration(start, target, speed);
    float elapsed = 0;
    Begin(start);
    while (true) {
        // Negated so that a NaN duration also ends the flight.
        if (!(elapsed < duration)) {
            Arrive(target);
            co_return;
        }
        elapsed += engine::Time::DeltaTime();
        const float e = elapsed / duration;
        const float t = engine::Mathf::Clamp01(e);
        engine::Vector3 next = start + (target - start) * t;
        // The added term is a parabola that peaks at height when e = 0.5; with height 2 it is 1.5
        // at e = 0.25.
        next.z = start.z + (target.z - start.z) * t + 4 * height * e * (1 - e);
        Step(next);
        co_await engine::NextFrame{};
    }
}

void SimpleProjectile::ProjectileFlightEnd() {
    // Taken first, so that it runs once.
    Callback callback = std::move(_endCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _endCallback = nullptr;
    if (callback) {
        callback();
    }
    // Comes last because releasing ends the flight routine that this call is running in.
    ViewGenerator::ReleaseItemView(this);
}

void SimpleProjectile::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_trail", _trail);
    visitor.Field("_rotateTowardMovementDirection", _rotateTowardMovementDirection);
    visitor.Field("_scale", _scale);
}

}  // namespace game
