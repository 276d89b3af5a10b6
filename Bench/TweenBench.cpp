// Advancing 2,000 running tweens by one frame: plain float tweens, transform moves, and the same tweens
// grouped in sequences. Compare the time per iteration (one frame) of each.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace {

// Must stay a multiple of 4: the sequence benchmark reads values[i] to values[i + 3] in steps of
// four, so 2000 floats give 500 sequences.
constexpr int Running = 2000;
constexpr float Frame = 1.0f / 60.0f;

void BM_Tween2000Floats(benchmark::State& state) {
    engine::Tweens::Reset();
    // The vector has its full size before the first tween is made and doesn't grow afterwards, so
    // the floats the tweens animate keep their addresses.
    std::vector<float> values(Running);
    // Durations run from 1 to 7 seconds (i = 13 gives 1 + 6 = 7), so the tweens don't all turn
    // round in the same frame.
    for (int i = 0; i < Running; ++i) {
        // Forever back and forth, so every tween stays running however long the benchmark runs.
        engine::Tweens::To(values[i], 100, 1.0f + i % 7).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        engine::Tweens::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    // These loops never end by themselves, so they are dropped here, before the floats they point
    // at go out of scope.
    engine::Tweens::Reset();
}
BENCHMARK(BM_Tween2000Floats);

void BM_Tween2000TransformMoves(benchmark::State& state) {
    engine::Application app;
    engine::Tweens::Reset();
    // Declared after app, so the objects are released before the application is destroyed.
    std::vector<engine::Ref<engine::SceneObject>> objects;
    objects.reserve(Running);
    for (int i = 0; i < Running; ++i) {
        objects.push_back(engine::SceneObject::Create("Mover"));
        engine::Tweens::LocalMove(objects.back()->GetTransform(), {10, 5, 0}, 2)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        engine::Tweens::Update(Frame, Frame);
    }
    engine::Tweens::Reset();
}
BENCHMARK(BM_Tween2000TransformMoves);

void BM_Tween2000InSequencesOfFour(benchmark::State& state) {
    engine::Tweens::Reset();
    std::vector<float> values(Running);
    // The second tween joins the first and the other two follow in turn, so a pass has three
    // half-second steps, 1.5 s in all, and only one or two of the four floats move at a time.
    for (int i = 0; i < Running; i += 4) {
        auto sequence = engine::Tweens::Sequence();
        sequence.Append(engine::Tweens::To(values[i], 1, 0.5f))
            .Join(engine::Tweens::To(values[i + 1], 1, 0.5f))
            .Append(engine::Tweens::To(values[i + 2], 1, 0.5f))
            .Append(engine::Tweens::To(values[i + 3], 1, 0.5f))
            .SetLoops(-1, engine::LoopType::Restart);
    }
    for (auto _ : state) {
        engine::Tweens::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    engine::Tweens::Reset();
}
BENCHMARK(BM_Tween2000InSequencesOfFour);

}  // namespace
