#include "Engine/Routines/RoutineScheduler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

namespace engine {

namespace {

// Sums of 1/60 s steps are not exact; a wait ends when it is this close to its length.
constexpr double TimeEpsilon = 1e-7;
// A timed wait is looked at once its due time is this close; the exact test decides.
constexpr double DueSlack = 2 * TimeEpsilon;
// Entries of stopped routines are swept once they are this many and half of their list.
constexpr size_t TidyThreshold = 64;

// Never reused within the process, so a handle can't name a routine of a later application.
std::atomic<uint32_t> g_nextSchedulerId{1};

double DueTime(double start, double seconds) {
    // A wait of NaN seconds never ends, as the comparison that decides it never holds.
    return std::isnan(seconds) ? std::numeric_limits<double>::infinity() : start + seconds;
}

// std heaps keep the greatest on top; this puts the earliest due there.
bool EarlierDue(const auto& a, const auto& b) {
    return a.Due > b.Due;
}

}  // namespace

RoutineRecord::~RoutineRecord() {
    if (Root) {
        Root.destroy();
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> h) const {
    promise_type& promise = h.promise();
    promise.Scheduler->BeginWait(*promise.State, Kind, Frames, Seconds);
}

void Routine::promise_type::UntilAwaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    promise_type& promise = h.promise();
    promise.Scheduler->BeginWaitUntil(*promise.State, std::move(Predicate));
}

bool RoutineHandle::IsRunning() const {
    auto* app = Application::Current();
    return app && app->Routines().IsRunning(*this);
}

void RoutineHandle::Stop() const {
    if (auto* app = Application::Current()) {
        app->Routines().Stop(*this);
    }
}

void RoutineScheduler::FifoList::Clear() {
    Entries.clear();
    LastStamp = INT64_MIN;
    LastStampBegin = 0;
    LastOrder = 0;
    InStartOrder = true;
    Stale = 0;
}

void RoutineScheduler::TimedList::Push(const TimedEntry& entry) {
    Entries.push_back(entry);
    std::push_heap(Entries.begin(), Entries.end(), EarlierDue<TimedEntry, TimedEntry>);
}

RoutineScheduler::RoutineScheduler(Application& app)
    : _app(app), _time(app.GetTime()), _id(g_nextSchedulerId++) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

bool RoutineScheduler::IsCurrent(const RoutineHandle& handle) const {
    // A freed slot has moved on to its next generation.
    return handle.Scheduler() == _id && handle.Slot() < _slotCount &&
           At(handle.Slot()).Generation == handle.Generation();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    return IsCurrent(handle) && !At(handle.Slot()).Stopped;
}

RoutineState& RoutineScheduler::Allocate() {
    uint32_t slot;
    if (_freeHead != RoutineState::NoSlot) {
        slot = _freeHead;
        _freeHead = RecordOf(slot).NextFree;
    } else {
        if ((_slotCount & (ChunkSize - 1)) == 0) {
            _chunks.push_back(std::make_unique<Chunk>());
        }
        slot = _slotCount++;
        At(slot).Index = slot;
    }
    RoutineState& state = At(slot);
    state.Kind = WaitKind::Running;
    state.Order = _nextOrder++;
    RecordOf(slot).NextFree = RoutineState::NoSlot;
    ++_live;
    return state;
}

void RoutineScheduler::Release(RoutineState& state) {
    Unlink(state);
    RoutineRecord& record = RecordOf(state.Index);
    // What the routine held goes after the slot is free: destructors may start or stop routines.
    auto root = std::exchange(record.Root, {});
    auto predicate = std::move(record.Predicate);
    auto liveness = std::move(record.HostLiveness);
    record.Predicate = nullptr;
    record.Host = nullptr;
    record.NextFree = _freeHead;
    state.Current = {};
    state.Kind = WaitKind::None;
    state.Stopped = false;
    state.Generation += 2;
    _freeHead = state.Index;
    --_live;
    if (root) {
        // Destroying the root frame destroys the frames of the routines it waits on.
        root.destroy();
    }
}

void RoutineScheduler::Link(RoutineState& state, Component& host) {
    RoutineRecord& record = RecordOf(state.Index);
    record.Host = &host;
    record.Linked = true;
    record.HostPrev = RoutineState::NoSlot;
    record.HostNext = host._routineHead;
    if (record.HostNext != RoutineState::NoSlot) {
        RecordOf(record.HostNext).HostPrev = state.Index;
    }
    host._routineHead = state.Index;
}

void RoutineScheduler::Unlink(RoutineState& state) {
    RoutineRecord& record = RecordOf(state.Index);
    if (!record.Linked) {
        return;
    }
    record.Linked = false;
    if (record.HostPrev != RoutineState::NoSlot) {
        RecordOf(record.HostPrev).HostNext = record.HostNext;
    } else {
        record.Host->_routineHead = record.HostNext;
    }
    if (record.HostNext != RoutineState::NoSlot) {
        RecordOf(record.HostNext).HostPrev = record.HostPrev;
    }
    record.HostPrev = record.HostNext = RoutineState::NoSlot;
}

// Inlined where steps run, so that a pass over many routines costs little more than their steps. Inside a
// pass, a wait for the next frame is written to *filed (the pass compacts _due in place); outside, it goes
// to the list.
template <bool InPass>
[[gnu::always_inline]] inline void RoutineScheduler::Run(RoutineState& state, const WaitEntry* entry,
                                                         WaitEntry*& filed) {
    state.Kind = WaitKind::Running;
    // The flag is down when a step begins: whoever reads it puts it down again, also for the step of a
    // routine started inside another's.
    try {
        state.Current.resume();
    } catch (const std::exception& e) {
        // Exceptions are caught by the promise; this only guards the scheduler itself.
        Log::Error(fmt::format("Routine failed: {}", e.what()));
    }
    const bool nextFrame = detail::StepWaitsForNextFrame;
    if (nextFrame) [[likely]] {
        detail::StepWaitsForNextFrame = false;
        if (!state.Stopped) [[likely]] {
            state.Kind = WaitKind::NextFrame;
            if constexpr (InPass) {
                // The entry it was resumed from names it still.
                *filed++ = *entry;
            } else {
                _nextFrame.Push(EntryOf(state), _time.FrameCount);
                _passOutOfOrder = _passOutOfOrder || _inPass;
            }
            return;
        }
    }
    AfterStep(state, nextFrame);
}

[[gnu::noinline]] void RoutineScheduler::AfterStep(RoutineState& state, bool waitsForNextFrame) {
    if (!waitsForNextFrame && state.Kind != WaitKind::Running) {
        // Waiting, and filed when the wait began.
        return;
    }
    // Done, or stopped during the step. Only the root frame is left current once it is done: a finished
    // child hands over to its parent.
    if (state.Current.done()) {
        RoutineRecord& record = RecordOf(state.Index);
        if (auto error = record.Root.promise().Error) {
            const Object* context =
                record.HostLiveness && record.HostLiveness->object ? record.Host : nullptr;
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(fmt::format("Exception in routine: {}", e.what()), context);
            } catch (...) {
                Log::Error("Exception in routine", context);
            }
        }
    }
    Release(state);
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    RoutineState& state = Allocate();
    RoutineRecord& record = RecordOf(state.Index);
    record.Root = routine.Release();
    record.Root.promise().State = &state;
    record.Root.promise().Scheduler = this;
    record.HostLiveness = host.GetLiveness();
    state.Current = record.Root;
    Link(state, host);
    RoutineHandle handle(_id, state.Index, state.Generation);
    WaitEntry* unused = nullptr;
    Run<false>(state, nullptr, unused);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (IsCurrent(handle)) {
        StopState(At(handle.Slot()));
    }
}

