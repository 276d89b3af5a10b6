/*
 * Checks the queue that carries work from any thread to the one that drains it. Post only stores a
 * callable; Drain runs what is waiting on the calling thread, and Reset forgets both the queue and
 * the captured thread. The tests watch the order of execution, the pending count and the log to
 * see what ran, what was kept and what failed.
 */
#include "Engine/Core/MainThread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

class MainThreadTest : public zktest::StaticsTest {};

TEST_F(MainThreadTest, KnowsTheCapturedThread) {
    // Until a thread is captured, no thread counts as the main one, not even this.
    EXPECT_FALSE(MainThread::IsMainThread());
    MainThread::Capture();
    EXPECT_TRUE(MainThread::IsMainThread());
    // Starts as true so that a false afterwards must have come from the other thread. The join
    // makes the read safe to do.
    bool onOther = true;
    std::thread([&] { onOther = MainThread::IsMainThread(); }).join();
    EXPECT_FALSE(onOther);
    MainThread::Reset();
    EXPECT_FALSE(MainThread::IsMainThread());
}

TEST_F(MainThreadTest, WorkPostedFromOtherThreadsRunsOnDrainInPostingOrder) {
    MainThread::Capture();
    constexpr int Threads = 4;
    constexpr int PerThread = 250;
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                // t and i are copied because the loop has moved on by the time this runs. ran and
                // ranOn need no lock, since they are touched only during the Drain on the test's
                // thread.
                MainThread::Post([&, t, i] {
                    ran.emplace_back(t, i);
                    ranOn.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    for (auto& poster : posters) {
        poster.join();
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(MainThread::PendingCount(), static_cast<size_t>(Threads * PerThread));

    MainThread::Drain();

    EXPECT_EQ(MainThread::PendingCount(), 0u);
    ASSERT_EQ(ran.size(), static_cast<size_t>(Threads * PerThread));
    // Threads interleave in no fixed order, so only the order within each one is checked: its
    // indexes must come out as 0, 1, 2 and so on.
    std::vector<int> next(Threads, 0);
    for (auto [thread, index] : ran) {
        EXPECT_EQ(index, next[thread]++) << "thread " << thread;
    }
    for (auto id : ranOn) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST_F(MainThreadTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    std::vector<std::string> ran;
    MainThread::Post([&] {
        ran.push_back("first");
        // Runs in the second Drain. If one Drain also took in new work, an item that posts itself
        // again would keep it from ever returning.
        MainThread::Post([&] { ran.push_back("posted inside"); });
    });
    MainThread::Post([&] { ran.push_back("second"); });

    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThread::PendingCount(), 1u);

    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted inside"}));
}

TEST_F(MainThreadTest, AFailingItemIsLoggedAndTheRestStillRun) {
    LogCapture log;
    std::vector<int> ran;
    MainThread::Post([&] { ran.push_back(1); });
    MainThread::Post([] { throw std::runtime_error("posted boom"); });
    MainThread::Post([&] { ran.push_back(2); });
    // Not derived from std::exception, so a handler for that type alone would let it through.
    MainThread::Post([] { throw 42; });
    // An empty function counts as a failing item too, which makes three errors with the two
    // throws.
    MainThread::Post(std::function<void()>());
    MainThread::Post([&] { ran.push_back(3); });

    MainThread::Drain();

    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "posted boom"));
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(MainThreadTest, ResetDropsQueuedWork) {
    bool ran = false;
    MainThread::Post([&] { ran = true; });
    MainThread::Reset();
    EXPECT_EQ(MainThread::PendingCount(), 0u);
    // The count alone could be reset while the work stayed behind; draining shows that it is
    // really gone.
    MainThread::Drain();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
