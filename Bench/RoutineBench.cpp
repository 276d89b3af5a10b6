// Resuming a routine against a plain std::function call: one frame with 10,000 routines awaiting NextFrame
// on one host (the rest of the frame is negligible beside them, see BM_RoutineFrame/0), against 10,000
// separate std::function objects called once each. The per_item counters give the cost of one of each.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace {

constexpr int64_t Routines = 10000;

class RoutineHost : public engine::Component {};

engine::Routine EveryFrame() {
    while (true) {
        co_await engine::NextFrame{};
    }
}

void SetPerItem(benchmark::State& state, int64_t itemsPerIteration) {
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
    // Seconds per item.
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(itemsPerIteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RunRoutineFrames(benchmark::State& state, int64_t count) {
    engine::Application app;
    auto& host = engine::SceneObject::Create("Host")->AddComponent<RoutineHost>();
    for (int64_t i = 0; i < count; ++i) {
        host.StartRoutine(EveryFrame());
    }
    app.Step();
    for (auto _ : state) {
        app.Step();
    }
    SetPerItem(state, count == 0 ? 1 : count);
    if (app.Routines().Count() != static_cast<size_t>(count)) {
        state.SkipWithError("routines ended early");
    }
}

void BM_RoutineResume_Ours(benchmark::State& state) {
    RunRoutineFrames(state, Routines);
}
BENCHMARK(BM_RoutineResume_Ours)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume_Baseline(benchmark::State& state) {
    int64_t calls = 0;
    std::vector<std::function<void()>> functions;
    functions.reserve(static_cast<size_t>(Routines));
    for (int64_t i = 0; i < Routines; ++i) {
        functions.emplace_back([&calls] { ++calls; });
    }
    benchmark::DoNotOptimize(functions.data());
    for (auto _ : state) {
        for (auto& f : functions) {
            f();
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(calls);
    SetPerItem(state, Routines);
}
BENCHMARK(BM_RoutineResume_Baseline)->Unit(benchmark::kMicrosecond);

// How the frame's routine work grows with the number of routines.
void BM_RoutineFrame(benchmark::State& state) {
    RunRoutineFrames(state, state.range(0));
}
BENCHMARK(BM_RoutineFrame)->Arg(0)->Arg(100)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
