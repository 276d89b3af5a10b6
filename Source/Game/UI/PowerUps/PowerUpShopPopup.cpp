/*
 * Turns the shared argument object into a row of pooled cards and keeps the popup's controls in
 * step with it. ShowShop stores the close callback and passes the arguments through Show as
 * std::any. OnShow unpacks them and subscribes to their two observable flags, OnShowLate lays out
 * the cards, and OnHide unsubscribes and then runs the callback. Reroll clicks leave as
 * ViewEventBus requests, and new offers come in through SetPowerUps, which rebuilds the row.
 */
#include "Source/Game/UI/PowerUps/PowerUpShopPopup.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Ads/AdPlacements.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"
#include "Source/Game/Logic/PowerUps/PowerUpShopPopupArgs.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Utils/FontUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(PowerUpShopPopup);

void PowerUpShopPopup::ShowShop(std::shared_ptr<PowerUpShopPopupArgs> args, std::function<void()> onClosed) {
    _onClosed = std::move(onClosed);
    Show(std::any(std::move(args)));
}

void PowerUpShopPopup::OnShow(const std::any& args) {
    AbstractPopupBase::OnShow(args);
    SetHoldToHideShown(true);
    AdsService::TrackRewardedOffer(AdPlacements::RV_POWERUP_REROLL);
    // The pool is built on the first show and reused by later ones.
    if (!_pool) {
        _pool = std::make_unique<ViewPool<PowerUpShopWidget>>(_itemsHolder.Get(), PrefabPath::UI_PowerUpShopWidget);
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The held
    // type must be exactly this shared_ptr, as ShowShop wraps it.
    const auto* data = std::any_cast<std::shared_ptr<PowerUpShopPopupArgs>>(&args);
    _data = data ? *data : nullptr;
    if (!_data) {
        engine::Log::Error("The power-up shop was shown without its arguments; it shows no offers");
        _data = std::make_shared<PowerUpShopPopupArgs>();
    }
    // OnHide has to bind the same methods to the same object to take these two listeners off
    // again.
    _data->IsPurchaseMade.AddListener(Action<const bool&>::Bind<&PowerUpShopPopup::OnPurchaseMadeChanged>(this),
                                      true);
    _data->IsScRerollAvailable.AddListener(
        Action<const bool&>::Bind<&PowerUpShopPopup::OnScRerollAvailableChanged>(this), true);
    if (engine::TextLabel* text = _skipRewardText.Get()) {
        text->SetText("+" + std::to_string(_data->SkipRewardAmount) + " <sprite=" +
                      std::to_string(FontUtils::GetIconIdForCurrency(CurrencyType::Soft)) + ">");
    }
    if (PurchaseButton* button = _scRerollButton.Get()) {
        button->Set(CurrencyType::Soft, _data->ScRerollCost);
    }
}

void PowerUpShopPopup::OnShowLate() {
    AbstractPopupBase::OnShowLate();
    if (_data) {
        // Needs the _pool and _data that OnShow has set; without a pool SetPowerUps returns before
        // laying anything out.
        SetPowerUps(_data->PowerUps);
    }
}

void PowerUpShopPopup::OnHide() {
    AbstractPopupBase::OnHide();
    SetHoldToHideShown(false);
    if (_data) {
        _data->IsPurchaseMade.RemoveListener(
            Action<const bool&>::Bind<&PowerUpShopPopup::OnPurchaseMadeChanged>(this));
        _data->IsScRerollAvailable.RemoveListener(
            Action<const bool&>::Bind<&PowerUpShopPopup::OnScRerollAvailableChanged>(this));
    }
    // The member is emptied before the call, so a stored callback runs at most once, and one that
    // opens the shop again can store its successor without losing it.
    if (std::function<void()> closed = std::exchange(_onClosed, nullptr)) {
        closed();
    }
}

void PowerUpShopPopup::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    if (PurchaseButton* button = _scRerollButton.Get()) {
        MapButton(button, [] {
            EventRequestRerollPowerUps request;
            request.IsScReroll = true;
            ViewEventBus::Publish(request);
        }, true);
    }
    // Sends the same event as the paid button; IsScReroll alone tells the two rerolls apart.
    if (engine::Button* button = _adsRerollButton.Get()) {
        MapButton(button, [] {
            EventRequestRerollPowerUps request;
            request.IsScReroll = false;
            ViewEventBus::Publish(request);
        }, true);
    }
}

