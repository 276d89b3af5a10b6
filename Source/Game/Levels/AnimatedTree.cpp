/*
 * Runs an endless routine while the component is enabled: wait a random time, start either a
 * shrink or a sway tween, then pause before the next round. Animate only starts the tweens and
 * does not wait on them directly; its second pause is what spaces them apart.
 */
#include "Source/Game/Levels/AnimatedTree.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace game {

ZK_REGISTER_COMPONENT(AnimatedTree);

engine::Transform* AnimatedTree::Target() const {
    engine::Transform* node = _transform.Get();
    return node ? node : &GetTransform();
}

void AnimatedTree::OnEnable() {
    // Stopping the stored routine first keeps a single loop running per tree.
    StopRoutine(_animationCoroutine);
    _animationCoroutine = StartRoutine(Animate());
}

void AnimatedTree::OnDisable() {
    StopRoutine(_animationCoroutine);
}

// With the default fields, a round waits 0 to 5 seconds, starts one of the two animations at about
// even odds, then pauses 1 * 6 * 2 = 12 seconds.
engine::Routine AnimatedTree::Animate() {
    while (true) {
        co_await engine::WaitForSeconds{engine::Random::Range(0.0f, _maxDelay)};
        if (engine::Random::Value() > 0.5f) {
            Shrink(Loops);
        } else {
            Sway(Loops);
        }
        co_await engine::WaitForSeconds{_tweenDuration * Loops * 2};
    }
}

void AnimatedTree::Shrink(int loops) {
    engine::Transform* node = Target();
    // Starts from full size, even if an earlier tween left the scale partway.
    node->SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(*node, _shrinkScale, _tweenDuration)
        .SetEase(_tweenEase)
        .SetLoops(loops, engine::LoopType::Yoyo)
        .SetTarget(node);
}

// The closing rotation to zero brings the tree upright from whichever side the yoyo part ends on.
// With loops at 6, that middle part gets 5 loops.
void AnimatedTree::Sway(int loops) {
    engine::Transform* node = Target();
    engine::Tweens::Sequence()
        .Append(
            engine::Tweens::LocalRotate(*node, _swingRotation * -1.0f, _tweenDuration).SetEase(_tweenEase))
        .Append(engine::Tweens::LocalRotate(*node, _swingRotation, _tweenDuration)
                    .SetEase(_tweenEase)
                    .SetLoops(loops - 1, engine::LoopType::Yoyo))
        .Append(
            engine::Tweens::LocalRotate(*node, engine::Vector3::Zero(), _tweenDuration).SetEase(_tweenEase))
        .SetTarget(node);
}

void AnimatedTree::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_transform", _transform);
    visitor.Field("_shrinkScale", _shrinkScale);
    visitor.Field("_swingRotation", _swingRotation);
    visitor.Field("_tweenEase", _tweenEase);
    visitor.Field("_tweenDuration", _tweenDuration);
    visitor.Field("_maxDelay", _maxDelay);
}

}  // namespace game
