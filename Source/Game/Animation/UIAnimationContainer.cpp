/*
 * Sends one open or close trigger to the listed animations and times the end of the transition
 * with a tween sequence that holds nothing but an interval. Trigger first finishes the sequence of
 * the previous transition, then starts the animations, and then either arms a new timer or, when
 * instant, ends the animations and runs the callback within the same call. The calls share
 * _transitionRoutine: IsTransitionRunning reports it and OnDestroy kills it.
 */
#include "Source/Game/Animation/UIAnimationContainer.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiMethods.h"
#include "Source/Game/Animation/UIAnimation.h"

namespace game {

ZK_REGISTER_COMPONENT(UIAnimationContainer);
ZK_UI_METHOD(UIAnimationContainer, TriggerOpen);
ZK_UI_METHOD(UIAnimationContainer, TriggerClose);

void UIAnimationContainer::Trigger(UITransitionTrigger trigger, bool instantly, std::function<void()> callback,
                                   std::optional<float> customDuration) {
    try {
        // The old transition is completed before any animation gets the new trigger, so its
        // callback sees the state it was waiting for.
        if (_transitionRoutine.IsActive()) {
            _transitionRoutine.Complete();
        }
        _transitionRoutine.Clear();
        if (_delayRoutine) {
            StopRoutine(_delayRoutine);
            _delayRoutine = {};
        }
        // The loop runs over a copy, so a change to Animations during HandleTrigger cannot
        // invalidate its iterators. References whose animation is gone are skipped.
        for (const auto& ref : std::vector<engine::Ref<UIAnimation>>(Animations)) {
            if (UIAnimation* animation = ref.Get()) {
                animation->HandleTrigger(trigger);
            }
        }
        if (!instantly) {
            float duration = customDuration.value_or(GetDuration(trigger));
            // The timer may end after the container is gone. The Ref then yields null, and the
            // caller's callback is skipped too.
            engine::Ref<UIAnimationContainer> self(this);
            _transitionRoutine = engine::Tweens::Sequence();
            _transitionRoutine.AppendInterval(duration).SetUpdate(true).SetTarget(this).OnComplete(
                [self, callback = std::move(callback)] {
                    UIAnimationContainer* container = self.Get();
                    if (!container) {
                        return;
                    }
                    // The timer normally ends after Trigger has returned, out of reach of its try
                    // block, so the callback needs its own.
                    try {
                        if (callback) {
                            callback();
                        }
                    } catch (...) {
                        container->LogPath();
                        throw;
                    }
                    container->_transitionRoutine.Clear();
                });
            return;
        }
        // A second pass: each animation has received the trigger before the first one is put at
        // its end.
        for (const auto& ref : std::vector<engine::Ref<UIAnimation>>(Animations)) {
            if (UIAnimation* animation = ref.Get()) {
                animation->EndInstantly();
            }
        }
        if (callback) {
            callback();
        }
    } catch (...) {
        LogPath();
        throw;
    }
}

void UIAnimationContainer::Reset() {
    // Emptied first, so a repeated Reset does not list an animation twice.
    Animations.clear();
    for (UIAnimation* animation : GetComponentsInChildren<UIAnimation>(true)) {
        Animations.emplace_back(animation);
    }
}

float UIAnimationContainer::GetDuration(UITransitionTrigger trigger) const {
    // Tells an empty list apart from animations that take no time, which give 0.
    if (Animations.empty()) {
        return -1;
    }
    float sum = 0;
    for (const auto& ref : Animations) {
        if (const UIAnimation* animation = ref.Get()) {
            // Durations of 0.3, -1 and 0.2 add up to 0.5.
            sum += std::max(animation->GetTriggerDuration(trigger), 0.0f);
        }
    }
    return sum;
}

std::string UIAnimationContainer::GetGameObjectPath() const {
    const engine::SceneObject& self = GetSceneObject();
    if (!self.GetParent()) {
        return "root";
    }
    std::string path = self.Name();
    // Stops before the topmost object, whose name is left out: for Panel in Popup in Canvas the
    // path is "Popup/Panel".
    for (const engine::SceneObject* o = self.GetParent(); o && o->GetParent(); o = o->GetParent()) {
        path = o->Name() + "/" + path;
    }
    return path;
}

void UIAnimationContainer::LogPath() const {
    engine::Log::Info("-->" + GetGameObjectPath() + "/" + GetSceneObject().Name(), this);
}

void UIAnimationContainer::OnDestroy() {
    _transitionRoutine.Kill();
}

void UIAnimationContainer::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Animations", Animations);
}

}  // namespace game
