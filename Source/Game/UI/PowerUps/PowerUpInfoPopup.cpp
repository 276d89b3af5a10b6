/*
 * Shows a description bubble and keeps it on its target's position. ShowInfo packs its arguments
 * into a std::any, OnShow unpacks them into _args, and LateUpdate reads the target from there each
 * frame until OnHide clears them. _hasArgs tells real arguments from the empty default.
 */
#include "Source/Game/UI/PowerUps/PowerUpInfoPopup.h"

#include "Engine/Animation/AnimationEvents.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Utils/LocalizationUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(PowerUpInfoPopup);
ZK_ANIMATION_EVENT(PowerUpInfoPopup, OpenComplete);
ZK_ANIMATION_EVENT(PowerUpInfoPopup, CloseComplete);

void PowerUpInfoPopup::ShowInfo(LogicRef<PowerUp> powerUp, engine::Ref<engine::Transform> target) {
    Show(std::any(PowerUpInfoPopupArgs{std::move(powerUp), std::move(target)}));
}

void PowerUpInfoPopup::PlayCloseAnimation() {
    // An animator that is off would not play the closing animation, so its CloseComplete event
    // would never hide the popup; it is hidden directly instead.
    if (engine::Animator* animator = _animator.Get(); animator && animator->IsActiveAndEnabled()) {
        animator->SetTrigger("Close");
    } else {
        Hide();
    }
}

void PowerUpInfoPopup::OnShow(const std::any& args) {
    AbstractPopupBase::OnShow(args);
    const auto* data = std::any_cast<PowerUpInfoPopupArgs>(&args);
    _hasArgs = data != nullptr;
    _args = data ? *data : PowerUpInfoPopupArgs{};
    if (!data) {
        engine::Log::Error("The power-up info popup was shown without its arguments");
    }
    if (PowerUp* powerUp = _args.PowerUp.Get(); powerUp && _descriptionText) {
        Get::LocalizationUtils().SetLocalizeText(_descriptionText, powerUp->GetPowerUpDescription());
    }
}

void PowerUpInfoPopup::OnShowLate() {
    AbstractPopupBase::OnShowLate();
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger("Open");
    }
}

void PowerUpInfoPopup::OnHide() {
    AbstractPopupBase::OnHide();
    // Drops the references, so a hidden popup keeps no hold on the last power-up or target, and
    // Args() returns null.
    _args = {};
    _hasArgs = false;
}

// Runs after the frame's ordinary updates, so the bubble takes the position the target has reached
// in this frame.
void PowerUpInfoPopup::LateUpdate() {
    if (!_hasArgs || !IsShowed()) {
        return;
    }
    engine::Transform* target = _args.Target.Get();
    if (!target) {
        // Nothing left to point at.
        _hasArgs = false;
        Hide();
        return;
    }
    GetTransform().SetPosition(target->Position());
}

void PowerUpInfoPopup::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_animator", _animator);
    visitor.Field("_descriptionText", _descriptionText);
}

}  // namespace game
