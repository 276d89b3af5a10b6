/*
 * Holds what the animations share: one-time initialisation, listing in a container, and a single
 * sequence that is replaced on each start. Derived classes fill the sequence from StartSequence,
 * and their EndInstantly goes through CompleteSequence.
 */
#include "Source/Game/Animation/UIAnimation.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Game/Animation/UIAnimationContainer.h"

namespace game {

void UIAnimation::Init() {
    if (_initialized) {
        return;
    }
    // Set before VInit, so that a call to Init from within VInit does not run it again.
    _initialized = true;
    VInit();
}

void UIAnimation::Reset() {
    UIAnimationContainer* container = GetComponentInParent<UIAnimationContainer>(true);
    if (!container) {
        return;
    }
    auto& list = container->Animations;
    bool listed = std::any_of(list.begin(), list.end(), [this](const engine::Ref<UIAnimation>& a) { return a.Get() == this; });
    if (!listed) {
        list.emplace_back(this);
    }
}

float UIAnimation::GetTriggerDuration(UITransitionTrigger) const {
    return -1;
}

engine::Sequence& UIAnimation::StartSequence() {
    _seq.Kill();
    // The completion handler looks the animation up through a reference and checks it, instead of
    // relying on a captured this.
    engine::Ref<UIAnimation> self(this);
    _seq = engine::Tweens::Sequence();
    _seq.SetUpdate(true).SetTarget(this).OnComplete([self] {
        if (UIAnimation* animation = self.Get()) {
            animation->_seq.Clear();
        }
    });
    return _seq;
}

void UIAnimation::CompleteSequence() {
    if (_seq.IsActive()) {
        _seq.Complete();
    }
}

float UIAnimation::TriggerDuration(UITransitionTrigger trigger, const UIAnimTimings* timings) {
    if (!timings) {
        return -1;
    }
    switch (trigger) {
        case UITransitionTrigger::Open:
            return timings->DurationIn;
        case UITransitionTrigger::Close:
            return timings->DurationOut;
    }
    return -1;
}

void UIAnimation::ReportMissingData(const std::string& path) {
    // LoadData checks this flag, so after one failure this component neither tries again nor
    // repeats the warning, even if its path changes.
    _dataMissing = true;
    engine::Log::Warning(fmt::format("{} on '{}': its data '{}' is missing",
                                     GetTypeName(), GetSceneObject().Name(), path),
                         this);
}

}  // namespace game
