/*
 * Turns view-bus events into calls on the info popup and watches, frame by frame, that what it
 * shows still exists. A show request stores the target and the power-up and sets _followsTarget;
 * Update does its work only while that flag is set, and each way of closing clears it.
 */
#include "Source/Game/Logic/PowerUps/PowerUpInfoSelectionService.h"

#include "Engine/Core/Log.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Input/EventMissClick.h"
#include "Source/Game/Logic/PowerUps/IPowerUpInfoPopup.h"
#include "Source/Game/Logic/PowerUps/IPowerUpShopPopup.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"

namespace game {

void PowerUpInfoSelectionService::Init() {
    Service::Init();
    ViewEventBus::Subscribe([this](const EventMissClick& e) { OnMissClicked(e); });
    ViewEventBus::Subscribe(
        [this](const EventRequestShowPowerUpInfoPopup& e) { OnShowPowerUpInfoPopupRequested(e); });
}

IPowerUpInfoPopup* PowerUpInfoSelectionService::PowerUpInfoPopup() const {
    return PowerUpPopupSource::Info();
}

void PowerUpInfoSelectionService::OnMissClicked(const EventMissClick& /*event*/) {
    IPowerUpInfoPopup* popup = PowerUpInfoPopup();
    if (popup && popup->IsInfoShown()) {
        popup->PlayCloseAnimation();
    }
    // Forgetting the target makes the next request from the same object a fresh show, not the
    // second half of a toggle.
    _lastRequestedTarget = {};
    _followsTarget = false;
}

void PowerUpInfoSelectionService::OnShowPowerUpInfoPopupRequested(const EventRequestShowPowerUpInfoPopup& request) {
    if (!request.Target || !request.PowerUp) {
        engine::Log::Warning("The power-up info popup needs a living target and power-up; the request is ignored");
        return;
    }
    IPowerUpInfoPopup* popup = PowerUpInfoPopup();
    if (!popup) {
        engine::Log::Warning("There is no power-up info popup");
        return;
    }
    // The target stays stored after a toggle closes the popup, so the object alone can't tell open
    // from closed; IsInfoShown decides whether this request closes or shows.
    if (request.Target.Get() == _lastRequestedTarget.Get() && popup->IsInfoShown()) {
        popup->PlayCloseAnimation();
        _followsTarget = false;
        return;
    }
    popup->ShowInfo(request.PowerUp, request.Target);
    _lastRequestedTarget = request.Target;
    _shownPowerUp = request.PowerUp;
    _followsTarget = true;
}

void PowerUpInfoSelectionService::Update(float /*deltaTime*/, float /*totalTime*/) {
    if (!_followsTarget) {
        return;
    }
    IPowerUpInfoPopup* popup = PowerUpInfoPopup();
    // The popup can also stop being shown without this service; then there is nothing left to
    // watch.
    if (!popup || !popup->IsInfoShown()) {
        _followsTarget = false;
        return;
    }
    if (!_lastRequestedTarget || !_shownPowerUp) {
        // What the popup describes or follows is gone: it closes instead of following nothing.
        popup->PlayCloseAnimation();
        _lastRequestedTarget = {};
        _followsTarget = false;
    }
}

}  // namespace game
