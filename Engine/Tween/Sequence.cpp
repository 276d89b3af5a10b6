/*
 * Lays tweens, gaps and callbacks on a sequence's timeline while it is still open to change. A
 * call first gets the sequence's core from Buildable; calls that take a tween then pass it through
 * Addable, and what is accepted goes to SequenceCore with a start time in seconds. A refused call
 * changes nothing and still returns the handle, so a chain of calls carries on.
 */
#include "Engine/Tween/Sequence.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Tween/TweenCore.h"

namespace engine {

namespace {

using detail::Seconds;
using detail::SequenceCore;
using detail::TweenCore;

// The sequence when items may still be added to it.
SequenceCore* Buildable(const std::shared_ptr<TweenCore>& core, const char* operation) {
    if (!core) {
        return nullptr;
    }
    // The outermost sequence is asked because it fixes its length when it starts: an item added to
    // a nested sequence after that would not be counted.
    if (core->Root().Started) {
        Log::Warning(fmt::format("{}: the sequence has already started; nothing was added", operation));
        return nullptr;
    }
    return static_cast<SequenceCore*>(core.get());
}

// The tween when it may join that sequence.
std::shared_ptr<TweenCore> Addable(SequenceCore& sequence, const std::weak_ptr<TweenCore>& handle,
                                   const char* operation) {
    auto item = handle.lock();
    const char* refusal = nullptr;
    if (!item || item->IsDead()) {
        refusal = "the tween is no longer active";
    } else if (item->Parent) {
        refusal = "the tween is already in a sequence";
    } else if (item->Started) {
        refusal = "the tween has already started";
    } else {
        bool cycle = false;
        // Walks outward from the sequence. If inner sits in outer, appending outer to inner meets
        // outer on the second step; letting it in would close the Parent chain into a ring and
        // Root() would never return.
        for (const TweenCore* s = &sequence; s; s = s->Parent) {
            cycle = cycle || s == item.get();
        }
        if (cycle) {
            refusal = "a sequence cannot hold itself";
        }
    }
    if (refusal) {
        Log::Warning(fmt::format("{}: {}; nothing was added", operation, refusal));
        return nullptr;
    }
    // Only a notice: once Add sets Parent, Forever() is false and EffectiveLoops() turns -1 into
    // 1.
    if (item->Loops < 0) {
        Log::Warning(fmt::format("{}: a tween that loops forever plays once inside a sequence", operation));
    }
    return item;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* seq = Buildable(Live(), "Append")) {
        if (auto item = Addable(*seq, tween._core, "Append")) {
            seq->Add(seq->CurrentEnd(), std::move(item), true);
        }
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* seq = Buildable(Live(), "Join")) {
        if (auto item = Addable(*seq, tween._core, "Join")) {
            // An interval does not move the join point: after a 2 s tween at 0 and an interval of
            // 1 s, a joined tween starts at 0 where an appended one would start at 3.
            seq->Add(seq->JoinPoint(), std::move(item), true);
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* seq = Buildable(Live(), "Insert")) {
        if (auto item = Addable(*seq, tween._core, "Insert")) {
            seq->Add(Seconds(atSeconds), std::move(item), true);
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = Buildable(Live(), "AppendInterval")) {
        seq->AddInterval(Seconds(seconds));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* seq = Buildable(Live(), "PrependInterval")) {
        seq->Prepend(Seconds(seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* seq = Buildable(Live(), "AppendCallback")) {
        auto call = std::make_shared<detail::CallbackCore>();
        call->Call = std::move(callback);
        // Passing false leaves the join point alone, so a later Join still lines up with the last
        // tween.
        seq->Add(seq->CurrentEnd(), std::move(call), false);
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* seq = Buildable(Live(), "InsertCallback")) {
        auto call = std::make_shared<detail::CallbackCore>();
        call->Call = std::move(callback);
        seq->Add(Seconds(atSeconds), std::move(call), false);
    }
    return *this;
}

}  // namespace engine
