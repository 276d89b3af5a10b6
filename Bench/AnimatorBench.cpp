// 2,000 animators, each playing a looping one-second clip with two events, stepped for one frame. The clips
// start at staggered points, so about 67 events fire in every frame, as in a busy battle. The counter
// "per_animator" is the time of one frame divided by the number of animators.

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationEvents.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Application/Application.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace {

constexpr int Animators = 2000;

class HitCounter : public engine::Component {
public:
    static inline int64_t Hits = 0;
    void OnMeleeHit() { ++Hits; }
};

ZK_ANIMATION_EVENT(HitCounter, OnMeleeHit);

void BM_Animator2000TwoEventsPerSecond(benchmark::State& state) {
    // Measured as the game runs: with a second thread started once.
    std::thread([] {}).join();
    engine::Application app;
    engine::Resources::RegisterJson("Animators/Bench", nlohmann::ordered_json::parse(R"({
        "Parameters": [{"Name": "Attack", "Type": "Trigger"}, {"Name": "IsMoving", "Type": "Bool"}],
        "States": [{"Name": "Walk", "Clip": {"Length": 1.0, "Loop": true,
                    "Events": [{"Time": 0.25, "Function": "OnMeleeHit"}, {"Time": 0.75, "Function": "OnMeleeHit"}]},
                    "Transitions": [{"To": "Attack", "Conditions": [{"Parameter": "Attack", "Mode": "True"}]}]},
                   {"Name": "Attack", "Clip": {"Length": 0.5}}]})"));
    std::vector<engine::Ref<engine::SceneObject>> objects;
    objects.reserve(Animators);
    for (int i = 0; i < Animators; ++i) {
        objects.push_back(engine::SceneObject::Create("Unit"));
        objects.back()->AddComponent<HitCounter>();
        auto& animator = objects.back()->AddComponent<engine::Animator>();
        animator.SetController("Animators/Bench");
        animator.Play("Walk", static_cast<float>(i) / Animators);
    }
    app.Step();  // the frame's delta is now one 60th of a second
    HitCounter::Hits = 0;
    for (auto _ : state) {
        engine::Animator::StepAll();
    }
    benchmark::DoNotOptimize(HitCounter::Hits);
    state.counters["events_per_frame"] =
        benchmark::Counter(static_cast<double>(HitCounter::Hits) / static_cast<double>(state.iterations()));
    state.counters["per_animator"] = benchmark::Counter(
        Animators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Resources::Reset();
}
BENCHMARK(BM_Animator2000TwoEventsPerSecond);

}  // namespace
