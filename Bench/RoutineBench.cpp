// The cost of resuming a routine against a plain std::function call. Compare the per_item counters:
// a frame's routine work divided by the routines it resumed, against one call.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace {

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

// One frame with N routines waiting for the next frame on one host; each frame resumes every one.
// At large N the rest of the frame is negligible (compare BM_RoutineFrame/0).
void BM_RoutineFrame(benchmark::State& state) {
    const int64_t count = state.range(0);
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
BENCHMARK(BM_RoutineFrame)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// N separate std::function objects, each called once per iteration.
void BM_FunctionCall(benchmark::State& state) {
    const int64_t count = state.range(0);
    int64_t calls = 0;
    std::vector<std::function<void()>> functions;
    functions.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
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
    SetPerItem(state, count);
}
BENCHMARK(BM_FunctionCall)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
