/*
 * Takes one pooled offer card through its cycle: Init binds an offer and resets the look,
 * AppearRoutine reveals the content and then the buttons, SetPurchased plays the bought state, and
 * Deinit unhooks the listeners before the card is reused. Clicks buy nothing here; they publish a
 * request with the offer and whether a video pays for it, and the outcome comes back through
 * SetPurchased. The offer's IsEnoughCurrency flag decides whether the video button shows.
 */
#include "Source/Game/UI/PowerUps/PowerUpShopWidget.h"

#include <string>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Ads/AdPlacements.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"
#include "Source/Game/UI/PowerUps/PowerUpIcon.h"
#include "Source/Utils/FontUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(PowerUpShopWidget);

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(active);
    }
}

}  // namespace

void PowerUpShopWidget::Init(LogicRef<PowerUp> powerUp) {
    // SetPurchased leaves the card lowered, tilted and transparent. Its sequence is killed first,
    // or a running one would write over the values restored here.
    _sequence.Kill();
    if (engine::RectTransform* rect = _defaultStateRect.Get()) {
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalEulerAngles({0, 0, 0});
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
    }
    SetActive(_purchasedState, false);
    // Content and buttons start hidden; AppearRoutine turns them on in two steps.
    SetActive(_defaultState, false);
    SetActive(_buttonsHolder, false);

    _powerUp = powerUp;
    PowerUp* shown = _powerUp.Get();
    // Without an offer the card gets no text, price or listeners.
    if (!shown) {
        return;
    }
    const bool newBuilding = shown->PowerUpType() == PowerUpType::NewBuilding;
    if (engine::TextLabel* text = _descriptionText.Get()) {
        text->SetText(shown->GetDescription());
        text->SetWordWrapping(!newBuilding);
    }
    if (engine::Image* bg = _bg.Get()) {
        // Stays empty when the offer has no level row or no pair has its rarity. It is assigned
        // all the same, so a reused card does not keep the previous offer's background. If a
        // rarity is listed twice, the first pair wins.
        engine::AssetRef<engine::Sprite> sprite;
        if (newBuilding) {
            sprite = _newBuildingBgSprite;
        } else if (const PowerUpLevelEconomy* row = shown->LevelEconomy()) {
            for (const RaritySpritePair& pair : _rarityBgSprites) {
                if (pair.Type == row->RarityType) {
                    sprite = pair.Sprite;
                    break;
                }
            }
        }
        bg->SetSprite(sprite);
    }
    ShowPowerUpIcon(*shown, _icon.Get(), _arrowObject.Get());
    if (newBuilding) {
        // The cast is unchecked: it relies on the NewBuilding type being reported only by
        // NewBuildingPowerUp objects.
        UpdateResourcesCost(static_cast<NewBuildingPowerUp*>(shown)->GetCostDataForBuilding());
    } else {
        // An empty list hides the cost labels that an earlier offer may have left on.
        UpdateResourcesCost({});
    }
    if (PurchaseButton* button = _purchaseButton.Get()) {
        // OnPurchaseClicked turns the button off, so a reused card has to turn it on again.
        button->SetInteractable(true);
        button->Set(CurrencyType::Soft, shown->PurchaseCost());
    }
    shown->IsEnoughCurrency.AddListener(Action<const bool&>::Bind<&PowerUpShopWidget::OnEnoughCurrencyChanged>(this),
                                        true);
    _listens = true;
    if (PurchaseButton* button = _purchaseButton.Get()) {
        _purchaseListener = button->OnClick.AddListener([this] { OnPurchaseClicked(); });
    }
    if (engine::Button* button = _adsButton.Get()) {
        _adsListener = button->OnClick.AddListener([this] { OnAdsClicked(); });
    }
}

void PowerUpShopWidget::Deinit() {
    // The offer may already be gone, and then there is nothing to unsubscribe from. The click
    // listeners sit on the card's own buttons and come off either way. _powerUp is kept, so
    // GetPowerUp still answers afterwards.
    if (PowerUp* shown = _powerUp.Get(); shown && _listens) {
        shown->IsEnoughCurrency.RemoveListener(
            Action<const bool&>::Bind<&PowerUpShopWidget::OnEnoughCurrencyChanged>(this));
    }
    _listens = false;
    if (PurchaseButton* button = _purchaseButton.Get()) {
        button->OnClick.RemoveListener(_purchaseListener);
    }
    if (engine::Button* button = _adsButton.Get()) {
        button->OnClick.RemoveListener(_adsListener);
    }
    _purchaseListener = 0;
    _adsListener = 0;
}

void PowerUpShopWidget::RewindAnimations() {
    if (UIAnimation* tween = _defaultStateTween.Get()) {
        tween->Reset();
    }
    for (const auto& ref : _buttonsTweenAnimations) {
        if (UIAnimation* tween = ref.Get()) {
            tween->Reset();
        }
    }
}

void PowerUpShopWidget::UpdateResourcesCost(const IPowerUpLevel::CostList& costs) {
    // Hiding all labels first keeps old costs from showing when the new list is shorter than the
    // last one.
    for (const auto& widget : _resourceCostWidgets) {
        if (engine::TextLabel* label = widget.Get()) {
            label->GetSceneObject().SetActive(false);
        }
    }
    for (size_t i = 0; i < costs.size() && i < _resourceCostWidgets.size(); ++i) {
        if (engine::TextLabel* label = _resourceCostWidgets[i].Get()) {
            label->SetText(std::to_string(costs[i].second) + " <sprite=" +
                           std::to_string(FontUtils::GetIconIdForResource(costs[i].first)) + ">");
            label->GetSceneObject().SetActive(true);
        }
    }
}

