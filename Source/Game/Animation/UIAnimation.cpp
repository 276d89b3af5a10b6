#include "Source/Game/Animation/UIAnimation.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Animation/UIAnimationContainer.h"

namespace game {

void UIAnimation::Init() {
    if (_initialized) {
        return;
    }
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

void UIAnimation::ReportMissingData(const std::string& path) {
    _dataMissing = true;
    engine::Log::Warning(fmt::format("{} on '{}': its data '{}' is missing",
                                     GetTypeName(), GetSceneObject().Name(), path),
                         this);
}

}  // namespace game
