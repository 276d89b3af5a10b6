// Taking 1,000 views from the view generator and releasing them again, once their copies are pooled,
// against making and destroying the same 1,000 copies each time (the pair compares the time per
// iteration); and the same round trip through a component pool.

#include <benchmark/benchmark.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Application/Application.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Pools/ExpandablePool.h"
#include "Source/Core/Pools/GenericView.h"
#include "Source/Core/Pools/SimpleMonoPoolObject.h"
#include "Source/Core/Pools/ViewGenerator.h"

namespace {

// Each benchmark takes a full batch of objects into a vector and then gives the whole batch back,
// so an iteration ends with nothing held and the next one starts from the same state. Templates
// are registered after the Application is constructed and before anything is loaded or taken by
// path. Setup and the first creation of pooled objects stay outside the timed loops.
constexpr int Views = 1000;
constexpr const char* ViewPath = "Prefabs/Bench/BenchView";

// Registers both templates for whichever benchmark calls it. Each is a single object with one
// component, named by its type string, so a copy costs little beyond the object and that
// component.
void RegisterTemplates() {
    using Json = nlohmann::ordered_json;
    engine::Templates::Register(
        ViewPath, Json{{"name", "BenchView"}, {"components", Json::array({Json{{"type", "GenericView"}}})}});
    engine::Templates::Register(
        "Prefabs/Bench/BenchChip",
        Json{{"name", "BenchChip"}, {"components", Json::array({Json{{"type", "SimpleMonoPoolObject"}}})}});
}

void BM_ViewRoundTrip_Ours(benchmark::State& state) {
    engine::Application app;
    // The generator is reached through static calls, and the library may run this function several
    // times while it settles on an iteration count. Resetting here keeps views of an earlier run
    // out of this one.
    game::ViewGenerator::Reset();
    RegisterTemplates();
    std::vector<game::IView*> views(Views);
    // The first round makes the copies; every round after reuses them.
    for (auto& view : views) {
        view = game::ViewGenerator::GetOrCreateItemView(ViewPath);
    }
    // Releasing starts only after all 1,000 views are taken. Releasing each one straight after
    // taking it would let a single copy serve the whole round.
    for (auto* view : views) {
        game::ViewGenerator::ReleaseItemView(view);
    }
    for (auto _ : state) {
        for (auto& view : views) {
            view = game::ViewGenerator::GetOrCreateItemView(ViewPath);
        }
        for (auto* view : views) {
            game::ViewGenerator::ReleaseItemView(view);
        }
        benchmark::DoNotOptimize(views.data());
    }
    // Counts one take and release as an item: 50 iterations report 50,000 items.
    state.SetItemsProcessed(state.iterations() * Views);
    // Runs while app is still alive, since app is destroyed only when the function returns.
    game::ViewGenerator::Reset();
}
BENCHMARK(BM_ViewRoundTrip_Ours)->Unit(benchmark::kMillisecond);

void BM_ViewRoundTrip_Baseline(benchmark::State& state) {
    engine::Application app;
    RegisterTemplates();
    // Loaded once before the loop, so the timing covers copying and destroying but not the lookup
    // by path.
    engine::Ref<engine::SceneObject> prototype = engine::Templates::Load(ViewPath);
    std::vector<engine::Ref<engine::SceneObject>> copies(Views);
    for (auto _ : state) {
        for (auto& copy : copies) {
            copy = engine::Instantiate(*prototype);
        }
        for (auto& copy : copies) {
            // The loop never steps the application, so destruction left to a later frame would not
            // be timed here.
            engine::DestroyImmediate(copy);
        }
        benchmark::DoNotOptimize(copies.data());
    }
    state.SetItemsProcessed(state.iterations() * Views);
    game::ViewGenerator::Reset();
}
BENCHMARK(BM_ViewRoundTrip_Baseline)->Unit(benchmark::kMillisecond);

void BM_ExpandablePoolSpawnAndRelease1000(benchmark::State& state) {
    engine::Application app;
    RegisterTemplates();
    // The dereference relies on RegisterTemplates having put this component on the template. The
    // same chip is passed to Warm and Spawn.
    const auto& chip =
        *engine::Templates::Load("Prefabs/Bench/BenchChip")->GetComponent<game::SimpleMonoPoolObject>();
    engine::Ref<engine::SceneObject> container = engine::SceneObject::Create("Pool");
    // The container is declared before the pool and so outlives it, which keeps the parent
    // transform's owner around for the pool's whole life.
    game::ExpandablePool pool(&container->GetTransform());
    // Warmed with as many clones as one iteration holds at the same time.
    pool.Warm(chip, Views);
    std::vector<game::SimpleMonoPoolObject*> clones(Views);
    for (auto _ : state) {
        for (auto& clone : clones) {
            clone = pool.Spawn(chip);
        }
        for (auto* clone : clones) {
            pool.Release(clone);
        }
        benchmark::DoNotOptimize(clones.data());
    }
    state.SetItemsProcessed(state.iterations() * Views);
}
BENCHMARK(BM_ExpandablePoolSpawnAndRelease1000)->Unit(benchmark::kMillisecond);

}  // namespace
