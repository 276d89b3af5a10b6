/*
 * Turns calls on a handle into changes to a core that the handle does not own. Each call here
 * locks the weak pointer for its own duration. Settings go through Live and so also reach tweens
 * inside a sequence, while the playback controls go through Controllable, which turns those away.
 * Setters only store values for the core to read later; Rewind calls Render itself, and Restart
 * builds on it.
 */
#include "Engine/Tween/Tween.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TweenCore.h"

namespace engine {

template <class Self>
std::shared_ptr<detail::TweenCore> TweenControl<Self>::Live() const {
    auto core = _core.lock();
    // IsDead also looks at the sequences around the tween, so a nested tween stops being live when
    // its sequence is killed, even while its own core still exists.
    return core && !core->IsDead() ? core : nullptr;
}

template <class Self>
std::shared_ptr<detail::TweenCore> TweenControl<Self>::Controllable(const char* operation) const {
    auto core = Live();
    if (core && core->Parent) {
        Log::Warning(
            fmt::format("{} on a tween inside a sequence does nothing; control the sequence", operation));
        return nullptr;
    }
    return core;
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease) {
    if (auto core = Live()) {
        core->EaseKind = ease;
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetEase(SampledCurve curve) {
    // Both fields are needed: EasedProgress reads Curve only while the kind is Ease::Curve and the
    // curve has samples.
    if (auto core = Live()) {
        core->EaseKind = Ease::Curve;
        core->Curve = std::move(curve);
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    // Items already placed in a sequence do not move for this: giving an appended 1 s tween a
    // delay of 1 s makes the next append start at 2, but one appended before the change stays at
    // 1.
    if (auto core = Live()) {
        core->Delay = detail::Seconds(seconds);
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int loops, LoopType type) {
    if (auto core = Live()) {
        // 0 is stored as it is; EffectiveLoops() reads it as 1.
        core->Loops = loops < 0 ? -1 : loops;
        core->Loop = type;
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
    if (auto core = Live()) {
        core->Relative = relative;
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(bool realTime) {
    if (auto core = Live()) {
        core->RealTime = realTime;
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(const Object* target) {
    if (auto core = Live()) {
        if (target) {
            // Keeps the object's liveness record rather than a pointer to the object, so
            // TargetLost can still ask after the object is gone.
            core->Target = target->GetLiveness();
        } else {
            core->Target.reset();
        }
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetAutoKill(bool autoKill) {
    if (auto core = Live()) {
        core->AutoKill = autoKill;
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::OnStart(std::function<void()> callback) {
    if (auto core = Live()) {
        core->OnStart = std::move(callback);
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::OnUpdate(std::function<void()> callback) {
    if (auto core = Live()) {
        core->OnUpdate = std::move(callback);
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> callback) {
    if (auto core = Live()) {
        core->OnComplete = std::move(callback);
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::OnKill(std::function<void()> callback) {
    if (auto core = Live()) {
        core->OnKill = std::move(callback);
    }
    return Me();
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    if (auto core = Controllable("Kill")) {
        detail::KillCore(*core, complete);
    }
}

template <class Self>
void TweenControl<Self>::Complete() {
    if (auto core = Controllable("Complete")) {
        detail::CompleteCore(*core, true);
    }
}

template <class Self>
void TweenControl<Self>::Pause() {
    if (auto core = Controllable("Pause")) {
        core->Paused = true;
    }
}

template <class Self>
void TweenControl<Self>::Play() {
    if (auto core = Controllable("Play")) {
        core->Paused = false;
    }
}

template <class Self>
void TweenControl<Self>::Restart() {
    if (auto core = Controllable("Restart")) {
        // Rewind pauses the tween, so the flag is cleared after it. If Rewind kills the tween
        // instead, the local pointer still holds the core for this write.
        Rewind();
        core->Paused = false;
    }
}

template <class Self>
void TweenControl<Self>::Rewind() {
    auto core = Controllable("Rewind");
    if (!core) {
        return;
    }
    core->Paused = true;
    // Checked before rendering, because Render(0) would write to the targets.
    if (core->AnyTargetLost()) {
        detail::KillCore(*core, false);
        return;
    }
    // A tween that has not started has written nothing to take back, and one of zero total length
    // would render its end value and could complete again. Started stays set, so a replay reuses
    // the start values first read and does not call OnStart again.
    if (core->Started && core->TotalLength() > 0) {
        core->Render(0);
        if (core->TargetDied) {
            detail::KillCore(*core, false);
            return;
        }
    }
    // Needed also when the render above was skipped. ForgetPasses lets a sequence's callbacks run
    // again on the next pass.
    core->Position = 0;
    core->Completed = false;
    core->ForgetPasses();
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    auto core = Live();
    if (!core) {
        return false;
    }
    const auto& root = core->Root();
    return !root.Paused && !root.Completed && !core->Completed;
}

template <class Self>
bool TweenControl<Self>::IsComplete() const {
    auto core = Live();
    return core && core->Completed;
}

template <class Self>
bool TweenControl<Self>::IsNested() const {
    auto core = Live();
    return core && core->Parent;
}

template <class Self>
float TweenControl<Self>::Duration(bool includeLoops) const {
    auto core = Live();
    if (!core) {
        return 0;
    }
    if (includeLoops && core->Forever()) {
        return -1;
    }
    // Before the start, Length can lag behind the items: a 1 s tween given 3 loops after it was
    // appended leaves Length at 1, while CurrentEnd() gives 3.
    double length = core->IsSequence() && !core->Started
                        ? static_cast<const detail::SequenceCore&>(*core).CurrentEnd()
                        : core->Length;
    return static_cast<float>(includeLoops ? length * core->EffectiveLoops() : length);
}

template <class Self>
float TweenControl<Self>::Elapsed() const {
    auto core = Live();
    return core ? static_cast<float>(core->Position) : 0.0f;
}

template <class Self>
int TweenControl<Self>::CompletedLoops() const {
    auto core = Live();
    return core ? core->CompletedLoops() : 0;
}

// The member bodies are in this file and the headers declare these instantiations extern, so
// another handle type needs its own line here to link.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

}  // namespace engine
