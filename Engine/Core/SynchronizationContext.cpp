/*
 * Presents the main thread's queue as a SynchronizationContext: posted work is handed to
 * MainThread::Post, and Current gives that one shared context on the main thread and null
 * elsewhere.
 */
#include "Engine/Core/SynchronizationContext.h"

#include "Engine/Core/MainThread.h"

namespace engine {

namespace {
class MainThreadSynchronizationContext final : public SynchronizationContext {
public:
    void Post(std::function<void()> work) override { MainThread::Post(std::move(work)); }
};
}  // namespace

SynchronizationContext& SynchronizationContext::MainThreadContext() {
    static MainThreadSynchronizationContext context;
    return context;
}

SynchronizationContext* SynchronizationContext::Current() {
    return MainThread::IsMainThread() ? &MainThreadContext() : nullptr;
}

}  // namespace engine
