// Publishing on the event bus to 10 subscribers against calling the same handlers as 10 plain
// std::functions, and writing an observable value with 5 listeners against calling them as 5 plain
// std::functions. Each pair compares the time per iteration.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Application/Application.h"
#include "Source/Core/Events/EventBus.h"
#include "Source/Core/Observables/EventVariable.h"

namespace {

// Both sides of a pair run handlers with the same body, adding the value to one captured sum, so
// the difference in time comes from how the handlers are reached. Handlers are registered before
// the timed loop, which leaves registration out of the figures. The value changes on every
// iteration and the sum passes through DoNotOptimize, so the compiler cannot drop the additions as
// unused.
struct BenchEvent : game::EventBase {
    int64_t Value = 0;
};

constexpr int Subscribers = 10;
constexpr int Listeners = 5;

void BM_Publish_Ours(benchmark::State& state) {
    engine::Application app;
    game::EventBus bus;
    int64_t sum = 0;
    for (int i = 0; i < Subscribers; ++i) {
        bus.Subscribe([&sum](const BenchEvent& e) { sum += e.Value; });
    }
    BenchEvent event;
    for (auto _ : state) {
        ++event.Value;
        bus.Publish(event);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Publish_Ours);

void BM_Publish_Baseline(benchmark::State& state) {
    int64_t sum = 0;
    std::vector<std::function<void(const BenchEvent&)>> handlers;
    for (int i = 0; i < Subscribers; ++i) {
        handlers.emplace_back([&sum](const BenchEvent& e) { sum += e.Value; });
    }
    BenchEvent event;
    for (auto _ : state) {
        // With 10 handlers the first iteration adds 10 x 1 and the second 10 x 2, so sum is 30
        // after two.
        ++event.Value;
        for (auto& handler : handlers) {
            handler(event);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Publish_Baseline);

void BM_EventVariableNotify_Ours(benchmark::State& state) {
    game::EventVariable<int64_t> variable(0);
    int64_t sum = 0;
    for (int i = 0; i < Listeners; ++i) {
        variable.AddListener([&sum](const int64_t& v) { sum += v; });
    }
    int64_t next = 0;
    for (auto _ : state) {
        // The increment comes before the write, so the first value is 1 against the initial 0 and
        // no write repeats the value before it. The figure therefore does not depend on how an
        // equal value is treated.
        variable.SetValue(++next);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventVariableNotify_Ours);

void BM_EventVariableNotify_Baseline(benchmark::State& state) {
    int64_t sum = 0;
    std::vector<std::function<void(const int64_t&)>> listeners;
    for (int i = 0; i < Listeners; ++i) {
        listeners.emplace_back([&sum](const int64_t& v) { sum += v; });
    }
    int64_t next = 0;
    for (auto _ : state) {
        ++next;
        for (auto& listener : listeners) {
            // Listeners take the value by const reference, as those of the observable do.
            listener(next);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventVariableNotify_Baseline);

}  // namespace
