/*
 * Turns the player's choice to claim or decline into one close request on the view event bus. Both
 * buttons end in RequestClose and differ only in NeedClaim. The cards and the list in _args come
 * from the base class; this class listens to the cards' OnSelect from OnAwake to OnDestroy, so the
 * subscription lasts across repeated shows.
 */
#include "Source/Game/UI/PowerUps/PowerUpLuckyChancePopup.h"

#include <typeindex>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"

namespace game {

ZK_REGISTER_COMPONENT(PowerUpLuckyChancePopup);

void PowerUpLuckyChancePopup::OnAwake() {
    PowerUpLuckyChancePopupBase::OnAwake();
    for (const auto& ref : _powerUps) {
        if (PowerUpRewardWidget* widget = ref.Get()) {
            widget->OnSelect.Add(Action<PowerUp*>::Bind<&PowerUpLuckyChancePopup::OnPowerUpSelected>(this));
        }
    }
}

void PowerUpLuckyChancePopup::OnDestroy() {
    for (const auto& ref : _powerUps) {
        if (PowerUpRewardWidget* widget = ref.Get()) {
            // Remove needs a binding equal to the one added: the same method and the same object.
            widget->OnSelect.Remove(Action<PowerUp*>::Bind<&PowerUpLuckyChancePopup::OnPowerUpSelected>(this));
        }
    }
    PowerUpLuckyChancePopupBase::OnDestroy();
}

void PowerUpLuckyChancePopup::OnShow(const std::any& args) {
    PowerUpLuckyChancePopupBase::OnShow(args);
    if (engine::SceneObject* pointer = _buttonClickPointer.Get()) {
        pointer->SetActive(false);
    }
}

void PowerUpLuckyChancePopup::MapButtonClickCallbacks() {
    PowerUpLuckyChancePopupBase::MapButtonClickCallbacks();
    if (engine::Button* claim = _claimButton.Get()) {
        // The callback holds a Ref instead of a bare this, so a click after the popup is gone does
        // nothing.
        engine::Ref<PowerUpLuckyChancePopup> self(this);
        MapButton(claim, [self] {
            if (PowerUpLuckyChancePopup* popup = self.Get()) {
                popup->RequestClose(true);
            }
        }, true);
    }
}

void PowerUpLuckyChancePopup::HandleCloseButton() {
    RequestClose(false);
}

void PowerUpLuckyChancePopup::RequestClose(bool needClaim) {
    // Counted before publishing, because a handler may unsubscribe or hide the popup while it
    // answers; counting afterwards could mistake an answered request for an unanswered one.
    const bool answered =
        ViewEventBus::Bus().SubscriberCount(std::type_index(typeid(EventRequestCloseLuckyChancePowerups))) > 0;
    EventRequestCloseLuckyChancePowerups request;
    // The whole list goes out, whichever card was chosen: with 5 power-ups on 3 cards, all 5 are
    // in the request.
    request.PowerUps = _args;
    request.NeedClaim = needClaim;
    ViewEventBus::Publish(request);
    if (!answered && IsOpenOrOpening()) {
        engine::Log::Warning("Nothing answers the lucky-chance popup's close request; it closes itself and grants "
                             "nothing",
                             this);
        Hide();
    }
}

// The chosen power-up is ignored; selecting a card affects only the pointer, not what is claimed.
void PowerUpLuckyChancePopup::OnPowerUpSelected(PowerUp*) {
    engine::SceneObject* pointer = _buttonClickPointer.Get();
    if (!pointer) {
        return;
    }
    // Off and on again, so its attention animation starts over.
    if (pointer->ActiveSelf()) {
        pointer->SetActive(false);
    }
    pointer->SetActive(true);
}

void PowerUpLuckyChancePopup::Fields(engine::FieldVisitor& visitor) {
    PowerUpLuckyChancePopupBase::Fields(visitor);
    visitor.Field("_claimButton", _claimButton);
    visitor.Field("_buttonClickPointer", _buttonClickPointer);
}

}  // namespace game
