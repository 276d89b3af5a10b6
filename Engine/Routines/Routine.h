#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

// Waits a routine can co_await.
struct NextFrame {};
struct WaitFrames {
    int Count = 1;
};
// Game time: scaled, stands still while the time scale is 0.
struct WaitForSeconds {
    float Seconds = 0;
};
struct WaitForSecondsRealtime {
    float Seconds = 0;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
// Goes on at once when the predicate already holds, else in the first frame after in which it holds.
struct WaitUntil {
    std::function<bool()> Predicate;
};

enum class WaitKind { None, Frames, GameSeconds, RealSeconds, EndOfFrame, FixedUpdate, Until };

struct WaitRequest {
    WaitKind Kind = WaitKind::None;
    int Frames = 0;
    double Seconds = 0;
    std::function<bool()> Predicate;
};

// A routine: a function returning Routine that co_awaits the waits above or another Routine.
// Write routines as member or free functions that take their parameters by value (no capturing lambdas).
class Routine {
public:
    struct promise_type {
        RoutineState* State = nullptr;
        std::coroutine_handle<> Continuation;
        std::exception_ptr Error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        struct WaitAwaiter {
            WaitRequest Request;
            bool Ready = false;
            bool await_ready() const noexcept { return Ready; }
            void await_suspend(std::coroutine_handle<promise_type> h);
            void await_resume() noexcept {}
        };

        WaitAwaiter await_transform(NextFrame) { return {{WaitKind::Frames, 1, 0, {}}}; }
        WaitAwaiter await_transform(WaitFrames w) { return {{WaitKind::Frames, w.Count, 0, {}}}; }
        WaitAwaiter await_transform(WaitForSeconds w) { return {{WaitKind::GameSeconds, 0, w.Seconds, {}}}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {{WaitKind::RealSeconds, 0, w.Seconds, {}}};
        }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {{WaitKind::EndOfFrame, 0, 0, {}}}; }
        WaitAwaiter await_transform(WaitForFixedUpdate) { return {{WaitKind::FixedUpdate, 0, 0, {}}}; }
        WaitAwaiter await_transform(WaitUntil w);

        struct ChildAwaiter {
            std::coroutine_handle<promise_type> Child;
            ~ChildAwaiter();
            bool await_ready() const noexcept { return !Child || Child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
            void await_resume();
        };
        ChildAwaiter await_transform(Routine&& child);
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine frame over; the caller destroys it.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

}  // namespace engine