void RoutineScheduler::StopState(RoutineState& state) {
    if (state.Stopped) {
        return;
    }
    state.Stopped = true;
    Unlink(state);
    // A routine stopped from inside its own step ends when the step returns (its runner releases it).
    if (state.Kind != WaitKind::Running) {
        MarkStale(state.Kind);
        Release(state);
    }
}

void RoutineScheduler::StopAllOf(Component& host) {
    std::vector<std::pair<uint32_t, uint32_t>> hosted;
    for (uint32_t slot = host._routineHead; slot != RoutineState::NoSlot; slot = RecordOf(slot).HostNext) {
        hosted.emplace_back(slot, At(slot).Generation);
    }
    // The list holds the newest first; stop in start order. Routines started meanwhile keep running.
    for (auto it = hosted.rbegin(); it != hosted.rend(); ++it) {
        if (At(it->first).Generation == it->second) {
            StopState(At(it->first));
        }
    }
}

void RoutineScheduler::StopAll() {
    for (uint32_t slot = 0; slot < _slotCount; ++slot) {
        if (At(slot).Kind != WaitKind::None) {
            StopState(At(slot));
        }
    }
    for (FifoList* list : {&_nextFrame, &_endOfFrame, &_fixedUpdate, &_predicates}) {
        list->Clear();
    }
    for (TimedList* list : {&_frames, &_gameTime, &_realTime}) {
        list->Entries.clear();
        list->Stale = 0;
    }
}

