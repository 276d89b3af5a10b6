#pragma once

#include <functional>
#include <memory>

#include "Engine/Tween/Ease.h"
#include "Engine/Tween/SampledCurve.h"

namespace engine {

class Object;
class Sequence;

namespace detail {
class TweenCore;
}

// How a tween with more than one loop plays its later loops.
enum class LoopType {
    Restart,     // every loop runs from the start value to the end value
    Yoyo,        // every other loop runs back from the end value to the start value
    Incremental  // every loop continues from where the last one ended, by the same change
};

// How a rotation tween given in Euler angles turns.
enum class RotateMode {
    Fast,      // the shortest way to the end rotation (never more than 180 degrees)
    Beyond360  // the angles themselves are tweened, so 360 degrees is a full turn
};

// The settings and controls shared by tween and sequence handles. A handle is a weak reference: once its
// tween is gone (completed, killed, its target destroyed) every call does nothing and the queries read false
// or 0. Settings take effect from the tween's next update; set them before it starts (they are read when it
// starts).
template <class Self>
class TweenControl {
public:
    // The default is Tweens::DefaultEase.
    Self& SetEase(Ease ease);
    // Eases by a sampled curve (progress 0..1 in, eased progress out).
    Self& SetEase(SampledCurve curve);
    // Seconds before the first loop starts; not repeated between loops.
    Self& SetDelay(float seconds);
    // loops: how many times to play; -1 plays forever, 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes start + the given value (read when the tween starts).
    Self& SetRelative(bool relative = true);
    // True: runs on real (unscaled) time and keeps playing while the time scale is 0. False: game time.
    Self& SetUpdate(bool realTime);
    // The object the tween animates: Tweens::Kill(target) finds it, and it is killed when the object dies.
    Self& SetTarget(const Object* target);
    // False keeps the tween after it completes (to be restarted); it is then only removed by a kill or by the
    // death of its target.
    Self& SetAutoKill(bool autoKill);

    // When the tween starts (after its delay), before its first value.
    Self& OnStart(std::function<void()> callback);
    // After every value written.
    Self& OnUpdate(std::function<void()> callback);
    // When the last loop ends (not for a kill without completing).
    Self& OnComplete(std::function<void()> callback);
    // When the tween leaves the engine for any reason: after it completes, on a kill, when its target dies.
    Self& OnKill(std::function<void()> callback);

    // Stops the tween where it stands (complete = false) or at its end value (complete = true, which also
    // calls OnComplete), then OnKill.
    void Kill(bool complete = false);
    // Jumps to the end value and calls OnComplete (then OnKill, unless auto-kill is off). A tween that loops
    // forever ends at the end of its current loop.
    void Complete();
    void Pause();
    void Play();
    // Back to the start value (before its delay) and playing.
    void Restart();
    // Back to the start value (before its delay) and paused.
    void Rewind();

    // Not yet completed-and-removed, killed or lost with its target.
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Part of a sequence: controlled by the sequence (Kill, Complete, Pause... on it do nothing).
    bool IsNested() const;
    // Seconds of play without the delay, all loops counted when includeLoops; -1 when it loops forever.
    float Duration(bool includeLoops = true) const;
    // Seconds played so far, the delay included.
    float Elapsed() const;
    int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }
    // Forgets the tween (does not kill it).
    void Clear() { _core.reset(); }

    template <class Other>
    bool operator==(const TweenControl<Other>& other) const {
        return !_core.owner_before(other._core) && !other._core.owner_before(_core);
    }

protected:
    template <class Other>
    friend class TweenControl;
    friend class Sequence;
    friend class Tweens;

    TweenControl() = default;
    explicit TweenControl(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    Self& Me() { return static_cast<Self&>(*this); }
    // The core when it is still in play, or nullptr.
    std::shared_ptr<detail::TweenCore> Live() const;
    // As Live, but also nullptr (with a warning) for a tween inside a sequence.
    std::shared_ptr<detail::TweenCore> Controllable(const char* operation) const;

    std::weak_ptr<detail::TweenCore> _core;
};

// Handle of one tween (or of a sequence, seen as a tween).
class Tween final : public TweenControl<Tween> {
public:
    Tween() = default;
    // Made by the engine's factories.
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenControl(std::move(core)) {}
};

extern template class TweenControl<Tween>;

}  // namespace engine