void PowerUpShopWidget::SetPurchased(bool purchased) {
    SetActive(_purchasedState, purchased);
    SetActive(_buttonsHolder, !purchased);
    // Two sequences must not drive the same rect and alpha at once.
    _sequence.Kill();
    _sequence = engine::Tweens::Sequence();
    if (engine::RectTransform* rect = _defaultStateRect.Get()) {
        // The move is relative to where the content stands: from y 0 it ends at -400, from y 30 at
        // -370. Joined tweens run side by side, so slide, tilt and fade all end after 0.35 s.
        _sequence.Join(engine::Tweens::LocalMove(*rect, {0, -400, 0}, 0.35f).SetRelative());
        _sequence.Join(engine::Tweens::LocalRotate(*rect, {0, 0, 12.5f}, 0.35f));
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        // The setter captures a Ref, not the raw pointer, and checks it at each step, because the
        // group may be destroyed while the fade runs.
        engine::Ref<engine::CanvasGroup> ref(group);
        _sequence.Join(engine::Tweens::Value(group->Alpha(), 0, 0.35f, [ref](float alpha) {
            if (engine::CanvasGroup* g = ref.Get()) {
                g->SetAlpha(alpha);
            }
        }));
    }
    _sequence.SetUpdate(true);
}

void PowerUpShopWidget::AnimateAppear(float delay) {
    // A reveal left from the card's previous use would otherwise switch the content on at the old
    // time.
    if (_appear.IsRunning()) {
        _appear.Stop();
    }
    _appear = StartRoutine(AppearRoutine(delay));
}

engine::Routine PowerUpShopWidget::AppearRoutine(float delay) {
    // With a delay of 0.1 s and the default _buttonsAppearDelay of 0.25 s, the content shows at
    // 0.1 s and the buttons at 0.35 s.
    co_await engine::WaitForSecondsRealtime{delay};
    SetActive(_defaultState, true);
    if (UIAnimation* tween = _defaultStateTween.Get()) {
        // The card is reused, so the animation may have played before; it is reset before opening
        // again.
        tween->Reset();
        tween->Trigger(UITransitionTrigger::Open);
    }
    co_await engine::WaitForSecondsRealtime{_buttonsAppearDelay};
    SetActive(_buttonsHolder, true);
    for (const auto& ref : _buttonsTweenAnimations) {
        if (UIAnimation* tween = ref.Get()) {
            tween->Reset();
            tween->Trigger(UITransitionTrigger::Open);
        }
    }
}

void PowerUpShopWidget::OnEnoughCurrencyChanged(const bool& enough) {
    if (!enough) {
        // The offer is reported under the reroll placement; the video the card starts plays under the costly one.
        AdsService::TrackRewardedOffer(AdPlacements::RV_POWERUP_REROLL);
    }
    if (engine::Button* button = _adsButton.Get()) {
        button->GetSceneObject().SetActive(!enough);
    }
}

void PowerUpShopWidget::OnPurchaseClicked() {
    // Turned off before the request goes out, so a second click cannot send another one. Within
    // this class only Init turns it on again.
    if (PurchaseButton* button = _purchaseButton.Get()) {
        button->SetInteractable(false);
    }
    EventRequestPurchasePowerUp request;
    request.PowerUp = _powerUp;
    request.UseAd = false;
    ViewEventBus::Publish(request);
}

void PowerUpShopWidget::OnAdsClicked() {
    EventRequestPurchasePowerUp request;
    request.PowerUp = _powerUp;
    request.UseAd = true;
    ViewEventBus::Publish(request);
}

void PowerUpShopWidget::OnDestroy() {
    // The offer can outlive the card and holds a listener bound to this, so it must be removed
    // before the card is gone.
    Deinit();
    _sequence.Kill();
    AbstractBaseViewUI::OnDestroy();
}

void PowerUpShopWidget::Fields(engine::FieldVisitor& visitor) {
    AbstractBaseViewUI::Fields(visitor);
    visitor.Field("_purchasedState", _purchasedState);
    visitor.Field("_defaultState", _defaultState);
    visitor.Field("_buttonsHolder", _buttonsHolder);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_defaultStateRect", _defaultStateRect);
    visitor.Field("_buttonsAppearDelay", _buttonsAppearDelay);
    visitor.Field("_bg", _bg);
    visitor.Field("_newBuildingBgSprite", _newBuildingBgSprite);
    visitor.Field("_rarityBgSprites", _rarityBgSprites);
    visitor.Field("_icon", _icon);
    visitor.Field("_arrowObject", _arrowObject);
    visitor.Field("_descriptionText", _descriptionText);
    visitor.Field("_purchaseButton", _purchaseButton);
    visitor.Field("_adsButton", _adsButton);
    visitor.Field("_resourceCostWidgets", _resourceCostWidgets);
    visitor.Field("_defaultStateTween", _defaultStateTween);
    visitor.Field("_buttonsTweenAnimations", _buttonsTweenAnimations);
}

}  // namespace game
