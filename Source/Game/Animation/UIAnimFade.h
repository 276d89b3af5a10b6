#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Source/Game/Animation/UIAnimData.h"
#include "Source/Game/Animation/UIAnimation.h"

namespace game {

// Fades transparency groups and graphics in on open (to the alpha each had when it was initialised) and out
// on close (to 0). With ZeroAlphaFromStart everything is transparent from initialisation until the first
// open. Missing data plays with the default timings.
class UIAnimFade : public UIAnimation {
public:
    engine::Ref<UIAnimFadeData> Data;
    bool ZeroAlphaFromStart = true;
    std::vector<engine::Ref<engine::CanvasGroup>> CanvasGroups;
    std::vector<engine::Ref<engine::Graphic>> Graphics;

    void VInit() override;
    void HandleTrigger(UITransitionTrigger trigger) override;
    void EndInstantly() override;
    float GetTriggerDuration(UITransitionTrigger trigger) const override;

    void Fields(engine::FieldVisitor& visitor) override;

private:
    const UIAnimFadeData& Timings();
    void Fade(bool in);

    std::string _dataPath;
    std::map<const engine::CanvasGroup*, float> _standardCanvasGroupAlphas;
    std::map<const engine::Graphic*, float> _standardImageAlphas;
};

}  // namespace game
