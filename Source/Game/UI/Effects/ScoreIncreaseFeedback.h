#pragma once

#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace game {

// A floating score text (pooled, "Prefabs/UI/ScoreIncreaseFeedback"). Its template's own tween calls
// TweenEndCallback at its end, which sends it back to its pool.
class ScoreIncreaseFeedback : public AbstractBaseViewUI {
public:
    // The label shows the format with the value in place of {0}.
    void SetValue(const std::string& value);
    void TweenEndCallback();

    void Fields(engine::FieldVisitor& visitor) override;

private:
    std::string _format = "{0}";
    engine::Ref<engine::TextLabel> _textValue;
};

}  // namespace game
