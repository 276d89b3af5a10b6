/*
 * Keeps one mutex-guarded record of which thread is the main one and which callbacks wait for it.
 * Post appends under the lock; Drain takes the whole list in one swap and runs it unlocked, so
 * posting threads wait only for the swap and not for the work. Reset empties the same state and is
 * registered with StaticReset during static initialisation.
 */
#include "Engine/Core/MainThread.h"

#include <fmt/format.h>

#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

struct MainThreadState {
    std::mutex mutex;
    std::optional<std::thread::id> id;
    std::vector<std::function<void()>> queue;
};

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed mutex and queue.
MainThreadState& State() {
    static MainThreadState state;
    return state;
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("MainThread", [] { MainThread::Reset(); }, ResetPhase::Foundation);

}  // namespace

void MainThread::Capture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.id = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.id.has_value() && *s.id == std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> work) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.queue.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // The shared queue is empty from here on, so PendingCount counts only work posted after
        // the swap.
        batch.swap(s.queue);
    }
    // Run outside the lock so that work may post more work.
    for (auto& work : batch) {
        // Caught per item, since an escaping exception would destroy the rest of batch unrun. An
        // empty function throws std::bad_function_call and is logged the same way.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Work posted to the main thread failed: {}", e.what()));
        } catch (...) {
            Log::Error("Work posted to the main thread failed with an unknown exception");
        }
    }
}

size_t MainThread::PendingCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

void MainThread::Reset() {
    std::vector<std::function<void()>> dropped;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        dropped.swap(s.queue);
        s.id.reset();
    }
    // Dropped work is destroyed outside the lock, in case what it holds posts on destruction.
}

}  // namespace engine
