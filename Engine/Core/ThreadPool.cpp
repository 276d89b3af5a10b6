/*
 * Runs queued tasks on a fixed set of threads and keeps one lazily made pool for the process.
 * Enqueue puts a packaged task in the queue and wakes a worker; WorkerLoop takes tasks from the
 * front, and a worker that finds nothing left queued or running wakes WaitIdle. One mutex guards
 * the queue, the running count and the stop flag, while the pointer to the shared pool has a mutex
 * of its own.
 */
#include "Engine/Core/ThreadPool.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

struct SharedPool {
    std::mutex mutex;
    std::unique_ptr<ThreadPool> pool;
};

SharedPool& TheSharedPool() {
    static SharedPool shared;
    return shared;
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("ThreadPool", [] { ThreadPool::ResetShared(); }, ResetPhase::StopWorkers);

}  // namespace

size_t ThreadPool::DefaultThreadCount() {
    // hardware_concurrency may return 0 when the count is unknown, which still gives 2 here; 8
    // hardware threads give 4.
    return std::max<size_t>(2, std::thread::hardware_concurrency() / 2);
}

ThreadPool::ThreadPool(size_t threadCount) {
    if (threadCount == 0) {
        throw std::invalid_argument("ThreadPool needs at least one thread");
    }
    _workers.reserve(threadCount);
    try {
        for (size_t i = 0; i < threadCount; ++i) {
            _workers.emplace_back([this] { WorkerLoop(); });
        }
    } catch (...) {
        {
            // The destructor does not run for a constructor that throws, and destroying a joinable
            // std::thread ends the process, so the threads already started are stopped and joined
            // here.
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _workAvailable.notify_all();
        for (auto& worker : _workers) {
            worker.join();
        }
        throw;
    }
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _workAvailable.notify_all();
    for (auto& worker : _workers) {
        worker.join();
    }
}

std::future<void> ThreadPool::Enqueue(std::function<void()> task) {
    std::packaged_task<void()> packaged([task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("A thread pool task failed: {}", e.what()));
            // Rethrown so that the packaged task stores it for the caller's future.
            throw;
        } catch (...) {
            Log::Error("A thread pool task failed with an unknown exception");
            throw;
        }
    });
    std::future<void> future = packaged.get_future();
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(packaged));
    }
    _workAvailable.notify_one();
    return future;
}

void ThreadPool::WaitIdle() {
    // The calling task itself counts in _running, so the condition below could not become true.
    if (IsWorkerThread()) {
        throw std::logic_error("ThreadPool::WaitIdle called from one of its own tasks would never return");
    }
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _running == 0; });
}

bool ThreadPool::IsWorkerThread() const {
    auto self = std::this_thread::get_id();
    return std::any_of(_workers.begin(), _workers.end(),
                       [self](const std::thread& worker) { return worker.get_id() == self; });
}

void ThreadPool::WorkerLoop() {
    while (true) {
        std::packaged_task<void()> task;
        {
            std::unique_lock lock(_mutex);
            // Queued work is finished even while stopping.
            _workAvailable.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // An empty queue after the wait means that the pool is stopping.
            if (_queue.empty()) {
                return;
            }
            task = std::move(_queue.front());
            _queue.pop_front();
            // Counted under the same lock as the removal; otherwise WaitIdle could see an empty
            // queue and no running task while this one was about to start.
            ++_running;
        }
        // The packaged task keeps the exception for the future; nothing escapes here.
        task();
        {
            std::lock_guard lock(_mutex);
            --_running;
            if (_queue.empty() && _running == 0) {
                _idle.notify_all();
            }
        }
    }
}

ThreadPool& ThreadPool::Shared() {
    auto& shared = TheSharedPool();
    std::lock_guard lock(shared.mutex);
    if (!shared.pool) {
        shared.pool = std::make_unique<ThreadPool>();
    }
    return *shared.pool;
}

void ThreadPool::ResetShared() {
    ThreadPool* pool = nullptr;
    {
        auto& shared = TheSharedPool();
        std::lock_guard lock(shared.mutex);
        // The pool stays in place during the wait, so a task that calls Shared() gets this pool
        // and not a new one.
        pool = shared.pool.get();
    }
    if (pool == nullptr) {
        return;
    }
    // Wait outside the lock: a running task may still ask for Shared().
    pool->WaitIdle();
    // Declared outside the locked block, so the pool's destructor joins the workers after the
    // shared mutex is released.
    std::unique_ptr<ThreadPool> finished;
    {
        auto& shared = TheSharedPool();
        std::lock_guard lock(shared.mutex);
        finished = std::move(shared.pool);
    }
}

}  // namespace engine
