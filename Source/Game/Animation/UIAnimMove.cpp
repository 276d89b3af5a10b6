/*
 * Moves a rectangle by tweening its anchored position. VInit remembers the position that opening
 * returns to, so it has to run while the rectangle still stands where it was authored. Each
 * trigger kills the running move before it checks whether a new one can be played.
 */
#include "Source/Game/Animation/UIAnimMove.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"

namespace game {

ZK_REGISTER_COMPONENT(UIAnimMove);

void UIAnimMove::VInit() {
    if (engine::RectTransform* rect = RectTransform.Get()) {
        _defaultAnchorPos = rect->AnchoredPosition();
    }
}

void UIAnimMove::Reset() {
    UIAnimation::Reset();
    RectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

// The factor holds the lower and upper bound of one random share, not a share per axis. With p =
// (100, -40) and a draw of 0.05 the result is (105, -42); a zero coordinate stays zero.
engine::Vector2 UIAnimMove::Jitter(engine::Vector2 p, engine::Vector2 factor) {
    if (factor == engine::Vector2{}) {
        return p;
    }
    float r = engine::Random::Range(factor.x, factor.y);
    return p + p * r;
}

void UIAnimMove::HandleTrigger(UITransitionTrigger trigger) {
    KillSequence();
    const UIAnimMoveData* data = LoadData(Data, _dataPath);
    engine::RectTransform* rect = RectTransform.Get();
    if (!data || !rect) {
        return;
    }
    engine::Tween move;
    if (trigger == UITransitionTrigger::Open) {
        // Opening jumps to From first, even if a close was interrupted halfway, while closing sets
        // out from wherever the rectangle is.
        rect->SetAnchoredPosition(Jitter(From, FromRandomizeFactor));
        move = engine::Tweens::AnchorPos(*rect, _defaultAnchorPos, data->DurationIn).SetEase(data->CurveIn);
    } else if (trigger == UITransitionTrigger::Close) {
        move = engine::Tweens::AnchorPos(*rect, Jitter(To, ToRandomizeFactor), data->DurationOut).SetEase(data->CurveOut);
    } else {
        return;
    }
    StartSequence().Append(move);
}

void UIAnimMove::EndInstantly() {
    CompleteSequence();
}

float UIAnimMove::GetTriggerDuration(UITransitionTrigger trigger) const {
    auto* self = const_cast<UIAnimMove*>(this);
    // Without data this gives -1, in line with HandleTrigger, which then plays nothing.
    return TriggerDuration(trigger, self->LoadData(self->Data, _dataPath));
}

void UIAnimMove::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("RectTransform", RectTransform);
    visitor.Field("Data", _dataPath);
    visitor.Field("From", From);
    visitor.Field("To", To);
    visitor.Field("FromRandomizeFactor", FromRandomizeFactor);
    visitor.Field("ToRandomizeFactor", ToRandomizeFactor);
}

}  // namespace game
