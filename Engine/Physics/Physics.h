#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Core/Math/Ray.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction {
    // As Physics::QueriesHitTriggers says.
    UseGlobal,
    Ignore,
    Collide
};

// Queries against the colliders of the loaded scenes: those enabled on active objects whose layer is in the
// query's mask. They read an index of the colliders (Broadphase) that learns where colliders are once per
// frame step, and at every query outside the frame: a collider moved in the middle of a step is found where it
// stood at the step's first query, unless SyncTransforms is called after the move. Colliders switched on or
// off, and changes of layer or trigger flag, count at once.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Whether queries that leave it to the global setting hit triggers (true until set).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Every collider the ray enters within maxDistance, nearest first. Hits at the same distance keep the
    // order in which the colliders stand in the scenes (scene by scene in load order, each tree depth first,
    // an object's colliders in component order). A negative or NaN maxDistance hits nothing.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Infinity, uint32_t layerMask = Layers::DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first hit of RaycastAll.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = Layers::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider that shares a point with the sphere, in scene order as above.
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, uint32_t layerMask = Layers::AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Makes queries see every collider where it stands now.
    static void SyncTransforms();

    static void Reset();
};

}  // namespace engine