void RoutineScheduler::MarkStale(WaitKind kind) {
    switch (kind) {
        case WaitKind::NextFrame:
            ++_nextFrame.Stale;
            break;
        case WaitKind::Frames:
            ++_frames.Stale;
            break;
        case WaitKind::GameSeconds:
            ++_gameTime.Stale;
            break;
        case WaitKind::RealSeconds:
            ++_realTime.Stale;
            break;
        case WaitKind::EndOfFrame:
            ++_endOfFrame.Stale;
            break;
        case WaitKind::FixedUpdate:
            ++_fixedUpdate.Stale;
            break;
        case WaitKind::Until:
            ++_predicates.Stale;
            break;
        case WaitKind::None:
        case WaitKind::Running:
            break;
    }
}

void RoutineScheduler::BeginWait(RoutineState& state, WaitKind kind, int frames, double seconds) {
    if (kind == WaitKind::NextFrame) {
        detail::StepWaitsForNextFrame = true;
        return;
    }
    if (state.Stopped) {
        // Stopped from inside this step: it waits for nothing and ends when the step returns.
        return;
    }
    RoutineRecord& record = RecordOf(state.Index);
    const WaitEntry entry = EntryOf(state);
    const auto stage = static_cast<int64_t>(_app.StageSequence());
    state.Kind = kind;
    record.RegisteredFrame = _time.FrameCount;
    switch (kind) {
        case WaitKind::Frames:
            _frames.Push({static_cast<double>(_time.FrameCount + frames), entry.State, entry.Generation});
            break;
        case WaitKind::GameSeconds:
            record.WaitStart = _time.GameTime;
            record.Seconds = seconds;
            _gameTime.Push({DueTime(_time.GameTime, seconds), entry.State, entry.Generation});
            break;
        case WaitKind::RealSeconds:
            record.WaitStart = _time.Realtime;
            record.Seconds = seconds;
            _realTime.Push({DueTime(_time.Realtime, seconds), entry.State, entry.Generation});
            break;
        case WaitKind::EndOfFrame:
            _endOfFrame.Push(entry, stage);
            break;
        case WaitKind::FixedUpdate:
            // A wait begun inside a fixed step ends after that step; elsewhere after the next one.
            record.FixedTarget = _time.InFixedStep ? _time.FixedStepCount : _time.FixedStepCount + 1;
            _fixedUpdate.Push(entry, stage);
            break;
        default:
            state.Kind = WaitKind::Running;
            break;
    }
}

void RoutineScheduler::BeginWaitUntil(RoutineState& state, std::function<bool()> predicate) {
    if (state.Stopped) {
        return;
    }
    RoutineRecord& record = RecordOf(state.Index);
    state.Kind = WaitKind::Until;
    record.RegisteredFrame = _time.FrameCount;
    record.Predicate = std::move(predicate);
    _predicates.Push({&state, state.Generation | PredicateTag}, _time.FrameCount);
}

bool RoutineScheduler::IsDue(const RoutineState& state, WaitKind kind) const {
    const RoutineRecord& record = RecordOf(state.Index);
    if (_time.FrameCount <= record.RegisteredFrame) {
        return false;
    }
    switch (kind) {
        case WaitKind::GameSeconds:
            return _time.GameTime - record.WaitStart + TimeEpsilon >= record.Seconds;
        case WaitKind::RealSeconds:
            return _time.Realtime - record.WaitStart + TimeEpsilon >= record.Seconds;
        default:
            return true;
    }
}

