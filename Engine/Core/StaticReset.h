#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// When a reset runs: phase by phase, in this order, and by name within a phase, so that the order never
// depends on which file's statics were initialised first.
enum class ResetPhase {
    // Background work stops before anything it uses is reset (the shared thread pool).
    StopWorkers,
    // The game's statics and most engine facilities.
    Default,
    // Facilities that the resets before may still use: scenes, resources, preferences, the data folder.
    Engine,
    // The main thread's queue, the clocks, random numbers and ids.
    Foundation,
    // The log goes last, so that every reset before it may still log.
    Log,
};

// A list of resets, run in phase and name order. The game's one list is behind StaticReset; tests of the
// ordering itself make their own.
class StaticResetList {
public:
    void Register(std::string name, std::function<void()> reset, ResetPhase phase = ResetPhase::Default);
    // Runs every reset once. A reset may register further ones: they run from the next call on.
    void ResetAll();
    // The registered names in the order ResetAll runs them.
    std::vector<std::string> Order() const;

private:
    struct Entry {
        std::string Name;
        ResetPhase Phase;
        std::function<void()> Reset;
    };
    std::vector<Entry> Sorted() const;

    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

// Every class that keeps static state registers how to reset it, so that each test starts from a fresh world.
class StaticReset {
public:
    // Returns true so that it can initialise a static.
    static bool Register(std::string name, std::function<void()> reset, ResetPhase phase = ResetPhase::Default);
    // Runs every registered reset, phase by phase and by name within a phase.
    static void ResetAll();
    static std::vector<std::string> Order();
};

}  // namespace engine
