/*
 * Turns a time into written values and callbacks. Render clamps the time, starts the tween when
 * the delay has passed, splits the rest into a loop and the seconds inside it, and hands both to
 * RenderLoop. Value and rotation tweens get their eased progress from ProgressOf; a sequence maps
 * the pair to a playhead and sends each item its own time through RenderAsItem, which comes back
 * to Render. A dead target is marked on the root, and the render then stops early.
 */
#include "Engine/Tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Transform.h"

namespace engine::detail {

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->Parent) {
        core = core->Parent;
    }
    return *core;
}

const TweenCore& TweenCore::Root() const {
    const TweenCore* core = this;
    while (core->Parent) {
        core = core->Parent;
    }
    return *core;
}

bool TweenCore::IsDead() const {
    for (const TweenCore* core = this; core; core = core->Parent) {
        if (core->Killed) {
            return true;
        }
    }
    return false;
}

double TweenCore::TotalLength() const {
    if (Length <= 0) {
        return Delay;
    }
    // With a delay of 1, a length of 2 and 3 loops the finite result is 7. Infinity leaves the
    // clamp in Render open at the top.
    if (Forever()) {
        return std::numeric_limits<double>::infinity();
    }
    return Delay + Length * EffectiveLoops();
}

int TweenCore::CompletedLoops() const {
    if (!Started) {
        return 0;
    }
    if (Length <= 0) {
        return Completed ? 1 : 0;
    }
    double played = Position - Delay;
    if (played <= 0) {
        return 0;
    }
    // Position 6 with a delay of 1 and loops of 2 s gives 5 / 2, so 2 loops are done. The cap
    // below holds the count at the loops asked for.
    auto loops = static_cast<int>(std::floor(played / Length));
    return Forever() ? loops : std::min(loops, EffectiveLoops());
}

float TweenCore::EasedProgress(float progress) const {
    if (EaseKind == Ease::Curve && Curve && !Curve->Empty()) {
        return Curve->Evaluate(progress);
    }
    return EvaluateEase(EaseKind, progress);
}

bool TweenCore::CheckTarget() {
    if (TargetLost()) {
        // The mark goes on the root because that is where a sequence looks before rendering its
        // next item.
        Root().TargetDied = true;
        return false;
    }
    return true;
}

void TweenCore::Render(double t) {
    double total = TotalLength();
    t = std::clamp(t, 0.0, total);
    // Kept before it is overwritten: only a step from past the delay back into it restores the
    // start values, so a tween still waiting writes nothing.
    double previous = Position;
    Position = t;
    TweenCore& root = Root();

    if (t < Delay) {
        if (Started && previous >= Delay) {
            RenderBeforeStart();
        }
        Completed = false;
        return;
    }
    if (!Started) {
        // Set before OnStart runs, so that callback can no longer add items to a sequence whose
        // length ReadStart has just fixed.
        Started = true;
        ReadStart();
        total = TotalLength();  // a sequence fixes its length when it starts
        if (OnStart) {
            OnStart();
        }
        if (IsDead() || root.TargetDied) {
            return;
        }
    }

    int loop = 0;
    double inner = 0;
    if (Length > 0) {
        double played = t - Delay;
        int loops = EffectiveLoops();
        // The end belongs to the last loop: 2 loops of 3 s at 6 s give loop 1 with inner 3. The
        // other branch would give loop 2 with inner 0 and jump back to the start value. At 3 s,
        // inside the run, loop 1 does begin at 0.
        if (!Forever() && played >= Length * loops) {
            loop = loops - 1;
            inner = Length;
        } else {
            double whole = std::floor(played / Length);
            loop = static_cast<int>(whole);
            inner = std::clamp(played - whole * Length, 0.0, Length);
        }
    }
    RenderLoop(loop, inner);
    if (IsDead() || root.TargetDied) {
        return;
    }
    if (OnUpdate) {
        OnUpdate();
        if (IsDead()) {
            return;
        }
    }
    bool atEnd = !Forever() && t >= total;
    // OnComplete runs once on arrival; staying at the end does not repeat it, moving back and
    // arriving again does. The flag is set first, so a Restart made inside the callback is not
    // overwritten.
    if (atEnd && !Completed) {
        Completed = true;
        if (OnComplete) {
            OnComplete();
        }
    } else if (!atEnd) {
        Completed = false;
    }
}

