// A frame over 10,000 components with an empty Update, against a plain loop of 10,000 virtual calls on heap
// objects. The per_item counters give the cost per component. The components override Update only, so the
// frame calls that one hook on each.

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

void RunFrames(benchmark::State& state, int64_t count) {
    engine::Application app;
    // One component per scene object, as the game mostly has them.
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

void BM_FrameUpdate_Ours(benchmark::State& state) {
    RunFrames(state, ComponentCount);
}
BENCHMARK(BM_FrameUpdate_Ours)->Unit(benchmark::kMicrosecond);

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

void BM_FrameUpdate_Baseline(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> objects;
    objects.reserve(static_cast<size_t>(ComponentCount));
    for (int64_t i = 0; i < ComponentCount; ++i) {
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
    SetPerItem(state, ComponentCount);
}
BENCHMARK(BM_FrameUpdate_Baseline)->Unit(benchmark::kMicrosecond);

// The frame's own cost, with nothing in it.
void BM_EmptyFrame(benchmark::State& state) {
    RunFrames(state, 0);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
