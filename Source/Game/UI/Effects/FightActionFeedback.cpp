/*
 * Fills a pooled fight text, holds the caller's callback until the template's tween ends, then
 * runs it and gives the view back to its pool.
 */
#include "Source/Game/UI/Effects/FightActionFeedback.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/UI/UiMethods.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/UI/UiFormat.h"

namespace game {

ZK_REGISTER_COMPONENT(FightActionFeedback);
ZK_UI_METHOD(FightActionFeedback, TweenEndCallback);

void FightActionFeedback::Animate(const std::string& value, std::function<void()> callback, bool isCrit) {
    if (engine::TextLabel* text = _textValue.Get()) {
        text->SetText(UiFormat::Apply(_format, value));
        // The text's face colour holds 8 bits a channel.
        text->SetColor(engine::Color32::FromColor(isCrit ? _critColor : _defaultColor).ToColor());
    }
    // Kept even when no label is assigned. Each call replaces the stored callback, so an earlier
    // one that has not run yet is dropped.
    _tweenCallback = std::move(callback);
}

void FightActionFeedback::TweenEndCallback() {
    if (_tweenCallback) {
        // Runs before the release, while the view is still in use.
        _tweenCallback();
    }
    ViewGenerator::ReleaseItemView(this);
}

void FightActionFeedback::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_format", _format);
    visitor.Field("_textValue", _textValue);
    visitor.Field("_defaultColor", _defaultColor);
    visitor.Field("_critColor", _critColor);
}

}  // namespace game
