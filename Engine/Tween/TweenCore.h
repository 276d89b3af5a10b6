#pragma once

// The tween engine's inner workings, shared by the handles, the sequences and the factories. Not for game
// code.

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/SampledCurve.h"
#include "Engine/Tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class SequenceCore;

// A time given by the caller, in seconds: negative or not finite counts as 0.
inline double Seconds(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

// One tween's settings, state and timeline. Its own time t runs from 0 to Delay + Duration * loops; Render(t)
// puts it there: reading the start values when t first passes the delay, writing the value, calling back.
class TweenCore {
public:
    static constexpr double Never = -std::numeric_limits<double>::infinity();

    virtual ~TweenCore() = default;

    // Settings.
    Ease EaseKind = Ease::OutQuad;
    std::optional<SampledCurve> Curve;
    double Delay = 0;
    double Length = 0;  // one loop, seconds
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    bool Relative = false;
    bool RealTime = false;
    bool AutoKill = true;
    std::shared_ptr<Liveness> Target;

    std::function<void()> OnStart;
    std::function<void()> OnUpdate;
    std::function<void()> OnComplete;
    std::function<void()> OnKill;

    // State.
    bool Started = false;
    bool Completed = false;
    bool Killed = false;
    bool Paused = false;
    bool TargetDied = false;         // found dead while rendering; the root is killed after the render
    SequenceCore* Parent = nullptr;  // set while nested in a sequence
    double Position = 0;             // last rendered time
    double LastPass = Never;         // as an item of a sequence: last time rendered, -1 before its start

    virtual bool IsSequence() const { return false; }

    TweenCore& Root();
    const TweenCore& Root() const;
    // Killed, or inside a killed sequence.
    bool IsDead() const;
    bool Forever() const { return Loops < 0 && Parent == nullptr && Length > 0; }
    int EffectiveLoops() const { return Loops <= 0 || Length <= 0 ? 1 : Loops; }
    // Delay and every loop; infinite when it loops forever.
    double TotalLength() const;
    int CompletedLoops() const;

    // Its own target (or, for a sequence, any item's) is gone.
    virtual bool AnyTargetLost() const { return TargetLost(); }
    bool TargetLost() const { return Target && Target->object == nullptr; }
    virtual bool HasTarget(const Liveness* target) const { return Target && Target.get() == target; }

    // Renders at time t (clamped to the timeline) and calls back.
    void Render(double t);
    // As an item of a sequence: renders at time t of its own timeline (negative: not yet reached).
    void RenderAsItem(double t, bool forward);
    // Forgets which items a sequence has passed, so that callbacks run again on the next pass.
    virtual void ForgetPasses() { LastPass = Never; }
    // The eased progress of a loop position in [0, 1].
    float EasedProgress(float progress) const;

protected:
    // Reads the start values (first time the tween starts).
    virtual void ReadStart() = 0;
    // Writes the value for loop `loop` at `inner` seconds into it (inner in [0, Length]).
    virtual void RenderLoop(int loop, double inner) = 0;
    // Before the delay again after having started (going back): start values.
    virtual void RenderBeforeStart() { RenderLoop(0, 0); }
    // A setter is about to run: false (and the root marked) when the target has died.
    bool CheckTarget();
};

// Progress of a loop with the loop type applied: direction of yoyo loops, whole loops done for incremental.
struct LoopProgress {
    float Eased = 0;
    float Base = 0;
};
LoopProgress ProgressOf(const TweenCore& core, int loop, double inner);

// A tween of one value through a getter and a setter.
template <class T>
class ValueCore final : public TweenCore {
public:
    std::function<T()> Getter;
    std::function<void(T)> Setter;
    T EndArg{};
    T Start{};
    T End{};

protected:
    void ReadStart() override {
        Start = Getter();
        End = Relative ? Add(Start, EndArg) : EndArg;
    }
    void RenderLoop(int loop, double inner) override {
        LoopProgress p = ProgressOf(*this, loop, inner);
        if (CheckTarget()) {
            Setter(Lerp(Start, End, p.Base + p.Eased));
        }
    }

private:
    static T Add(const T& a, const T& b) { return a + b; }
    static T Lerp(const T& a, const T& b, float s) {
        if constexpr (std::is_same_v<T, float>) {
            return Mathf::LerpUnclamped(a, b, s);
        } else {
            return T::LerpUnclamped(a, b, s);
        }
    }
};

// A rotation of a transform, world or local: the shortest way between two rotations, or the Euler angles
// themselves (Beyond360, and every relative Euler rotation).
class RotationCore final : public TweenCore {
public:
    Ref<Transform> Subject;
    bool Local = false;
    bool ByAngles = false;  // EndAngles given (else EndRotation)
    RotateMode Mode = RotateMode::Fast;
    Vector3 EndAngles;
    Quaternion EndRotation;

protected:
    void ReadStart() override;
    void RenderLoop(int loop, double inner) override;

private:
    Quaternion Read() const;
    void Write(Quaternion q);

    bool _eulerPath = false;
    Vector3 _startAngles;
    Vector3 _angleChange;
    Quaternion _start;
    float _turnDegrees = 0;
    Vector3 _turnAxis{0, 0, 1};
};

// A call at one point of a sequence's timeline.
class CallbackCore final : public TweenCore {
public:
    std::function<void()> Call;

protected:
    void ReadStart() override {}
    void RenderLoop(int, double) override;
    void RenderBeforeStart() override {}
};

// Items laid out on a timeline and played as one tween.
class SequenceCore final : public TweenCore {
public:
    struct Item {
        double Start = 0;
        std::shared_ptr<TweenCore> Core;
    };

    bool IsSequence() const override { return true; }
    bool AnyTargetLost() const override;
    bool HasTarget(const Liveness* target) const override;
    void ForgetPasses() override;

    // Adds an item at a time on the timeline (kept in start order, stable).
    void Add(double start, std::shared_ptr<TweenCore> item, bool tracksJoin);
    void AddInterval(double seconds);
    void Prepend(double seconds);
    // The end of everything added so far.
    double CurrentEnd() const;
    double JoinPoint() const { return _joinPoint; }
    bool Contains(const TweenCore* core) const;

protected:
    void ReadStart() override { Length = CurrentEnd(); }
    void RenderLoop(int loop, double inner) override;
    void RenderBeforeStart() override;

private:
    // Moves the playhead of one loop to p, rendering the items on the way, in start order going forward
    // and in reverse going back.
    void RenderItemsTo(double p);
    // Back to the start of the timeline, as if never played.
    void RewindItems();
    double Timeline(int loop, double inner) const;

    std::vector<Item> _items;
    double _minEnd = 0;
    double _joinPoint = 0;
    int _lastLoop = -1;
    double _cursor = 0;
};

// Adds a new top-level tween to the engine.
void Register(const std::shared_ptr<TweenCore>& core);
// Kills a top-level tween (at its end value when complete), then calls OnKill. Nothing when already dead.
void KillCore(TweenCore& core, bool complete);
// Jumps a top-level tween to its end; autoKill honours the tween's auto-kill setting.
void CompleteCore(TweenCore& core, bool autoKill);
// After a render: kills a tween that lost its target, and a completed one that auto-kills.
void AfterRender(TweenCore& core);

}  // namespace engine::detail
