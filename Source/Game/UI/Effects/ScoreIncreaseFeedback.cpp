/*
 * Shows a formatted score and returns the view to its pool when its tween reports the end.
 */
#include "Source/Game/UI/Effects/ScoreIncreaseFeedback.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/UI/UiMethods.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/UI/UiFormat.h"

namespace game {

ZK_REGISTER_COMPONENT(ScoreIncreaseFeedback);
// The template's tween reaches the method by this name, so renaming it means changing the template
// too.
ZK_UI_METHOD(ScoreIncreaseFeedback, TweenEndCallback);

void ScoreIncreaseFeedback::SetValue(const std::string& value) {
    if (engine::TextLabel* text = _textValue.Get()) {
        text->SetText(UiFormat::Apply(_format, value));
    }
}

void ScoreIncreaseFeedback::TweenEndCallback() {
    ViewGenerator::ReleaseItemView(this);
}

void ScoreIncreaseFeedback::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_format", _format);
    visitor.Field("_textValue", _textValue);
}

}  // namespace game
