#pragma once

#include <functional>

#include "Engine/Tween/Tween.h"

namespace engine {

// Handle of a sequence: tweens, intervals and callbacks laid out on one timeline, played and looped as one
// tween. Build it right after creating it: items can only be added before its first update, and a tween that
// has already started, was killed or sits in another sequence cannot be added (a warning says so).
// Nested tweens keep their own ease, delay and (finite) loops; their own time kind and auto-kill are ignored.
// The sequence dies with the target of any of its items, so that no item or callback outlives what it
// animates. Loops: Restart and Incremental both replay the timeline from its start values; Yoyo plays it back
// and forth. Its own ease (linear unless set) moves the playhead along the timeline.
class Sequence final : public TweenControl<Sequence> {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the start time of the item appended (or inserted) last.
    Sequence& Join(const Tween& tween);
    // At the given time on the timeline.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Pushes everything added so far later by that many seconds.
    Sequence& PrependInterval(float seconds);
    // A call at the current end of the timeline; called each time the playhead reaches it going forward.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
    Sequence& Append(const Sequence& sequence) { return Append(Tween(sequence)); }
    Sequence& Join(const Sequence& sequence) { return Join(Tween(sequence)); }
    Sequence& Insert(float atSeconds, const Sequence& sequence) { return Insert(atSeconds, Tween(sequence)); }

    operator Tween() const { return Tween(_core); }

private:
    friend class Tweens;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenControl(std::move(core)) {}
};

extern template class TweenControl<Sequence>;

}  // namespace engine
