#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"

namespace engine {

class Component;
class Application;

namespace detail {
struct Liveness;
}

// One started routine: its frames, what it waits for, and its host.
struct RoutineState {
    Routine::Handle Root;
    std::coroutine_handle<> Current;
    WaitRequest Wait;
    int64_t RegisteredFrame = 0;
    uint64_t RegisteredStage = 0;
    double WaitStart = 0;
    int64_t FixedTarget = 0;
    Component* Host = nullptr;
    std::shared_ptr<detail::Liveness> HostLiveness;
    bool Running = false;
    bool Stopped = false;
    bool Finished = false;

    ~RoutineState();
    bool IsOver() const { return Stopped || Finished; }
};

enum class RoutinePhase { FixedUpdate, Frame, EndOfFrame };

// Runs the routines of one application.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Application& app);
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineState& state);
    void StopAll();
    // Resumes every routine whose wait is over at this phase.
    void Resume(RoutinePhase phase);
    size_t Count() const { return _routines.size(); }

    // Called from inside a routine when it starts waiting.
    void BeginWait(RoutineState& state, std::coroutine_handle<> frame, WaitRequest request);

private:
    bool IsDue(RoutineState& state, RoutinePhase phase);
    void ResumeDue(RoutinePhase phase);
    void Run(const std::shared_ptr<RoutineState>& state);
    void ForgetWait(RoutineState& state);
    void Compact();

    Application& _app;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    // How many routines wait for each pass of the frame.
    std::array<size_t, 3> _waiting{};
    bool _needsCompact = false;
};

}  // namespace engine
