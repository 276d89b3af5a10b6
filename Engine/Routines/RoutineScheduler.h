#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"

namespace engine {

class Component;
class Application;
struct TimeState;

namespace detail {
struct Liveness;
}

// The part of a started routine that every resume touches, kept to 32 bytes so that a frame of many
// routines stays in the cache; the rest is in RoutineRecord. A slot's generation changes each time the slot
// is freed, so list entries and handles naming an earlier routine are told apart.
struct RoutineState {
    static constexpr uint32_t NoSlot = UINT32_MAX;

    // The frame that runs, or waits: the root's, or that of the routine it awaits (and so on down).
    std::coroutine_handle<> Current;
    // Start order: waits that end in the same pass resume in it.
    uint64_t Order = 0;
    // Even; list entries of predicate waits carry it with the low bit set, so that a pass tells them apart
    // by the comparison it makes anyway.
    uint32_t Generation = 2;
    uint32_t Index = 0;
    // None while the slot is free, Running during a step. Whole bytes, not bit fields: a step writes some
    // and the scheduler reads others right after.
    WaitKind Kind = WaitKind::None;
    bool Stopped = false;
};

// The rest of a started routine: its frames, the details of its wait, and its host.
struct RoutineRecord {
    Routine::Handle Root;
    // Kept so that a routine's failure names its host only while the host lives.
    std::shared_ptr<detail::Liveness> HostLiveness;
    int64_t RegisteredFrame = 0;
    double WaitStart = 0;
    double Seconds = 0;
    int64_t FixedTarget = 0;
    std::function<bool()> Predicate;
    // The host, and the host's other routines (a list through the slots).
    Component* Host = nullptr;
    bool Linked = false;
    uint32_t HostPrev = RoutineState::NoSlot;
    uint32_t HostNext = RoutineState::NoSlot;
    uint32_t NextFree = RoutineState::NoSlot;

    ~RoutineRecord();
};

enum class RoutinePhase { FixedUpdate, Frame, EndOfFrame };

// Runs the routines of one application. Routines live in a dense slot array; each wait kind keeps its own
// list of waiting routines (next frame, frame count, game time and real time ordered by due time, end of
// frame, fixed step, predicate), so a pass touches only the routines that can be due in it. Routines due in
// one pass resume in the order they were started. A host's routines are stopped as soon as it is destroyed
// or deactivated (Component does it), so a pass never meets a routine whose host is gone.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Application& app);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step inside the call.
    RoutineHandle Start(Component& host, Routine routine);
    void Stop(const RoutineHandle& handle);
    bool IsRunning(const RoutineHandle& handle) const;
    void StopAllOf(Component& host);
    void StopAll();
    // Resumes every routine whose wait is over at this phase.
    void Resume(RoutinePhase phase);
    // Routines started and not yet ended or stopped.
    size_t Count() const { return _live; }
    uint32_t Id() const { return _id; }

    // Called from inside a routine when it starts waiting. A wait for the next frame is only noted; the
    // step's runner files it once the step returns.
    void BeginWait(RoutineState& state, WaitKind kind, int frames, double seconds);
    void BeginWaitUntil(RoutineState& state, std::function<bool()> predicate);

private:
    static constexpr uint32_t ChunkBits = 9;
    static constexpr uint32_t ChunkSize = 1u << ChunkBits;
    struct Chunk {
        RoutineState Hot[ChunkSize];
        RoutineRecord Cold[ChunkSize];
    };

    // Slots never move (they live in chunks), so entries point at them.
    struct WaitEntry {
        RoutineState* State;
        uint32_t Generation;
    };
    // Waits in the order they began, each with a stamp (the frame count, or the frame's stage) that only
    // grows along the list; those that can end in a pass are the ones stamped before it, a prefix.
    struct FifoList {
        std::vector<WaitEntry> Entries;
        int64_t LastStamp = INT64_MIN;
        size_t LastStampBegin = 0;
        uint64_t LastOrder = 0;
        bool InStartOrder = true;
        size_t Stale = 0;

        void Stamp(int64_t stamp) {
            if (stamp != LastStamp) {
                LastStamp = stamp;
                LastStampBegin = Entries.size();
            }
        }
        void Push(const WaitEntry& entry, int64_t stamp) {
            Stamp(stamp);
            if (entry.State->Order < LastOrder) {
                InStartOrder = false;
            }
            LastOrder = entry.State->Order;
            Entries.push_back(entry);
        }
        // How many entries, from the front, were stamped before now.
        size_t StampedBefore(int64_t now) const { return LastStamp < now ? Entries.size() : LastStampBegin; }
        void Clear();
    };
    struct TimedEntry {
        double Due;
        RoutineState* State;
        uint32_t Generation;
    };
    // Waits ordered by due time (a heap with the earliest on top).
    struct TimedList {
        std::vector<TimedEntry> Entries;
        size_t Stale = 0;
        void Push(const TimedEntry& entry);
    };
    // The routines of the pass under way, in batches taken from one list each.
    struct Batch {
        size_t Begin;
        bool InStartOrder;
    };

    RoutineState& At(uint32_t slot) const { return _chunks[slot >> ChunkBits]->Hot[slot & (ChunkSize - 1)]; }
    RoutineRecord& RecordOf(uint32_t slot) const {
        return _chunks[slot >> ChunkBits]->Cold[slot & (ChunkSize - 1)];
    }
    static bool IsCurrent(const WaitEntry& entry) {
        return entry.State->Generation == (entry.Generation & ~PredicateTag);
    }
    bool IsCurrent(const RoutineHandle& handle) const;
    static constexpr uint32_t PredicateTag = 1;
    static WaitEntry EntryOf(RoutineState& state) { return {&state, state.Generation}; }

    RoutineState& Allocate();
    void Release(RoutineState& state);
    void StopState(RoutineState& state);
    void Link(RoutineState& state, Component& host);
    void Unlink(RoutineState& state);
    // Runs one step and files a wait for the next frame.
    template <bool InPass>
    void Run(RoutineState& state, const WaitEntry* entry, WaitEntry*& filed);
    void AfterStep(RoutineState& state, bool waitsForNextFrame);
    void MarkStale(WaitKind kind);

    // A pass collects the routines that can end in it into _due, then resumes them in start order.
    void CollectFrame();
    void CollectFifo(FifoList& list, RoutinePhase phase);
    void CollectTimed(TimedList& list, WaitKind kind, double now);
    void PutInStartOrder();
    void ResumeCollected();
    void FileNextFrameWaits();
    bool IsDue(const RoutineState& state, WaitKind kind) const;
    // Whether an Until wait ends now; when not, it waits on (or, failing, is stopped).
    bool PredicateHolds(RoutineState& state, const WaitEntry& entry);
    void Tidy(FifoList& list);
    void Tidy(TimedList& list);

    Application& _app;
    const TimeState& _time;
    const uint32_t _id;
    std::vector<std::unique_ptr<Chunk>> _chunks;
    uint32_t _slotCount = 0;
    uint32_t _freeHead = RoutineState::NoSlot;
    size_t _live = 0;
    uint64_t _nextOrder = 1;

    FifoList _nextFrame;
    FifoList _endOfFrame;
    FifoList _fixedUpdate;
    FifoList _predicates;
    TimedList _frames;
    TimedList _gameTime;
    TimedList _realTime;
    std::vector<WaitEntry> _due;
    std::vector<Batch> _batches;
    std::vector<TimedEntry> _notYet;
    // During a pass: whether a routine started inside it filed a next-frame wait out of start order.
    bool _inPass = false;
    bool _passOutOfOrder = false;
};

}  // namespace engine
