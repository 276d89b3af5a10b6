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

engine::Vector2 UIAnimMove::Jitter(engine::Vector2 p, engine::Vector2 factor) {
    if (factor == engine::Vector2{}) {
        return p;
    }
    float r = engine::Random::Range(factor.x, factor.y);
    return p + p * r;
}

void UIAnimMove::HandleTrigger(UITransitionTrigger trigger) {
    _seq.Kill();
    const UIAnimMoveData* data = LoadData(Data, _dataPath);
    engine::RectTransform* rect = RectTransform.Get();
    if (!data || !rect) {
        return;
    }
    engine::Tween move;
    if (trigger == UITransitionTrigger::Open) {
        rect->SetAnchoredPosition(Jitter(From, FromRandomizeFactor));
        move = engine::Tweens::AnchorPos(*rect, _defaultAnchorPos, data->DurationIn).SetEase(data->CurveIn);
    } else if (trigger == UITransitionTrigger::Close) {
        move = engine::Tweens::AnchorPos(*rect, Jitter(To, ToRandomizeFactor), data->DurationOut).SetEase(data->CurveOut);
    } else {
        return;
    }
    engine::Ref<UIAnimMove> self(this);
    _seq = engine::Tweens::Sequence();
    _seq.Append(move).SetUpdate(true).SetTarget(this).OnComplete([self] {
        if (UIAnimMove* m = self.Get()) {
            m->_seq.Clear();
        }
    });
}

void UIAnimMove::EndInstantly() {
    if (_seq.IsActive()) {
        _seq.Complete();
    }
}

float UIAnimMove::GetTriggerDuration(UITransitionTrigger trigger) const {
    const UIAnimMoveData* data = const_cast<UIAnimMove*>(this)->LoadData(const_cast<UIAnimMove*>(this)->Data, _dataPath);
    if (!data) {
        return -1;
    }
    switch (trigger) {
        case UITransitionTrigger::Open:
            return data->DurationIn;
        case UITransitionTrigger::Close:
            return data->DurationOut;
    }
    return -1;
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
