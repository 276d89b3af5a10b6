/*
 * Picks random points in a box and tests points against it. Both read the corner markers' world
 * positions on each call, so the box follows its markers.
 */
#include "Source/Game/Levels/SpawnBounds.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace game {

ZK_REGISTER_COMPONENT(SpawnBounds);

bool SpawnBounds::HasCorners() const {
    return BottomLeft.IsAlive() && TopRight.IsAlive();
}

engine::Vector3 SpawnBounds::GetRandomPositionInside() const {
    // A missing marker still yields a usable position, so callers need no failure case of their
    // own.
    if (!HasCorners()) {
        engine::Log::Error(fmt::format("The spawn area '{}' lacks a corner marker; its own position is used",
                                       GetSceneObject().Name()));
        return GetTransform().Position();
    }
    const engine::Vector3 a = BottomLeft->GetTransform().Position();
    const engine::Vector3 b = TopRight->GetTransform().Position();
    const float x = engine::Random::Range(a.x, b.x);
    const float y = engine::Random::Range(a.y, b.y);
    const float z = engine::Random::Range(a.z, b.z);
    return {x, y, z};
}

bool SpawnBounds::IsPointInsideBounds(engine::Vector3 p) const {
    if (!HasCorners()) {
        return false;
    }
    const engine::Vector3 a = BottomLeft->GetTransform().Position();
    const engine::Vector3 b = TopRight->GetTransform().Position();
    // BottomLeft must be the lower corner on every axis: with x from 5 to 2 no point passes.
    // Height counts too, so with both corners at y 0 a point at y 0.1 is outside.
    return a.x <= p.x && p.x <= b.x && a.y <= p.y && p.y <= b.y && a.z <= p.z && p.z <= b.z;
}

void SpawnBounds::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("BottomLeft", BottomLeft);
    visitor.Field("TopRight", TopRight);
}

}  // namespace game