std::vector<PowerUpShopWidget*> PowerUpShopPopup::Cards() const {
    return _pool ? _pool->SpawnedList() : std::vector<PowerUpShopWidget*>{};
}

void PowerUpShopPopup::SetPowerUps(const std::vector<LogicRef<PowerUp>>& powerUps) {
    SetHoldToHideAvailable(false);
    if (!_pool) {
        return;
    }
    // Cards must let go of their old offer before they return to the pool: Init overwrites
    // _powerUp, the only way Deinit can reach that offer, and adds listeners without removing
    // earlier ones.
    for (PowerUpShopWidget* card : _pool->SpawnedList()) {
        card->Deinit();
        card->RewindAnimations();
    }
    _pool->ReleaseAll();
    for (size_t i = 0; i < powerUps.size(); ++i) {
        // A skipped offer still uses up its index and so its time slot: at 0.05 s per step, offers
        // 0 and 2 around an empty one appear at 0 and 0.1 s.
        if (!powerUps[i]) {
            continue;
        }
        PowerUpShopWidget* card = nullptr;
        try {
            card = _pool->GetView();
        } catch (const engine::MissingObjectError& error) {
            // Cards already laid out stay, the remaining offers are dropped, and the peek
            // countdown below still starts.
            engine::Log::Error(std::string("A power-up card can't be shown: ") + error.what());
            break;
        }
        card->AnimateAppear(_appearDuration * static_cast<float>(i));
        card->Init(powerUps[i]);
    }
    // An older countdown would enable the button too early: with a 1 s delay and a reroll after
    // 0.6 s, it would fire 0.4 s after the new layout.
    if (_holdToHideTimer.IsRunning()) {
        _holdToHideTimer.Stop();
    }
    // Real time: the level stands still while the shop is open.
    _holdToHideTimer = StartRoutine(HoldToHideAfter(_delayBeforeHoldToHideAvailable));
}

engine::Routine PowerUpShopPopup::HoldToHideAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    SetHoldToHideAvailable(true);
}

void PowerUpShopPopup::SetHoldToHideShown(bool shown) {
    // The peek button stands beside the panel (it hides the panel while held), so closing the popup, which
    // hides the panel, must take it away too.
    if (HoldToHideButton* button = _holdToHideButton.Get()) {
        button->GetSceneObject().SetActive(shown);
    }
}

void PowerUpShopPopup::SetHoldToHideAvailable(bool available) {
    // The flag is kept even when no button is assigned, so IsHoldToHideAvailable still answers.
    _holdToHideAvailable = available;
    if (HoldToHideButton* button = _holdToHideButton.Get()) {
        button->SetHideLogicAvailable(available);
    }
}

void PowerUpShopPopup::SetPowerUpPurchased(const PowerUp& powerUp) {
    for (PowerUpShopWidget* card : Cards()) {
        // Matches by address, so only the very same object counts; a card whose offer is null
        // never matches.
        if (card->GetPowerUp() == &powerUp) {
            card->SetPurchased(true);
        }
    }
}

void PowerUpShopPopup::OnPurchaseMadeChanged(const bool& made) {
    if (engine::SceneObject* holder = _skipRewardHolder.Get()) {
        holder->SetActive(!made);
    }
}

void PowerUpShopPopup::OnScRerollAvailableChanged(const bool& available) {
    if (PurchaseButton* button = _scRerollButton.Get()) {
        button->GetSceneObject().SetActive(available);
    }
}

void PowerUpShopPopup::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_itemsHolder", _itemsHolder);
    visitor.Field("_appearDuration", _appearDuration);
    visitor.Field("_scRerollButton", _scRerollButton);
    visitor.Field("_adsRerollButton", _adsRerollButton);
    visitor.Field("_skipRewardHolder", _skipRewardHolder);
    visitor.Field("_skipRewardText", _skipRewardText);
    visitor.Field("_holdToHideButton", _holdToHideButton);
    visitor.Field("_delayBeforeHoldToHideAvailable", _delayBeforeHoldToHideAvailable);
}

}  // namespace game
