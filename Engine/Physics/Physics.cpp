/*
 * Checks the arguments of ray casts and sphere overlaps, settles whether triggers count, and hands
 * the search to Broadphase. Raycast is built on RaycastAll, which orders the hits by distance. One
 * process-wide flag supplies the trigger choice for queries that leave it open. Reset restores
 * that flag and resets Broadphase and TriggerContacts with it.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/StaticReset.h"
#include "Engine/Physics/Broadphase.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/TriggerContacts.h"

namespace engine {

namespace {

bool g_queriesHitTriggers = true;

[[maybe_unused]] const bool Registered = StaticReset::Register("Physics", [] { Physics::Reset(); });

bool HitsTriggers(QueryTriggerInteraction triggers) {
    switch (triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    // Reached for UseGlobal, so the flag is read anew at each query.
    return g_queriesHitTriggers;
}

}  // namespace

bool Physics::QueriesHitTriggers() {
    return g_queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    g_queriesHitTriggers = hit;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // A zero direction (from a zero vector) points nowhere.
    if (!(maxDistance >= 0) || ray.direction.SqrMagnitude() < 0.5f) {
        // Writing the test as !(maxDistance >= 0) also turns away NaN, which fails every
        // comparison. A unit direction has squared length 1 and a zero one 0, so 0.5 tells them
        // apart despite rounding.
        return hits;
    }
    Broadphase::RaycastAll(ray, maxDistance, layerMask, HitsTriggers(triggers), hits);
    // A stable sort keeps hits at equal distance in the scene order Broadphase gave them, so ties
    // come out the same way each time.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // Collects and sorts every hit to take the nearest, so it costs as much as RaycastAll. The
    // caller's hit is left as it was when nothing is struck.
    auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // Refuses negative and NaN radii; a radius of 0 goes through and asks which shapes hold the
    // point.
    if (!(radius >= 0)) {
        return out;
    }
    Broadphase::OverlapSphere(center, radius, layerMask, HitsTriggers(triggers), out);
    return out;
}

void Physics::SyncTransforms() {
    Broadphase::Sync();
}

void Physics::Reset() {
    g_queriesHitTriggers = true;
    Broadphase::Reset();
    TriggerContacts::Reset();
}

}  // namespace engine
