#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// The main thread and its queue of posted work. Any thread may Post; the main thread runs the queue
// with Drain once per frame, so work that must touch game state gets there safely.
class MainThread {
public:
    // Records the calling thread as the main thread.
    static void Capture();
    // False when no thread has been captured.
    static bool IsMainThread();

    // Queues work for the next Drain. Thread-safe.
    static void Post(std::function<void()> work);
    // Runs the work queued so far, in posting order, on the calling thread (the main thread). Work
    // posted while draining waits for the next Drain. A failing item is logged and the rest still run.
    static void Drain();
    static size_t PendingCount();

    // Drops queued work and forgets the main thread.
    static void Reset();
};

}  // namespace engine
