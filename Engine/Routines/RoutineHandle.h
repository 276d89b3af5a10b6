#pragma once

#include <memory>

namespace engine {

struct RoutineState;

// Refers to a started routine; empty when nothing was started. Reads as not running once the routine
// has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)), _assigned(true) {}

    bool IsEmpty() const { return !_assigned; }
    explicit operator bool() const { return _assigned; }
    bool IsRunning() const;
    void Stop() const;

    bool operator==(const RoutineHandle& other) const {
        return _assigned == other._assigned && !_state.owner_before(other._state) &&
               !other._state.owner_before(_state);
    }

    const std::weak_ptr<RoutineState>& State() const { return _state; }

private:
    std::weak_ptr<RoutineState> _state;
    bool _assigned = false;
};

}  // namespace engine
