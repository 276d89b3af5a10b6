#include "Engine/Routines/RoutineScheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

namespace {
// Sums of 1/60 s steps are not exact; a wait ends when it is this close to its length.
constexpr double TimeEpsilon = 1e-7;

// The pass of the frame that can end a wait of this kind.
size_t PhaseOf(WaitKind kind) {
    switch (kind) {
        case WaitKind::FixedUpdate:
            return static_cast<size_t>(RoutinePhase::FixedUpdate);
        case WaitKind::EndOfFrame:
            return static_cast<size_t>(RoutinePhase::EndOfFrame);
        default:
            return static_cast<size_t>(RoutinePhase::Frame);
    }
}
}  // namespace

RoutineState::~RoutineState() {
    if (Root) {
        Root.destroy();
    }
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->IsOver();
}

void RoutineHandle::Stop() const {
    auto state = _state.lock();
    if (state && Application::Current()) {
        Application::Current()->Routines().Stop(*state);
    }
}

RoutineScheduler::RoutineScheduler(Application& app) : _app(app) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->Root = routine.Release();
    state->Root.promise().State = state.get();
    state->Current = state->Root;
    state->Host = &host;
    state->HostLiveness = host.GetLiveness();
    _routines.push_back(state);
    // The host's list only needs live routines; drop ended ones before it would grow.
    auto& hosted = host._routines;
    if (hosted.size() == hosted.capacity()) {
        std::erase_if(hosted, [](const std::weak_ptr<RoutineState>& w) { return w.expired(); });
    }
    hosted.push_back(state);
    Run(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.IsOver()) {
        return;
    }
    state.Stopped = true;
    _needsCompact = true;
    ForgetWait(state);
    if (!state.Running && state.Root) {
        // Destroying the root frame destroys the frames of the routines it waits on.
        auto root = std::exchange(state.Root, {});
        root.destroy();
    }
}

void RoutineScheduler::StopAll() {
    auto all = _routines;
    for (auto& state : all) {
        Stop(*state);
    }
    _routines.clear();
    _waiting = {};
    _needsCompact = false;
}

void RoutineScheduler::ForgetWait(RoutineState& state) {
    if (state.Wait.Kind != WaitKind::None) {
        --_waiting[PhaseOf(state.Wait.Kind)];
        state.Wait = {};
    }
}

void RoutineScheduler::BeginWait(RoutineState& state, std::coroutine_handle<> frame, WaitRequest request) {
    auto& time = _app.GetTime();
    state.Current = frame;
    state.RegisteredFrame = time.FrameCount;
    state.RegisteredStage = _app.StageSequence();
    state.WaitStart = request.Kind == WaitKind::GameSeconds ? time.GameTime : time.Realtime;
    // A wait begun inside a fixed step ends after that step; elsewhere after the next one.
    state.FixedTarget = time.InFixedStep ? time.FixedStepCount : time.FixedStepCount + 1;
    state.Wait = std::move(request);
    ++_waiting[PhaseOf(state.Wait.Kind)];
}

bool RoutineScheduler::IsDue(RoutineState& state, RoutinePhase phase) {
    auto& time = _app.GetTime();
    const auto& wait = state.Wait;
    switch (phase) {
        case RoutinePhase::FixedUpdate:
            return wait.Kind == WaitKind::FixedUpdate && time.FixedStepCount >= state.FixedTarget &&
                   _app.StageSequence() > state.RegisteredStage;
        case RoutinePhase::EndOfFrame:
            return wait.Kind == WaitKind::EndOfFrame && _app.StageSequence() > state.RegisteredStage;
        case RoutinePhase::Frame:
            break;
    }
    if (time.FrameCount <= state.RegisteredFrame) {
        return false;
    }
    switch (wait.Kind) {
        case WaitKind::Frames:
            return time.FrameCount >= state.RegisteredFrame + std::max(1, wait.Frames);
        case WaitKind::GameSeconds:
            return time.GameTime - state.WaitStart + TimeEpsilon >= wait.Seconds;
        case WaitKind::RealSeconds:
            return time.Realtime - state.WaitStart + TimeEpsilon >= wait.Seconds;
        case WaitKind::Until:
            return wait.Predicate();
        default:
            return false;
    }
}

void RoutineScheduler::Run(const std::shared_ptr<RoutineState>& state) {
    state->Running = true;
    ForgetWait(*state);
    try {
        state->Current.resume();
    } catch (const std::exception& e) {
        // Exceptions are caught by the promise; this only guards the scheduler itself.
        Log::Error(fmt::format("Routine failed: {}", e.what()));
    }
    state->Running = false;
    if (state->Root && state->Root.done()) {
        state->Finished = true;
        if (auto error = state->Root.promise().Error) {
            const Object* context =
                state->HostLiveness && state->HostLiveness->object ? state->Host : nullptr;
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(fmt::format("Exception in routine: {}", e.what()), context);
            } catch (...) {
                Log::Error("Exception in routine", context);
            }
        }
    }
    if (state->IsOver()) {
        _needsCompact = true;
        if (state->Root) {
            auto root = std::exchange(state->Root, {});
            root.destroy();
        }
    }
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    // Routines started while resuming are appended; their waits begin at this stage, so they are not due.
    // The list may grow while a routine runs, so it is indexed, and a running routine holds its own state.
    // A pass that no routine waits for only tidies up.
    if (_waiting[static_cast<size_t>(phase)] > 0) {
        ResumeDue(phase);
    }
    if (_needsCompact) {
        Compact();
    }
}

void RoutineScheduler::ResumeDue(RoutinePhase phase) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineState& state = *_routines[i];
        if (state.IsOver()) {
            continue;
        }
        if (!state.HostLiveness || !state.HostLiveness->object) {
            Stop(state);
            continue;
        }
        bool due = false;
        try {
            due = IsDue(state, phase);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Exception in routine wait: {}", e.what()), state.Host);
            Stop(state);
            continue;
        }
        if (due) {
            std::shared_ptr<RoutineState> running = _routines[i];
            Run(running);
        }
    }
}

void RoutineScheduler::Compact() {
    _needsCompact = false;
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) { return s->IsOver(); });
}

}  // namespace engine
