#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/StaticReset.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"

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
    return g_queriesHitTriggers;
}

// The colliders a query looks at, in scene order.
std::vector<Collider*> Candidates(uint32_t layerMask, QueryTriggerInteraction triggers) {
    bool withTriggers = HitsTriggers(triggers);
    std::vector<Collider*> out;
    for (Collider* c : SceneManager::FindObjectsOfType<Collider>()) {
        if (!c->IsEnabled() || (c->IsTrigger && !withTriggers) ||
            !Layers::Contains(layerMask, c->GetSceneObject().GetLayer())) {
            continue;
        }
        out.push_back(c);
    }
    return out;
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
        return hits;
    }
    for (Collider* c : Candidates(layerMask, triggers)) {
        RaycastHit hit;
        if (c->Raycast(ray, maxDistance, hit)) {
            hits.push_back(hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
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
    if (!(radius >= 0)) {
        return out;
    }
    for (Collider* c : Candidates(layerMask, triggers)) {
        if (c->OverlapsSphere(center, radius)) {
            out.push_back(c);
        }
    }
    return out;
}

void Physics::Reset() {
    g_queriesHitTriggers = true;
}

}  // namespace engine
