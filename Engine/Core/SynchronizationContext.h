#pragma once

#include <functional>

namespace engine {

// Where work handed over from elsewhere runs. The main thread has one, which runs posted work at its next
// turn (the start of the next frame); other threads have none.
class SynchronizationContext {
public:
    virtual ~SynchronizationContext() = default;
    virtual void Post(std::function<void()> work) = 0;

    // The calling thread's context: the main thread's on the main thread, else nullptr.
    static SynchronizationContext* Current();
    static SynchronizationContext& MainThreadContext();
};

}  // namespace engine
