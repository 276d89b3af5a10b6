// A frame over 10,000 components whose hooks are empty, against a plain loop of 10,000 virtual calls on
// heap objects. Compare the per_item counters. A frame calls FixedUpdate (one fixed step at 60 Hz),
// Update and LateUpdate on each component, so it makes three calls per item to the plain loop's one.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace {

constexpr int64_t ComponentCount = 10000;

class EmptyUpdate : public engine::Component {
public:
    void Update() override {}
};

void SetPerItem(benchmark::State& state, int64_t itemsPerIteration) {
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
    // Seconds per item.
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(itemsPerIteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One component per scene object, as the game mostly has them.
void BM_FrameComponents(benchmark::State& state) {
    const int64_t count = state.range(0);
    engine::Application app;
    for (int64_t i = 0; i < count; ++i) {
        engine::SceneObject::Create("Object")->AddComponent<EmptyUpdate>();
    }
    // The first frame runs Start.
    app.Step();
    for (auto _ : state) {
        app.Step();
    }
    SetPerItem(state, count == 0 ? 1 : count);
}
BENCHMARK(BM_FrameComponents)->Arg(0)->Arg(ComponentCount)->Unit(benchmark::kMicrosecond);

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

// Two kinds, interleaved, so that the compiler cannot guess the one target and skip the indirect call.
struct UpdatableA : Updatable {
    void Update() override {}
};
struct UpdatableB : Updatable {
    void Update() override {}
};

void BM_VirtualCalls(benchmark::State& state) {
    const int64_t count = state.range(0);
    std::vector<std::unique_ptr<Updatable>> objects;
    objects.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            objects.push_back(std::make_unique<UpdatableA>());
        } else {
            objects.push_back(std::make_unique<UpdatableB>());
        }
    }
    benchmark::DoNotOptimize(objects.data());
    for (auto _ : state) {
        for (auto& object : objects) {
            object->Update();
        }
        benchmark::ClobberMemory();
    }
    SetPerItem(state, count);
}
BENCHMARK(BM_VirtualCalls)->Arg(ComponentCount)->Unit(benchmark::kMicrosecond);

}  // namespace
