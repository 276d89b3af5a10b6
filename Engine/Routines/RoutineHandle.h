#pragma once

#include <cstdint>

namespace engine {

// Refers to a started routine; empty when nothing was started. Reads as not running once the routine has
// ended or been stopped, and once its application is gone. A handle names its routine by slot and
// generation, so a slot used again by a later routine is never mistaken for this one.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(uint32_t scheduler, uint32_t slot, uint32_t generation)
        : _scheduler(scheduler), _slot(slot), _generation(generation) {}

    bool IsEmpty() const { return _scheduler == 0; }
    explicit operator bool() const { return !IsEmpty(); }
    bool IsRunning() const;
    void Stop() const;

    bool operator==(const RoutineHandle& other) const = default;

    uint32_t Scheduler() const { return _scheduler; }
    uint32_t Slot() const { return _slot; }
    uint32_t Generation() const { return _generation; }

private:
    // 0: empty. Every scheduler has its own number, never used again in the process.
    uint32_t _scheduler = 0;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
