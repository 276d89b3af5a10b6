#include "Engine/Core/Stopwatch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Spins until the watch shows some time; no assertion on how long that takes.
void UntilItMoves(const Stopwatch& watch) {
    auto before = watch.Elapsed();
    while (watch.Elapsed() == before) {
    }
}

TEST(StopwatchTest, StartsStoppedAtZero) {
    Stopwatch watch;
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.Elapsed(), 0ns);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);
}

TEST(StopwatchTest, StopFreezesAndStartAccumulates) {
    Stopwatch watch = Stopwatch::StartNew();
    EXPECT_TRUE(watch.IsRunning());
    UntilItMoves(watch);
    watch.Stop();
    EXPECT_FALSE(watch.IsRunning());
    auto first = watch.Elapsed();
    EXPECT_GT(first, 0ns);
    EXPECT_EQ(watch.Elapsed(), first);

    watch.Start();
    UntilItMoves(watch);
    watch.Stop();
    EXPECT_GT(watch.Elapsed(), first);

    // A second Start or Stop changes nothing.
    auto total = watch.Elapsed();
    watch.Stop();
    EXPECT_EQ(watch.Elapsed(), total);
}

TEST(StopwatchTest, ResetAndRestartClearTheTime) {
    Stopwatch watch = Stopwatch::StartNew();
    UntilItMoves(watch);
    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.Elapsed(), 0ns);

    // Restart drops what was counted before: the watch can show no more than a watch started just
    // before the restart (the outer interval holds the inner one).
    watch.Start();
    while (watch.ElapsedMilliseconds() < 5) {
    }
    Stopwatch outer = Stopwatch::StartNew();
    watch.Restart();
    EXPECT_TRUE(watch.IsRunning());
    watch.Stop();
    outer.Stop();
    EXPECT_LE(watch.Elapsed(), outer.Elapsed());
}

TEST(StopwatchTest, UnitsAgree) {
    Stopwatch watch = Stopwatch::StartNew();
    while (watch.ElapsedMilliseconds() < 2) {
    }
    watch.Stop();
    auto elapsed = watch.Elapsed();
    EXPECT_EQ(watch.ElapsedMilliseconds(),
              std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), std::chrono::duration<double>(elapsed).count());
    EXPECT_GE(watch.ElapsedSeconds(), 0.002);
}

}  // namespace
}  // namespace engine
