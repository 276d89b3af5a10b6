// 460 sphere overlap queries in one frame, against the colliders of a battle: 460 characters that move every
// frame (at the navigation step, as agents do) and 40 buildings that stand. The queries come at the
// animation step, where attacks land. One iteration is one frame. The goal: at most 0.2 ms for the queries.
//
// BM_OverlapSphere_Ours answers from the index (Physics::OverlapSphere); BM_OverlapSphere_Baseline answers
// the same queries by walking every collider of the scenes, as the queries did before the index.
// BM_OverlapSphereFrame is the same frame with a single query (which syncs the index): the queries' own cost
// is BM_OverlapSphere_Ours less this.

#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr int Characters = 460;
constexpr int Buildings = 40;
constexpr float Reach = 1.5f;

std::vector<engine::Collider*> Walked(Vector3 center, float radius) {
    std::vector<engine::Collider*> out;
    for (engine::Collider* c : engine::SceneManager::FindObjectsOfType<engine::Collider>()) {
        if (c->IsEnabled() && c->OverlapsSphere(center, radius)) {
            out.push_back(c);
        }
    }
    return out;
}

template <class Query>
void RunQueries(benchmark::State& state, Query query) {
    engine::ApplicationSettings settings;
    settings.Seed = 7;
    engine::Application app(settings);
    std::vector<Ref<SceneObject>> characters;
    for (int i = 0; i < Characters; ++i) {
        Ref<SceneObject> o = SceneObject::Create("Character");
        o->GetTransform().SetPosition({engine::Random::Range(0.0f, 30.0f), 0, engine::Random::Range(0.0f, 45.0f)});
        o->AddComponent<engine::SphereCollider>().Radius = 0.3f;
        characters.push_back(o);
    }
    for (int i = 0; i < Buildings; ++i) {
        Ref<SceneObject> o = SceneObject::Create("Building");
        o->GetTransform().SetPosition({engine::Random::Range(0.0f, 30.0f), 0, engine::Random::Range(0.0f, 45.0f)});
        o->AddComponent<engine::BoxCollider>().Size = {2, 1, 2};
    }
    int frame = 0;
    app.AddStageHandler(engine::FrameStage::Navigation, [&] {
        ++frame;
        for (size_t i = 0; i < characters.size(); ++i) {
            Vector3 p = characters[i]->GetTransform().Position();
            float step = (i + size_t(frame)) % 2 == 0 ? 0.05f : -0.05f;
            characters[i]->GetTransform().SetPosition({p.x + step, 0, p.z + step});
        }
    });
    size_t found = 0;
    app.AddStageHandler(engine::FrameStage::Animation, [&] {
        for (const auto& c : characters) {
            found += query(c->GetTransform().Position(), Reach).size();
        }
    });
    app.Step();
    for (auto _ : state) {
        app.Step();
    }
    benchmark::DoNotOptimize(found);
    state.counters["queries"] = Characters;
}

void BM_OverlapSphere_Ours(benchmark::State& state) {
    RunQueries(state, [](Vector3 center, float radius) { return engine::Physics::OverlapSphere(center, radius); });
}
BENCHMARK(BM_OverlapSphere_Ours)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere_Baseline(benchmark::State& state) {
    RunQueries(state, Walked);
}
BENCHMARK(BM_OverlapSphere_Baseline)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereFrame(benchmark::State& state) {
    int asked = 0;
    RunQueries(state, [&asked](Vector3 center, float radius) {
        return asked++ % Characters == 0 ? engine::Physics::OverlapSphere(center, radius)
                                         : std::vector<engine::Collider*>();
    });
}
BENCHMARK(BM_OverlapSphereFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