void TweenCore::RenderAsItem(double t, bool forward) {
    if (t < 0) {
        // Not reached (any more): a started item goes back to its start values.
        if (Started && LastPass > 0) {
            Render(0);
        }
        LastPass = -1;
        return;
    }
    if (!forward && LastPass == Never) {
        return;  // never played: nothing to take back
    }
    // The cap makes a finished item stand still: a 2 s item at 2.5 and then at 3 gives 2 both
    // times, and the second returns below. A callback has length 0, so it renders once until its
    // pass is forgotten or the playhead goes back before it.
    double clamped = std::min(t, TotalLength());
    if (clamped == LastPass) {
        return;  // not moved: leave the value to the items after it
    }
    LastPass = clamped;
    Render(clamped);
}

LoopProgress ProgressOf(const TweenCore& core, int loop, double inner) {
    float progress = core.Length > 0 ? static_cast<float>(inner / core.Length) : 1.0f;
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Mirrored before easing, so the way back retraces the same curve: a quarter into loop 1 gives
    // the ease at 0.75.
    if (core.Loop == LoopType::Yoyo && loop % 2 == 1) {
        progress = 1 - progress;
    }
    LoopProgress p;
    p.Eased = core.EasedProgress(progress);
    // Halfway through loop 2 with a linear ease, Base + Eased is 2.5 times the change.
    p.Base = core.Loop == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    return p;
}

// Rotation.

Quaternion RotationCore::Read() const {
    return Local ? Subject->LocalRotation() : Subject->Rotation();
}

void RotationCore::Write(Quaternion q) {
    if (Local) {
        Subject->SetLocalRotation(q);
    } else {
        Subject->SetRotation(q);
    }
}

void RotationCore::ReadStart() {
    _start = Read();
    // Relative angles take this path even in Fast mode, so a relative turn of 360 degrees is not
    // reduced to none.
    _eulerPath = ByAngles && (Relative || Mode == RotateMode::Beyond360);
    if (_eulerPath) {
        _startAngles = Local ? Subject->LocalEulerAngles() : Subject->EulerAngles();
        Vector3 end = Relative ? _startAngles + EndAngles : EndAngles;
        _angleChange = end - _startAngles;
        return;
    }
    Quaternion end =
        ByAngles ? Quaternion::Euler(EndAngles) : (Relative ? EndRotation * _start : EndRotation);
    // The turn that, applied on the left of _start, gives the end rotation; RenderLoop multiplies
    // in that same order.
    Quaternion turn = (end * Quaternion::Inverse(_start)).Normalized();
    // A quaternion and its negative are the same rotation, and w is the cosine of half the angle.
    // A 270 degree turn has a negative w; negated, it reads as 90 degrees the other way.
    if (turn.w < 0) {
        turn = {-turn.x, -turn.y, -turn.z, -turn.w};  // the short way round
    }
    turn.ToAngleAxis(_turnDegrees, _turnAxis);
}

void RotationCore::RenderLoop(int loop, double inner) {
    LoopProgress p = ProgressOf(*this, loop, inner);
    if (!CheckTarget()) {
        return;
    }
    // May pass 1 through overshoot or incremental loops. The rotation is worked out from the start
    // values each time, so errors do not add up over frames.
    float s = p.Base + p.Eased;
    if (_eulerPath) {
        Vector3 angles = _startAngles + _angleChange * s;
        if (Local) {
            Subject->SetLocalEulerAngles(angles);
        } else {
            Subject->SetEulerAngles(angles);
        }
    } else {
        Write(Quaternion::AngleAxis(_turnDegrees * s, _turnAxis) * _start);
    }
}

// Callback.

void CallbackCore::RenderLoop(int, double) {
    if (Call) {
        Call();
    }
}

// Sequence.

bool SequenceCore::AnyTargetLost() const {
    if (TargetLost()) {
        return true;
    }
    return std::any_of(_items.begin(), _items.end(), [](const Item& i) { return i.Core->AnyTargetLost(); });
}

bool SequenceCore::HasTarget(const Liveness* target) const {
    if (TweenCore::HasTarget(target)) {
        return true;
    }
    return std::any_of(_items.begin(), _items.end(),
                       [target](const Item& i) { return i.Core->HasTarget(target); });
}

void SequenceCore::ForgetPasses() {
    LastPass = Never;
    for (auto& item : _items) {
        item.Core->ForgetPasses();
    }
    // With no loop on record, the next RenderLoop moves straight to its playhead instead of
    // finishing an old loop first.
    _lastLoop = -1;
    _cursor = 0;
}