void RoutineScheduler::CollectFifo(FifoList& list, RoutinePhase phase) {
    if (list.Entries.empty()) {
        return;
    }
    const int64_t now =
        phase == RoutinePhase::Frame ? _time.FrameCount : static_cast<int64_t>(_app.StageSequence());
    const size_t stamped = list.StampedBefore(now);
    if (stamped == 0) {
        return;
    }
    const size_t begin = _due.size();
    const bool inStartOrder = list.InStartOrder;
    if (phase != RoutinePhase::FixedUpdate && stamped == list.Entries.size() && _due.empty()) {
        // All of the list can end now: take it whole.
        _due.swap(list.Entries);
        list.Clear();
    } else {
        // A fixed-step wait also needs its step; targets grow along the list, so stop at the first not due.
        size_t taken = 0;
        for (; taken < stamped; ++taken) {
            const WaitEntry& entry = list.Entries[taken];
            if (!IsCurrent(entry)) {
                list.Stale -= list.Stale > 0 ? 1 : 0;
                continue;
            }
            if (phase == RoutinePhase::FixedUpdate &&
                _time.FixedStepCount < RecordOf(entry.State->Index).FixedTarget) {
                break;
            }
            _due.push_back(entry);
        }
        list.Entries.erase(list.Entries.begin(), list.Entries.begin() + static_cast<std::ptrdiff_t>(taken));
        if (list.Entries.empty()) {
            list.Clear();
        } else {
            list.LastStampBegin -= std::min(list.LastStampBegin, taken);
        }
    }
    if (_due.size() > begin) {
        _batches.push_back({begin, inStartOrder});
    }
}

void RoutineScheduler::CollectTimed(TimedList& list, WaitKind kind, double now) {
    auto& heap = list.Entries;
    const size_t begin = _due.size();
    _notYet.clear();
    while (!heap.empty() && heap.front().Due <= now + DueSlack) {
        std::pop_heap(heap.begin(), heap.end(), EarlierDue<TimedEntry, TimedEntry>);
        const TimedEntry entry = heap.back();
        heap.pop_back();
        if (entry.State->Generation != entry.Generation) {
            list.Stale -= list.Stale > 0 ? 1 : 0;
            continue;
        }
        const bool due = (kind != WaitKind::Frames || entry.Due <= now) && IsDue(*entry.State, kind);
        if (due) {
            _due.push_back({entry.State, entry.Generation});
        } else {
            _notYet.push_back(entry);
        }
    }
    for (const TimedEntry& entry : _notYet) {
        list.Push(entry);
    }
    if (_due.size() > begin) {
        // Taken by due time, which is start order only for a single one.
        _batches.push_back({begin, _due.size() - begin == 1});
    }
}

void RoutineScheduler::CollectFrame() {
    CollectFifo(_nextFrame, RoutinePhase::Frame);
    if (!_frames.Entries.empty()) {
        CollectTimed(_frames, WaitKind::Frames, static_cast<double>(_time.FrameCount));
    }
    if (!_gameTime.Entries.empty()) {
        CollectTimed(_gameTime, WaitKind::GameSeconds, _time.GameTime);
    }
    if (!_realTime.Entries.empty()) {
        CollectTimed(_realTime, WaitKind::RealSeconds, _time.Realtime);
    }
    CollectFifo(_predicates, RoutinePhase::Frame);
}

void RoutineScheduler::PutInStartOrder() {
    auto byStart = [](const WaitEntry& a, const WaitEntry& b) { return a.State->Order < b.State->Order; };
    // Batches out of order are mostly a few ordered runs (waits begun before a pass, then those of the pass):
    // find the runs and merge them.
    std::vector<size_t> runs;
    for (size_t k = 0; k < _batches.size(); ++k) {
        const size_t begin = _batches[k].Begin;
        const size_t end = k + 1 < _batches.size() ? _batches[k + 1].Begin : _due.size();
        runs.push_back(begin);
        if (!_batches[k].InStartOrder) {
            for (size_t i = begin + 1; i < end; ++i) {
                if (byStart(_due[i], _due[i - 1])) {
                    runs.push_back(i);
                }
            }
        }
    }
    if (runs.size() <= 1) {
        return;
    }
    constexpr size_t MergeLimit = 16;
    if (runs.size() > MergeLimit) {
        std::sort(_due.begin(), _due.end(), byStart);
        return;
    }
    for (size_t k = 1; k < runs.size(); ++k) {
        auto middle = _due.begin() + static_cast<std::ptrdiff_t>(runs[k]);
        auto last =
            k + 1 < runs.size() ? _due.begin() + static_cast<std::ptrdiff_t>(runs[k + 1]) : _due.end();
        std::inplace_merge(_due.begin(), middle, last, byStart);
    }
}

