/*
 * Times a pooled effect's return to its pool and relays its animation event to the end callback.
 */
#include "Source/Game/Levels/SimpleEffect.h"

#include "Engine/Animation/AnimationEvents.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Core/Extensions/CoroutineExtensions.h"
#include "Source/Core/Pools/ViewGenerator.h"

namespace game {

ZK_REGISTER_COMPONENT(SimpleEffect);
ZK_ANIMATION_EVENT(SimpleEffect, AnimationEvent);

void SimpleEffect::SwitchOn() {
    AbstractBaseView::SwitchOn();
    // A timer left from an earlier use would otherwise release the view too early in this one.
    StopRoutine(_releaseRoutine);
    _releaseRoutine =
        CoroutineExtensions::After(this, Duration, [this] { ViewGenerator::ReleaseItemView(this); });
}

void SimpleEffect::AnimationEvent() {
    if (_endCallback) {
        // The copy keeps the running function alive even if it sets a new end callback.
        Callback callback = _endCallback;
        callback();
    }
}

void SimpleEffect::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Duration", Duration);
}

}  // namespace game
