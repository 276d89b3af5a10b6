#pragma once

#include <string>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Animation/UIAnimData.h"
#include "Source/Game/Animation/UIAnimation.h"

namespace game {

// Moves an interface rectangle in from From to where it was authored on open, and out to To on close; each
// end point may be jittered by a random share of itself (a factor drawn between the x and y of the
// randomize factor). Without data it does nothing.
class UIAnimMove : public UIAnimation {
public:
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<UIAnimMoveData> Data;
    engine::Vector2 From;
    engine::Vector2 To;
    engine::Vector2 FromRandomizeFactor;
    engine::Vector2 ToRandomizeFactor;

    void VInit() override;
    // Authoring: also takes its own rectangle.
    void Reset() override;
    void HandleTrigger(UITransitionTrigger trigger) override;
    void EndInstantly() override;
    float GetTriggerDuration(UITransitionTrigger trigger) const override;

    engine::Vector2 DefaultAnchorPos() const { return _defaultAnchorPos; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    static engine::Vector2 Jitter(engine::Vector2 p, engine::Vector2 factor);

    std::string _dataPath;
    engine::Vector2 _defaultAnchorPos;
};

}  // namespace game