void RoutineScheduler::ResumeCollected() {
    if (_due.empty()) {
        _batches.clear();
        return;
    }
    if (_batches.size() > 1 || !_batches.front().InStartOrder) {
        PutInStartOrder();
    }
    _batches.clear();
    _inPass = true;
    _passOutOfOrder = false;
    // Nothing else touches _due during the pass (routines started or waiting anew go to the lists), so the
    // pass walks it by pointer and writes the waits for the next frame over the entries it has read.
    WaitEntry* const first = _due.data();
    WaitEntry* const last = first + _due.size();
    WaitEntry* filed = first;
    for (const WaitEntry* it = first; it != last; ++it) {
        RoutineState& state = *it->State;
        if (state.Generation != it->Generation) [[unlikely]] {
            // Stale (the routine was stopped), or a predicate wait.
            if (it->Generation != (state.Generation | PredicateTag) || !PredicateHolds(state, *it)) {
                continue;
            }
        }
        Run<true>(state, it, filed);
    }
    _inPass = false;
    _due.resize(static_cast<size_t>(filed - first));
    FileNextFrameWaits();
}

void RoutineScheduler::FileNextFrameWaits() {
    // The pass's waits are stamped with this frame and come in start order, after those filed before it
    // (but for those of routines started inside the pass).
    FifoList& next = _nextFrame;
    if (_due.empty()) {
        return;
    }
    next.Stamp(_time.FrameCount);
    const uint64_t firstOrder = _due.front().State->Order;
    if (_passOutOfOrder || (!next.Entries.empty() && firstOrder < next.LastOrder)) {
        next.InStartOrder = false;
    }
    next.LastOrder = std::max(next.LastOrder, _due.back().State->Order);
    if (next.Entries.empty()) {
        next.Entries.swap(_due);
    } else {
        next.Entries.insert(next.Entries.end(), _due.begin(), _due.end());
    }
    _due.clear();
}

[[gnu::noinline]] bool RoutineScheduler::PredicateHolds(RoutineState& state, const WaitEntry& entry) {
    RoutineRecord& record = RecordOf(state.Index);
    bool holds = false;
    try {
        holds = record.Predicate();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in routine wait: {}", e.what()), record.Host);
        StopState(state);
        return false;
    }
    if (!holds) {
        _predicates.Push(entry, _time.FrameCount);
        return false;
    }
    {
        auto done = std::move(record.Predicate);
        record.Predicate = nullptr;
    }
    // The predicate's own destruction may have stopped the routine.
    return IsCurrent(entry) && !state.Stopped;
}

void RoutineScheduler::Tidy(FifoList& list) {
    if (list.Stale < TidyThreshold || list.Stale * 2 < list.Entries.size()) {
        return;
    }
    // Keeps the stamps' grouping: entries stamped before the last stamp stay before it.
    size_t out = 0;
    size_t lastBegin = 0;
    for (size_t i = 0; i < list.Entries.size(); ++i) {
        if (i == list.LastStampBegin) {
            lastBegin = out;
        }
        if (IsCurrent(list.Entries[i])) {
            list.Entries[out++] = list.Entries[i];
        }
    }
    if (list.LastStampBegin >= list.Entries.size()) {
        lastBegin = out;
    }
    list.Entries.resize(out);
    list.LastStampBegin = lastBegin;
    list.Stale = 0;
    if (list.Entries.empty()) {
        list.Clear();
    }
}

void RoutineScheduler::Tidy(TimedList& list) {
    if (list.Stale < TidyThreshold || list.Stale * 2 < list.Entries.size()) {
        return;
    }
    std::erase_if(list.Entries, [](const TimedEntry& e) { return e.State->Generation != e.Generation; });
    std::make_heap(list.Entries.begin(), list.Entries.end(), EarlierDue<TimedEntry, TimedEntry>);
    list.Stale = 0;
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    if (_inPass) {
        Log::Error("Routines can't be resumed from inside a routine's step");
        return;
    }
    switch (phase) {
        case RoutinePhase::Frame:
            CollectFrame();
            ResumeCollected();
            Tidy(_nextFrame);
            Tidy(_predicates);
            Tidy(_frames);
            Tidy(_gameTime);
            Tidy(_realTime);
            break;
        case RoutinePhase::EndOfFrame:
            CollectFifo(_endOfFrame, phase);
            ResumeCollected();
            Tidy(_endOfFrame);
            break;
        case RoutinePhase::FixedUpdate:
            CollectFifo(_fixedUpdate, phase);
            ResumeCollected();
            Tidy(_fixedUpdate);
            break;
    }
}

}  // namespace engine
