#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A fixed set of worker threads running queued tasks in queue order (several at once).
class ThreadPool {
public:
    // max(2, hardware threads / 2).
    static size_t DefaultThreadCount();

    explicit ThreadPool(size_t threadCount = DefaultThreadCount());
    // Finishes the queued work, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // A task's exception is logged and stored in the returned future.
    std::future<void> Enqueue(std::function<void()> task);
    // Blocks until the queue is empty and no task runs. Must not be called from one of this pool's tasks.
    void WaitIdle();

    size_t ThreadCount() const { return _workers.size(); }

    // The process pool, created on first use.
    static ThreadPool& Shared();
    // Waits for the process pool's work and destroys it; the next Shared() makes a new one.
    static void ResetShared();

private:
    void WorkerLoop();
    bool IsWorkerThread() const;

    std::vector<std::thread> _workers;
    std::deque<std::packaged_task<void()>> _queue;
    mutable std::mutex _mutex;
    std::condition_variable _workAvailable;
    std::condition_variable _idle;
    size_t _running = 0;
    bool _stopping = false;
};

}  // namespace engine
