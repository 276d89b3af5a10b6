/*
 * Builds tweens and sequences and drives them through one shared registry. Each factory packs its
 * settings into a core that joins the registry at once, and Update then walks the list in creation
 * order, rendering each running top-level core at its new position. Killing only marks a core;
 * Compact takes it off the list later, and holds back while Update is walking. KillCore and
 * CompleteCore call each other, with flags that keep them from going round in circles.
 */
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TweenCore.h"

namespace engine {

using detail::Seconds;
using detail::TweenCore;

namespace {

// Updating is true while Tweens::Update walks Active; it blocks a nested Update and keeps Compact
// from shifting the indices.
struct Registry {
    std::vector<std::shared_ptr<TweenCore>>
        Active;  // top level, in creation order; dead ones until compacted
    bool Updating = false;
};

Registry& State() {
    static Registry registry;
    return registry;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("Tweens", [] { Tweens::Reset(); });

// Drops killed cores and those that now have a Parent. During an update it does nothing, since
// erasing would move later cores onto indices already passed; Update calls it again once the walk
// is over.
void Compact() {
    auto& r = State();
    if (r.Updating) {
        return;
    }
    std::erase_if(r.Active, [](const std::shared_ptr<TweenCore>& c) { return c->Killed || c->Parent; });
}

// Common path of the factories that animate through a getter and a setter. Neither function is
// called here, only stored. If one is missing, an empty Tween is returned and nothing is
// registered. A null target leaves the core without one.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
           const Object* target) {
    if (!getter || !setter) {
        Log::Error("A tween needs both a getter and a setter; none was made");
        return {};
    }
    auto core = std::make_shared<detail::ValueCore<T>>();
    core->Getter = std::move(getter);
    core->Setter = std::move(setter);
    core->EndArg = end;
    core->Length = Seconds(duration);
    core->EaseKind = Tweens::DefaultEase;
    if (target) {
        core->Target = target->GetLiveness();
    }
    detail::Register(core);
    return Tween(core);
}

Tween MakeRotation(Transform& transform, bool local, bool byAngles, Vector3 angles, Quaternion rotation,
                   RotateMode mode, float duration) {
    auto core = std::make_shared<detail::RotationCore>();
    core->Subject = Ref<Transform>(&transform);
    core->Local = local;
    core->ByAngles = byAngles;
    core->EndAngles = angles;
    core->EndRotation = rotation;
    core->Mode = mode;
    core->Length = Seconds(duration);
    core->EaseKind = Tweens::DefaultEase;
    core->Target = transform.GetLiveness();
    detail::Register(core);
    return Tween(core);
}

// A throwing callback is logged and swallowed here, so the loops in Kill, KillAll and Update go on
// to the next core.
void CallKill(TweenCore& core) {
    if (!core.OnKill) {
        return;
    }
    try {
        core.OnKill();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in a tween's kill callback: {}", e.what()));
    } catch (...) {
        Log::Error("Exception in a tween's kill callback");
    }
}

}  // namespace

namespace detail {

void Register(const std::shared_ptr<TweenCore>& core) {
    State().Active.push_back(core);
}

// With complete, the tween first jumps to its end, unless a target is lost, and is then killed.
// Killed is set before OnKill runs, so a Tweens::Kill for the same target made from that callback
// skips this core instead of running OnKill twice.
void KillCore(TweenCore& core, bool complete) {
    if (core.IsDead()) {
        return;
    }
    if (complete && !core.AnyTargetLost()) {
        // Passing false leaves the kill to this function even when AutoKill is set.
        CompleteCore(core, false);
        if (core.Killed) {
            return;  // its own callbacks killed it
        }
    }
    core.Killed = true;
    CallKill(core);
}

void CompleteCore(TweenCore& core, bool autoKill) {
    if (core.IsDead()) {
        return;
    }
    if (core.AnyTargetLost()) {
        // KillCore with false does not come back here, so the two cannot loop.
        KillCore(core, false);
        return;
    }
    if (core.Forever()) {
        // Ends at the end of the loop it is in.
        core.Loops = core.CompletedLoops() + 1;
    }
    core.Render(core.TotalLength());
    if (autoKill) {
        AfterRender(core);
    } else if (core.TargetDied) {
        KillCore(core, false);
    }
}

// A dead target kills the tween whatever AutoKill says. A completed tween with AutoKill off stays
// in the registry, where Update skips it.
void AfterRender(TweenCore& core) {
    if (core.Killed) {
        return;
    }
    if (core.TargetDied) {
        KillCore(core, false);
    } else if (core.Completed && core.AutoKill) {
        KillCore(core, false);
    }
}

}  // namespace detail

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::To(float& value, float end, float duration) {
    float* slot = &value;
    return Make<float>([slot] { return *slot; }, [slot](float v) { *slot = v; }, end, duration, nullptr);
}

// The getter gives back the fixed start value, so nothing is read from the caller. A missing
// onValue is turned down by Make.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make<float>([from] { return from; }, std::move(onValue), to, duration, nullptr);
}

