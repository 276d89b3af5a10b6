/*
 * Tweens the target's local scale to the end value of the trigger, setting out from the scale it
 * has at that moment. ScaleFromStart is applied only in VInit, so a later open continues from
 * where the last close left the node. With the default values, opening grows it from 1 to 1.25 in
 * 0.25 s and closing brings it back to 1.
 */
#include "Source/Game/Animation/UIAnimScale.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"

namespace game {

ZK_REGISTER_COMPONENT(UIAnimScale);

const UIAnimScaleData& UIAnimScale::Timings() {
    static const UIAnimScaleData defaults;
    const UIAnimScaleData* data = LoadData(Data, _dataPath);
    return data ? *data : defaults;
}

void UIAnimScale::VInit() {
    if (engine::Transform* target = Target.Get()) {
        target->SetLocalScale(ScaleFromStart);
    }
}

void UIAnimScale::HandleTrigger(UITransitionTrigger trigger) {
    KillSequence();
    engine::Transform* target = Target.Get();
    // Checked after the kill, so an unrelated trigger still stops the running scale.
    if (!target || (trigger != UITransitionTrigger::Open && trigger != UITransitionTrigger::Close)) {
        return;
    }
    const UIAnimScaleData& data = Timings();
    bool open = trigger == UITransitionTrigger::Open;
    engine::Tween scale = engine::Tweens::Scale(*target, open ? data.ScaleIn : data.ScaleOut,
                                                open ? data.DurationIn : data.DurationOut)
                              .SetEase(open ? data.CurveIn : data.CurveOut);
    StartSequence().Append(scale);
}

void UIAnimScale::EndInstantly() {
    CompleteSequence();
}

float UIAnimScale::GetTriggerDuration(UITransitionTrigger trigger) const {
    // Timings may load the asset and store it, hence the cast in a const method.
    return TriggerDuration(trigger, &const_cast<UIAnimScale*>(this)->Timings());
}

void UIAnimScale::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Target", Target);
    visitor.Field("Data", _dataPath);
    visitor.Field("ScaleFromStart", ScaleFromStart);
}

}  // namespace game