void SequenceCore::Add(double start, std::shared_ptr<TweenCore> item, bool tracksJoin) {
    // Must come before CurrentEnd() below: an item that loops forever has infinite length until it
    // has a parent.
    item->Parent = this;
    // Equal starts keep the order they were added in, so going forward the later one writes last
    // and its value stands.
    auto at = std::upper_bound(_items.begin(), _items.end(), start,
                               [](double s, const Item& i) { return s < i.Start; });
    _items.insert(at, Item{start, std::move(item)});
    if (tracksJoin) {
        _joinPoint = start;
    }
    Length = CurrentEnd();
}

void SequenceCore::AddInterval(double seconds) {
    // No item accounts for the gap, so _minEnd holds it: items ending at 2 and an interval of 1
    // make it 3.
    _minEnd = CurrentEnd() + seconds;
    Length = CurrentEnd();
}

void SequenceCore::Prepend(double seconds) {
    for (auto& item : _items) {
        item.Start += seconds;
    }
    _minEnd += seconds;
    _joinPoint += seconds;
    Length = CurrentEnd();
}

double SequenceCore::CurrentEnd() const {
    double end = _minEnd;
    for (const auto& item : _items) {
        end = std::max(end, item.Start + item.Core->TotalLength());
    }
    return end;
}

bool SequenceCore::Contains(const TweenCore* core) const {
    for (const auto& item : _items) {
        if (item.Core.get() == core) {
            return true;
        }
        if (item.Core->IsSequence() && static_cast<const SequenceCore&>(*item.Core).Contains(core)) {
            return true;
        }
    }
    return false;
}

double SequenceCore::Timeline(int loop, double inner) const {
    if (Length <= 0) {
        return 0;
    }
    // In loop 1 of a 4 s yoyo, 1 s in puts the playhead at 3.
    double p = Loop == LoopType::Yoyo && loop % 2 == 1 ? Length - inner : inner;
    if (EaseKind != Ease::Linear) {
        // An eased sequence moves its playhead by the ease (overshoot held at the ends).
        p = std::clamp(Length * EasedProgress(static_cast<float>(p / Length)), 0.0, Length);
    }
    return p;
}

void SequenceCore::RenderLoop(int loop, double inner) {
    double p = Timeline(loop, inner);
    if (_lastLoop < 0 || loop == _lastLoop) {
        RenderItemsTo(p);
    } else if (loop > _lastLoop) {
        // Finish the loop we were in, then start the new one where the loop type says.
        RenderItemsTo(Timeline(_lastLoop, Length));
        if (IsDead() || Root().TargetDied) {
            return;
        }
        if (Loop == LoopType::Yoyo) {
            // A long step plays one turn in between; further loops skipped whole are not replayed.
            if (loop - _lastLoop >= 2) {
                RenderItemsTo(Timeline(_lastLoop + 1, Length));
            }
        } else {
            RewindItems();
        }
        RenderItemsTo(p);
    } else {
        // An earlier loop is not reached by playing in reverse: items are rewound and replayed
        // forward, so callbacks up to p are called again.
        RewindItems();
        RenderItemsTo(p);
    }
    _lastLoop = loop;
}

void SequenceCore::RenderBeforeStart() {
    RewindItems();
    _lastLoop = -1;
}

void SequenceCore::RenderItemsTo(double p) {
    // Equal counts as forward, so a callback at time 0 runs on the first render.
    bool forward = p >= _cursor;
    _cursor = p;
    TweenCore& root = Root();
    auto renderOne = [&](Item& item) {
        // Asked before each item, since a callback of the one before may have killed the sequence.
        if (root.IsDead() || root.TargetDied) {
            return false;
        }
        if (item.Core->TargetLost()) {
            root.TargetDied = true;
            return false;
        }
        item.Core->RenderAsItem(p - item.Start, forward);
        return true;
    };
    if (forward) {
        for (auto& item : _items) {
            if (!renderOne(item)) {
                return;
            }
        }
    } else {
        // Say one tween takes a value from 0 to 5 and the next from 5 to 9. Going back to 0, the
        // second restores 5 and then the first restores 0; in start order the value would be left
        // at 5.
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if (!renderOne(*it)) {
                return;
            }
        }
    }
}

void SequenceCore::RewindItems() {
    // Rendered before forgetting: LastPass is what tells RenderAsItem which items have moved and
    // need their start values back.
    RenderItemsTo(0);
    for (auto& item : _items) {
        item.Core->ForgetPasses();
    }
    _cursor = 0;
}

}  // namespace engine::detail