Tween Tweens::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                   float duration) {
    // Checked before wrapping, because the two lambdas below are never empty and would pass Make's
    // own check.
    if (!getter || !setter) {
        Log::Error("A tween needs both a getter and a setter; none was made");
        return {};
    }
    auto alphaGetter = [getter] { return getter().a; };
    auto alphaSetter = [getter, setter](float a) {
        // Reads the colour afresh on each write, so changes made to red, green or blue while the
        // fade runs are kept.
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Make<float>(alphaGetter, alphaSetter, alpha, duration, nullptr);
}

Tween Tweens::Move(Transform& transform, Vector3 end, float duration) {
    // Copied into both lambdas. The transform also goes to Make as the target, so Update can see
    // that it is gone before the lambdas are called.
    Ref<Transform> t(&transform);
    return Make<Vector3>([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration,
                         &transform);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    Ref<Transform> t(&transform);
    return Make<Vector3>([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
                         duration, &transform);
}

Tween Tweens::LocalMoveX(Transform& transform, float end, float duration) {
    Ref<Transform> t(&transform);
    return Make<float>([t] { return t->LocalPosition().x; },
                       [t](float x) {
                           // Takes y and z from the current position on each write, so a
                           // LocalMoveY on the same transform can run alongside: with x going to 5
                           // and y to 2, neither undoes the other.
                           Vector3 p = t->LocalPosition();
                           p.x = x;
                           t->SetLocalPosition(p);
                       },
                       end, duration, &transform);
}

Tween Tweens::LocalMoveY(Transform& transform, float end, float duration) {
    Ref<Transform> t(&transform);
    return Make<float>([t] { return t->LocalPosition().y; },
                       [t](float y) {
                           Vector3 p = t->LocalPosition();
                           p.y = y;
                           t->SetLocalPosition(p);
                       },
                       end, duration, &transform);
}

Tween Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    Ref<Transform> t(&transform);
    return Make<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end,
                         duration, &transform);
}

Tween Tweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween Tweens::Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return MakeRotation(transform, false, true, endEuler, {}, mode, duration);
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return MakeRotation(transform, true, true, endEuler, {}, mode, duration);
}

Tween Tweens::RotateQuaternion(Transform& transform, Quaternion end, float duration) {
    return MakeRotation(transform, false, false, {}, end, RotateMode::Fast, duration);
}

Tween Tweens::LocalRotateQuaternion(Transform& transform, Quaternion end, float duration) {
    return MakeRotation(transform, true, false, {}, end, RotateMode::Fast, duration);
}

Tween Tweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    Ref<RectTransform> r(&rect);
    return Make<Vector2>([r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); },
                         end, duration, &rect);
}

Tween Tweens::AnchorPos3D(RectTransform& rect, Vector3 end, float duration) {
    Ref<RectTransform> r(&rect);
    return Make<Vector3>([r] { return r->AnchoredPosition3D(); },
                         [r](Vector3 v) { r->SetAnchoredPosition3D(v); }, end, duration, &rect);
}

Tween Tweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    Ref<RectTransform> r(&rect);
    return Make<Vector2>([r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end,
                         duration, &rect);
}

