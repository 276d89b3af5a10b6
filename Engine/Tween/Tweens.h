#pragma once

#include <functional>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

// The tween engine: makes tweens and drives them all once per frame, at the frame's tween step (after
// LateUpdate). A new tween is first advanced at the next update, in creation order. Main thread only.
//
// A tween made from a transform has that transform as its target; a tween made from a getter and setter has
// none until SetTarget is called. Give it one when the setter or a callback reaches into an object: the tween
// is then killed (OnKill runs, OnComplete does not) as soon as that object is destroyed, before it is
// touched.
class Tweens {
public:
    // Out-quad: an ease-out settles softly on the end value, which suits interface moves and time-scale
    // ramps, and quad is the mildest of them, so a tween without an ease never looks overdone.
    static constexpr Ease DefaultEase = Ease::OutQuad;

    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    // The float must outlive the tween (or the tween be given a target that owns it).
    static Tween To(float& value, float end, float duration);
    // A value from `from` to `to` handed to onValue on every update.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Only the alpha of a colour.
    static Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                      float duration);

    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    // Euler angles in degrees. A relative rotation always turns by the given angles (as Beyond360).
    static Tween Rotate(Transform& transform, Vector3 endEuler, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    // The shortest way; relative: the start rotation turned by `end`. (Named apart from the Euler forms so
    // that a braced {x, y, z} is never taken for a quaternion.)
    static Tween RotateQuaternion(Transform& transform, Quaternion end, float duration);
    static Tween LocalRotateQuaternion(Transform& transform, Quaternion end, float duration);
    static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
    static Tween AnchorPos3D(RectTransform& rect, Vector3 end, float duration);
    static Tween SizeDelta(RectTransform& rect, Vector2 end, float duration);

    static engine::Sequence Sequence();

    // Kills the tweens whose target is that object, and the sequences holding one; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // True while a tween (or a sequence holding one) with that target is active.
    static bool IsTweening(const Object* target);
    // Active tweens and sequences (those nested in a sequence not counted).
    static int ActiveCount();

    // Advances every tween: game-time ones by deltaTime, real-time ones by unscaledDeltaTime. The application
    // calls it once per frame; tests may call it by hand. A call from inside a tween callback is ignored.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Drops every tween without calling anything. For tests (registered with StaticReset).
    static void Reset();
};

}  // namespace engine
