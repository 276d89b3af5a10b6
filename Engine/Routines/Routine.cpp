/*
 * Passes control between nested routines and frees their frames. Awaiting a child links it to its
 * parent and jumps into it; when it ends, the final awaiter jumps back. Each jump returns a handle
 * instead of calling resume, so deep nesting doesn't grow the stack.
 */
#include "Engine/Routines/Routine.h"

#include "Engine/Routines/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    if (promise.Continuation) {
        if (promise.State) {
            promise.State->Current = promise.Continuation;
        }
        return promise.Continuation;
    }
    // The root routine is done; the scheduler sees it when the step returns.
    return std::noop_coroutine();
}

// An empty predicate counts as already holding, since calling it would throw.
Routine::promise_type::UntilAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    UntilAwaiter awaiter{std::move(w.Predicate)};
    // A predicate that already holds does not wait at all.
    awaiter.Ready = !awaiter.Predicate || awaiter.Predicate();
    return awaiter;
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{child.Release()};
}

Routine::promise_type::ChildAwaiter::~ChildAwaiter() {
    // The awaiter owns the released frame, so a parent destroyed in mid-wait takes its child with
    // it.
    if (Child) {
        Child.destroy();
    }
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(
    std::coroutine_handle<promise_type> parent) {
    auto& promise = Child.promise();
    // Handed down at the await, because the child was created without them.
    promise.State = parent.promise().State;
    promise.Scheduler = parent.promise().Scheduler;
    promise.Continuation = parent;
    if (promise.State) {
        promise.State->Current = Child;
    }
    return Child;
}

void Routine::promise_type::ChildAwaiter::await_resume() {
    // The child's exception surfaces here, at the parent's co_await.
    if (Child && Child.promise().Error) {
        std::rethrow_exception(Child.promise().Error);
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

}  // namespace engine
