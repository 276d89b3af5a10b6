#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math/Ray.h"
#include "Engine/Physics/RaycastHit.h"

namespace engine {

class Collider;

// Every collider indexed in a uniform grid over the battlefield plane (x and z; cells CellSize wide, each
// holding the colliders whose bounds reach into it), for the queries of Physics.
//
// The index re-reads where colliders are ("syncs") before a query, at most once per frame step: inside the
// frame (from the input step to the draw step) a query syncs when the frame has moved on to another step
// since the last sync, or when a collider switched on; outside the frame every query syncs. A sync is cheap
// where nothing moved: each collider's transforms are compared with what was read, and only a changed one
// is placed again. Moves made in the middle of one step are seen from the next step on, or at once after
// Physics::SyncTransforms.
//
// Results come in scene order (scene by scene in load order, each tree depth first, an object's colliders
// in component order), as a walk of the scenes would give them: each collider's place in that order is kept
// with it and checked at each sync.
class Broadphase {
public:
    static constexpr float CellSize = 2.0f;

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    // A collider switched on: the next query syncs.
    static void Changed();
    // A collider switched off: it leaves the index at once.
    static void Disabled(Collider& collider);
    // Re-reads every collider's placement now.
    static void Sync();

    static void OverlapSphere(Vector3 center, float radius, uint32_t layerMask, bool withTriggers,
                              std::vector<Collider*>& out);
    // Hits in scene order; the caller orders them by distance.
    static void RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, bool withTriggers,
                           std::vector<RaycastHit>& out);

    // Colliders indexed at the last sync (for tests).
    static size_t IndexedCount();
    // Forgets what was read (the next query re-reads everything); the colliders stay registered.
    static void Reset();
};

}  // namespace engine
