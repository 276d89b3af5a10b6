/*
 * Checks a worker pool from the outside: tasks go in through Enqueue, results and exceptions come
 * back through futures, and WaitIdle or the destructor marks the point where queued work is done.
 * Finished tasks are counted in atomics captured by reference, so a counter has to outlive the
 * tasks that touch it. Where timing matters, a promise acts as a gate that holds tasks until the
 * test opens it, so nothing depends on sleeping.
 */
#include "Engine/Core/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

class ThreadPoolTest : public zktest::StaticsTest {};

TEST_F(ThreadPoolTest, RunsEveryTaskOnItsWorkers) {
    ThreadPool pool(4);
    EXPECT_EQ(pool.ThreadCount(), 4u);
    std::atomic<int> done{0};
    std::mutex idsMutex;
    std::set<std::thread::id> ids;
    std::vector<std::future<void>> futures;
    for (int i = 0; i < 1000; ++i) {
        futures.push_back(pool.Enqueue([&] {
            {
                // The set needs the lock because many workers insert at once; the counter below is
                // atomic and stays outside it.
                std::lock_guard lock(idsMutex);
                ids.insert(std::this_thread::get_id());
            }
            ++done;
        }));
    }
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 1000);
    for (auto& future : futures) {
        // A zero timeout only polls: after WaitIdle each future has to be ready already, not
        // merely soon.
        EXPECT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        future.get();
    }
    EXPECT_EQ(ids.count(std::this_thread::get_id()), 0u);
    // At most four, not exactly four: quick workers may take all the tasks before another one gets
    // any.
    EXPECT_LE(ids.size(), 4u);
}

TEST_F(ThreadPoolTest, WaitIdleWaitsForBlockedTasksAndForTasksTheyEnqueue) {
    ThreadPool pool(2);
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> done{0};
    for (int i = 0; i < 6; ++i) {
        // Each task holds its own copy of the shared future, as threads may not wait on one
        // shared_future object without synchronisation.
        pool.Enqueue([&, opened] {
            opened.wait();
            // Work queued by a task counts as work of the pool.
            pool.Enqueue([&] { ++done; });
            ++done;
        });
    }
    std::thread opener([&] { gate.set_value(); });
    pool.WaitIdle();
    // Six gated tasks add one each and queue six more that add one each: 6 + 6 = 12.
    EXPECT_EQ(done.load(), 12);
    opener.join();
}

TEST_F(ThreadPoolTest, AFailingTaskIsLoggedAndItsFutureHoldsTheException) {
    LogCapture log;
    ThreadPool pool(2);
    auto failing = pool.Enqueue([] { throw std::runtime_error("task boom"); });
    // An int has no what() text, so this takes the path for exceptions not derived from
    // std::exception.
    auto unknown = pool.Enqueue([] { throw 7; });
    std::atomic<bool> ranAfter{false};
    auto fine = pool.Enqueue([&] { ranAfter = true; });
    pool.WaitIdle();

    try {
        failing.get();
        ADD_FAILURE() << "the exception was not stored";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "task boom");
    }
    EXPECT_THROW(unknown.get(), int);
    fine.get();
    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "task boom"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(ThreadPoolTest, DestructorFinishesQueuedWork) {
    std::atomic<int> done{0};
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    {
        ThreadPool pool(1);
        pool.Enqueue([&, opened] {
            opened.wait();
            ++done;
        });
        // The only worker is held at the gate by the first task, so these pile up in the queue.
        for (int i = 0; i < 50; ++i) {
            pool.Enqueue([&] { ++done; });
        }
        gate.set_value();
    }
    EXPECT_EQ(done.load(), 51);
}

TEST_F(ThreadPoolTest, WaitIdleFromItsOwnTaskIsRefused) {
    ThreadPool pool(2);
    // A task that waited for its own pool to become idle would be waiting for itself to end; the
    // refusal travels out through the future.
    auto future = pool.Enqueue([&] { pool.WaitIdle(); });
    EXPECT_THROW(future.get(), std::logic_error);
}

TEST_F(ThreadPoolTest, NeedsAtLeastOneThread) {
    EXPECT_THROW(ThreadPool(0), std::invalid_argument);
    EXPECT_GE(ThreadPool::DefaultThreadCount(), 2u);
}

TEST_F(ThreadPoolTest, SharedPoolIsOneAndIsRemadeAfterReset) {
    ThreadPool& shared = ThreadPool::Shared();
    EXPECT_EQ(&shared, &ThreadPool::Shared());
    EXPECT_EQ(shared.ThreadCount(), ThreadPool::DefaultThreadCount());

    std::atomic<int> done{0};
    for (int i = 0; i < 20; ++i) {
        shared.Enqueue([&] { ++done; });
    }
    // The queued tasks must have run by the time this returns, as the count is read right after.
    // The old reference is not used past this point; Shared() is called again instead.
    ThreadPool::ResetShared();
    EXPECT_EQ(done.load(), 20);

    ThreadPool::Shared().Enqueue([&] { ++done; }).get();
    EXPECT_EQ(done.load(), 21);
}

}  // namespace
}  // namespace engine