// The type is written engine::Sequence because inside this class the plain name means this method.
engine::Sequence Tweens::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    core->EaseKind = Ease::Linear;  // the items carry their own eases
    detail::Register(core);
    return engine::Sequence(core);
}

// Walks top-level cores only; a nested tween is reached through its sequence, which is killed
// whole. A null target gives 0.
int Tweens::Kill(const Object* target, bool complete) {
    if (!target) {
        return 0;
    }
    const detail::Liveness* life = target->GetLiveness().get();
    auto& r = State();
    int killed = 0;
    // Indexed: callbacks may add tweens; those are not this call's business.
    size_t count = r.Active.size();
    // The second test covers a callback that shrinks the list, for example through Reset.
    for (size_t i = 0; i < count && i < r.Active.size(); ++i) {
        std::shared_ptr<TweenCore> core = r.Active[i];
        if (core->Killed || core->Parent || !core->HasTarget(life)) {
            continue;
        }
        detail::KillCore(*core, complete);
        ++killed;
    }
    Compact();
    return killed;
}

// Same walk as Kill without the target test; a tween added by a callback lies past count and
// survives.
int Tweens::KillAll(bool complete) {
    auto& r = State();
    int killed = 0;
    size_t count = r.Active.size();
    for (size_t i = 0; i < count && i < r.Active.size(); ++i) {
        std::shared_ptr<TweenCore> core = r.Active[i];
        if (core->Killed || core->Parent) {
            continue;
        }
        detail::KillCore(*core, complete);
        ++killed;
    }
    Compact();
    return killed;
}

// Besides the target only Killed and Parent are looked at, so a paused tween, or a completed one
// with AutoKill off, still counts.
bool Tweens::IsTweening(const Object* target) {
    if (!target) {
        return false;
    }
    const detail::Liveness* life = target->GetLiveness().get();
    return std::any_of(State().Active.begin(), State().Active.end(), [life](const auto& core) {
        return !core->Killed && !core->Parent && core->HasTarget(life);
    });
}

int Tweens::ActiveCount() {
    return static_cast<int>(std::count_if(State().Active.begin(), State().Active.end(),
                                          [](const auto& core) { return !core->Killed && !core->Parent; }));
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& r = State();
    if (r.Updating) {
        Log::Warning("Tweens::Update called from inside a tween callback; ignored");
        return;
    }
    r.Updating = true;
    double gameDelta = Seconds(deltaTime);
    double realDelta = Seconds(unscaledDeltaTime);
    // Tweens made during this update wait for the next one.
    size_t count = r.Active.size();
    for (size_t i = 0; i < count && i < r.Active.size(); ++i) {
        std::shared_ptr<TweenCore> core = r.Active[i];  // kept alive through its own callbacks
        if (core->Killed || core->Parent) {
            continue;
        }
        // The try sits inside the loop, so an exception ends only the tween that threw; the rest
        // still advance.
        try {
            // Comes before the paused test, so a paused tween is also killed once its target is
            // gone.
            if (core->AnyTargetLost()) {
                detail::KillCore(*core, false);
                continue;
            }
            if (core->Paused || core->Completed) {
                continue;
            }
            double delta = core->RealTime ? realDelta : gameDelta;
            // A tween not yet started is rendered even with a zero step, so at time scale 0 a new
            // one still gets its first render while a started one is skipped.
            if (delta <= 0 && core->Started) {
                continue;  // stands still (time scale 0)
            }
            core->Render(core->Position + delta);
            detail::AfterRender(*core);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Exception in a tween: {}", e.what()));
            detail::KillCore(*core, false);
        } catch (...) {
            Log::Error("Exception in a tween");
            detail::KillCore(*core, false);
        }
    }
    // Must be cleared before Compact, which returns at once while it is set.
    r.Updating = false;
    Compact();
}

void Tweens::Reset() {
    // Moved out first: freeing the tweens may run destructors of whatever their callbacks hold.
    auto dropped = std::move(State().Active);
    // A moved-from vector has no promised content, so it is emptied explicitly before any
    // destructor can run and look at it.
    State().Active.clear();
    dropped.clear();
}

}  // namespace engine
