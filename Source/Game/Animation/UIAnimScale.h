#pragma once

#include <string>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Animation/UIAnimData.h"
#include "Source/Game/Animation/UIAnimation.h"

namespace game {

// Scales a node to the data's ScaleIn on open and ScaleOut on close, from ScaleFromStart set at
// initialisation. Missing data plays with the default timings and scales.
class UIAnimScale : public UIAnimation {
public:
    engine::Ref<engine::Transform> Target;
    engine::Ref<UIAnimScaleData> Data;
    engine::Vector3 ScaleFromStart{1, 1, 1};

    void VInit() override;
    void HandleTrigger(UITransitionTrigger trigger) override;
    void EndInstantly() override;
    float GetTriggerDuration(UITransitionTrigger trigger) const override;

    void Fields(engine::FieldVisitor& visitor) override;

private:
    const UIAnimScaleData& Timings();

    std::string _dataPath;
};

}  // namespace game
