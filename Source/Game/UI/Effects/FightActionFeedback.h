#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace game {

// A pooled floating text of a fight action, in its normal or critical colour. Its template's tween calls
// TweenEndCallback at its end. Nothing in the game calls it yet; it is complete and callable.
class FightActionFeedback : public AbstractBaseViewUI {
public:
    void Animate(const std::string& value, std::function<void()> callback, bool isCrit);
    void TweenEndCallback();

    void Fields(engine::FieldVisitor& visitor) override;

private:
    std::string _format = "{0}";
    engine::Ref<engine::TextLabel> _textValue;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _critColor = engine::Color::Red();
    std::function<void()> _tweenCallback;
};

}  // namespace game
