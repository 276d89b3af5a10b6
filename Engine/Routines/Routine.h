#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;
class RoutineScheduler;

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

// What a routine waits for; each kind has its own list in the scheduler. Running: a step is under way.
enum class WaitKind : uint8_t {
    None,
    Running,
    NextFrame,
    Frames,
    GameSeconds,
    RealSeconds,
    EndOfFrame,
    FixedUpdate,
    Until
};

namespace detail {
// Set by a step that ends waiting for the next frame; the scheduler clears it before each step and reads it
// as the step returns. A fixed place rather than a field reached through the frame: reading back a byte
// just written through a loaded pointer stalls the processor. Routines run on the main thread only.
inline bool StepWaitsForNextFrame = false;
}  // namespace detail

// A routine: a function returning Routine that co_awaits the waits above or another Routine.
// Write routines as member or free functions that take their parameters by value (no capturing lambdas).
class Routine {
public:
    struct promise_type {
        RoutineState* State = nullptr;
        RoutineScheduler* Scheduler = nullptr;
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

        // The most common wait only marks its frame; the scheduler files it once the step returns.
        struct NextFrameAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type>) const noexcept {
                detail::StepWaitsForNextFrame = true;
            }
            void await_resume() const noexcept {}
        };
        // The other waits but WaitUntil: small and trivially copied, so waiting builds nothing on the heap.
        struct WaitAwaiter {
            WaitKind Kind = WaitKind::None;
            int Frames = 0;
            double Seconds = 0;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) const;
            void await_resume() const noexcept {}
        };
        struct UntilAwaiter {
            std::function<bool()> Predicate;
            bool Ready = false;
            bool await_ready() const noexcept { return Ready; }
            void await_suspend(std::coroutine_handle<promise_type> h);
            void await_resume() const noexcept {}
        };

        NextFrameAwaiter await_transform(NextFrame) const noexcept { return {}; }
        // One frame or less is the next frame.
        WaitAwaiter await_transform(WaitFrames w) const noexcept {
            return w.Count <= 1 ? WaitAwaiter{WaitKind::NextFrame, 1, 0}
                                : WaitAwaiter{WaitKind::Frames, w.Count, 0};
        }
        WaitAwaiter await_transform(WaitForSeconds w) const noexcept {
            return {WaitKind::GameSeconds, 0, w.Seconds};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) const noexcept {
            return {WaitKind::RealSeconds, 0, w.Seconds};
        }
        WaitAwaiter await_transform(WaitForEndOfFrame) const noexcept { return {WaitKind::EndOfFrame, 0, 0}; }
        WaitAwaiter await_transform(WaitForFixedUpdate) const noexcept {
            return {WaitKind::FixedUpdate, 0, 0};
        }
        UntilAwaiter await_transform(WaitUntil w);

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
