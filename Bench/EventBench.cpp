// Publishing on the event bus against calling the same handlers as plain std::functions, and writing an
// observable value that has listeners. Compare the time per iteration of each pair.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Application/Application.h"
#include "Source/Core/Events/EventBus.h"
#include "Source/Core/Observables/EventVariable.h"

namespace {

struct BenchEvent : game::EventBase {
    int64_t Value = 0;
};

constexpr int Subscribers = 10;
constexpr int Listeners = 5;

void BM_EventBusPublish10(benchmark::State& state) {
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
BENCHMARK(BM_EventBusPublish10);

void BM_DirectCall10Functions(benchmark::State& state) {
    int64_t sum = 0;
    std::vector<std::function<void(const BenchEvent&)>> handlers;
    for (int i = 0; i < Subscribers; ++i) {
        handlers.emplace_back([&sum](const BenchEvent& e) { sum += e.Value; });
    }
    BenchEvent event;
    for (auto _ : state) {
        ++event.Value;
        for (auto& handler : handlers) {
            handler(event);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DirectCall10Functions);

void BM_EventVariableSet5Listeners(benchmark::State& state) {
    game::EventVariable<int64_t> variable(0);
    int64_t sum = 0;
    for (int i = 0; i < Listeners; ++i) {
        variable.AddListener([&sum](const int64_t& v) { sum += v; });
    }
    int64_t next = 0;
    for (auto _ : state) {
        variable.SetValue(++next);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventVariableSet5Listeners);

void BM_DirectCall5Functions(benchmark::State& state) {
    int64_t sum = 0;
    std::vector<std::function<void(const int64_t&)>> listeners;
    for (int i = 0; i < Listeners; ++i) {
        listeners.emplace_back([&sum](const int64_t& v) { sum += v; });
    }
    int64_t next = 0;
    for (auto _ : state) {
        ++next;
        for (auto& listener : listeners) {
            listener(next);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DirectCall5Functions);

}  // namespace
