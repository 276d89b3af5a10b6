/*
 * Implements the popups that end, interrupt or pause a level, and passes the player's choice on.
 * Choices leave through the popups' own events (ContinueClicked, ReviveRefused, OnLastChanceUsed)
 * or as requests published on ViewEventBus. The lose and pause popups fill a pooled list when they
 * open and release it when they hide, so each opening starts from a fresh list. The pause popup
 * also holds a movement blocker from show to hide, and the revive popup runs a countdown that
 * closes it as its close button would.
 */
#include "Source/Game/UI/Popups/Level/LevelOutcomePopups.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Ads/AdPlacements.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Events/EventRequestRestartLevel.h"
#include "Source/Game/Events/EventRequestReviveLevel.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Hud/IconRows.h"
#include "Source/Game/UI/Popups/Level/LevelPopupArgs.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Settings/IconsSettings.h"
#include "Source/Settings/SettingsLinker.h"

namespace game {

ZK_REGISTER_COMPONENT(UIAdsButton);
ZK_REGISTER_COMPONENT(ResourceAdBonusWidget);
ZK_REGISTER_COMPONENT(LevelWinPopup);
ZK_REGISTER_COMPONENT(LevelLosePopup);
ZK_REGISTER_COMPONENT(LevelRevivePopup);
ZK_REGISTER_COMPONENT(LastChancePopup);
ZK_REGISTER_COMPONENT(LevelPausePopup);
ZK_REGISTER_COMPONENT(LevelRetreatPopup);

void UIAdsButton::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Button", Button);
}

// ---- bonus widget

void ResourceAdBonusWidget::Show(const std::string& icon, int value, bool resource) {
    // Each part is optional and skipped when absent. The resource flag switches one background on
    // and the other off, so a widget reused from the pool keeps nothing of its former kind.
    if (engine::Image* image = _icon.Get()) {
        image->SetSprite(icon);
    }
    if (engine::TextLabel* text = _text.Get()) {
        text->SetText(std::to_string(value));
    }
    if (engine::SceneObject* bg = _resourceBg.Get()) {
        bg->SetActive(resource);
    }
    if (engine::SceneObject* bg = _currencyBg.Get()) {
        bg->SetActive(!resource);
    }
}

void ResourceAdBonusWidget::SetResource(ResourceType type, int value) {
    engine::Ref<IconsSettings> icons = Get::Settings().IconsSettings();
    // Without icon settings the amount and the background are still set.
    Show(icons ? FirstIcon(icons->ResourceIcons, type) : std::string(), value, true);
}

void ResourceAdBonusWidget::SetCurrency(CurrencyType type, int value) {
    engine::Ref<IconsSettings> icons = Get::Settings().IconsSettings();
    Show(icons ? FirstIcon(icons->CurrencyIcons, type) : std::string(), value, false);
}

void ResourceAdBonusWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_icon", _icon);
    visitor.Field("_text", _text);
    visitor.Field("_resourceBg", _resourceBg);
    visitor.Field("_currencyBg", _currencyBg);
}

// ---- win

void LevelWinPopup::HandleCloseButton() {
    // Hidden before the event, so listeners find the popup already closing or closed and may show
    // another one.
    Hide();
    ContinueClicked.Invoke();
}

// ---- lose

void LevelLosePopup::HandleCloseButton() {
    Hide();
    // The flag tells listeners which way the popup was left: false for the close button, true from
    // OnAdsClicked.
    ContinueClicked.Invoke(false);
}

void LevelLosePopup::OnAdsClicked() {
    Hide();
    ContinueClicked.Invoke(true);
}

void LevelLosePopup::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    UIAdsButton* ads = _adsButton.Get();
    engine::Ref<LevelLosePopup> self(this);
    // A missing ads widget gives a null button, which MapButton ignores; the popup then opens with
    // its close button only.
    MapButton(ads ? ads->Button.Get() : nullptr, [self] {
        if (LevelLosePopup* popup = self.Get()) {
            popup->OnAdsClicked();
        }
    }, true);
}

void LevelLosePopup::OnShow(const std::any& args) {
    // Shown again while open: the list is already there.
    const bool wasOpen = State() == UIElementState::Opened;
    // Sets the state to Opened, so wasOpen has to be read before this call.
    AbstractPopupBase::OnShow(args);
    if (wasOpen) {
        return;
    }
    // Made at the first showing and kept for the later ones; OnHide empties it.
    if (!_pool) {
        _pool = std::make_unique<ViewPool<ResourceAdBonusWidget>>(_bonusResourceLayout.Get(),
                                                                  PrefabPath::UI_ResourceAdBonusWidget);
    }
    AdsService::TrackRewardedOffer(AdPlacements::RV_RESTART_RESOURCES);
    const LevelEconomy* level = Get::LevelViewVars().LevelEconomy;
    if (!level) {
        return;
    }
    for (const BuildingResourceData& bonus : level->AdBonusResources) {
        ResourceAdBonusWidget* widget = TakeWidget();
        if (!widget) {
            // A widget that cannot be made ends the whole list, so one broken template is logged
            // once and not once per bonus.
            return;
        }
        if (bonus.Type == BuildingProductionType::Resource) {
            // The level grants only what it can name: an unknown name shows nothing rather than a bonus
            // that never comes.
            if (auto type = EnumFromName<ResourceType>(bonus.P1)) {
                widget->SetResource(*type, bonus.Amount);
            } else {
                engine::Log::Error(fmt::format("Unknown ad bonus resource \"{}\"", bonus.P1), this);
            }
        } else if (bonus.Type == BuildingProductionType::Currency) {
            if (auto type = EnumFromName<CurrencyType>(bonus.P1)) {
                widget->SetCurrency(*type, bonus.Amount);
            } else {
                engine::Log::Error(fmt::format("Unknown ad bonus currency \"{}\"", bonus.P1), this);
            }
        } else {
            engine::Log::Error("Cannot handle ad bonus " + EnumToName(bonus.Type), this);
        }
    }
}

// Turns a failure of the pool into null, so the lose popup still opens without its bonuses. _pool
// must exist, which OnShow sees to before its loop.
ResourceAdBonusWidget* LevelLosePopup::TakeWidget() {
    try {
        return _pool->GetView(true);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("LevelLosePopup cannot show its bonus: {}", e.what()), this);
        return nullptr;
    }
}

void LevelLosePopup::OnHide() {
    AbstractPopupBase::OnHide();
    // The pool is null when the popup is hidden before it was ever shown.
    if (_pool) {
        _pool->ReleaseAll();
    }
}

void LevelLosePopup::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_adsButton", _adsButton);
    visitor.Field("_bonusResourceLayout", _bonusResourceLayout);
}

// ---- revive

void LevelRevivePopup::HandleCloseButton() {
    // One refusal per showing, however the close comes (button, countdown).
    if (!_refused && IsOpenOrOpening()) {
        // Set before the event is raised, so a listener that closes the popup again from inside it
        // causes no second refusal. A plain Hide does not come through here and raises no refusal.
        _refused = true;
        ReviveRefused.Invoke();
    }
    Hide();
}

void LevelRevivePopup::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    // The click only publishes the request; this handler neither hides the popup nor stops the
    // countdown.
    MapButton(_adsButton.Get(), [] { ViewEventBus::Publish(EventRequestReviveLevel()); }, true);
}

void LevelRevivePopup::OnShow(const std::any& args) {
    AbstractPopupBase::OnShow(args);
    // There is no check for an open popup: showing it again starts the countdown from the top and
    // allows a new refusal.
    _secondsLeft = CountdownSeconds;
    _refused = false;
    AdsService::TrackRewardedOffer(AdPlacements::RV_LAST_CHANCE);
}

void LevelRevivePopup::OnShowLate() {
    AbstractPopupBase::OnShowLate();
    // Ends a countdown left from an earlier show of the same popup, or two would lower
    // _secondsLeft side by side.
    _tweener.Kill();
    Tick();
}

// One step of the countdown: writes the number, drains the image from full to empty in one second,
// and lets the end of that tween call OnTickEnded, which starts the next step.
void LevelRevivePopup::Tick() {
    if (engine::TextLabel* text = _timerText.Get()) {
        text->SetText(std::to_string(_secondsLeft));
    }
    engine::Ref<engine::Image> image = _timerImage;
    engine::Ref<LevelRevivePopup> self(this);
    // The lambdas hold references that are looked up on each call, so a tween that outlasts the
    // image or the popup does nothing to them.
    _tweener = engine::Tweens::Value(1.0f, 0.0f, 1.0f, [image](float v) {
        if (engine::Image* i = image.Get()) {
            i->SetFillAmount(v);
        }
    });
    _tweener.SetEase(engine::Ease::Linear).SetUpdate(false).SetTarget(this).OnComplete([self] {
        if (LevelRevivePopup* popup = self.Get()) {
            popup->OnTickEnded();
        }
    });
}

void LevelRevivePopup::OnTickEnded() {
    --_secondsLeft;
    // Zero still gets its own second: from 3 the label shows 3, 2, 1 and 0, and the popup closes
    // when the step for 0 ends, after four steps.
    if (_secondsLeft >= 0) {
        Tick();
        return;
    }
    // The offer lapsed.
    HandleCloseButton();
}

void LevelRevivePopup::OnHide() {
    AbstractPopupBase::OnHide();
    // Without this the countdown would go on behind a hidden popup and reach HandleCloseButton
    // later.
    _tweener.Kill();
    _tweener.Clear();
}

void LevelRevivePopup::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_adsButton", _adsButton);
    visitor.Field("_timerImage", _timerImage);
    visitor.Field("_timerText", _timerText);
}

// ---- last chance

void LastChancePopup::HandleCloseButton() {
    Hide();
    // A null hero tells listeners that the popup was closed without one being picked.
    OnLastChanceUsed.Invoke(std::shared_ptr<HeroCharacterViewOrigin>());
}

void LastChancePopup::OnLastChanceEnergyUsed() {
    // Reports the first hero of _args, or null when there is none, and leaves the popup open.
    OnLastChanceUsed.Invoke(_args.empty() ? std::shared_ptr<HeroCharacterViewOrigin>() : _args.front());
}

void LastChancePopup::OnAdButtonClicked(std::shared_ptr<HeroCharacterViewOrigin> hero) {
    // Here the event comes before Hide, the other way round from the close button, so listeners
    // run while the popup is still open.
    OnLastChanceUsed.Invoke(std::move(hero));
    Hide();
}

void LastChancePopup::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_widgetsHolder", _widgetsHolder);
}

// ---- pause

void LevelPausePopup::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    // Asks the manager for the retreat popup without hiding this one, so the movement blocker is
    // not released by the click itself.
    MapButton(_retreatButton.Get(), [] {
        if (PopupManager* manager = PopupManager::Instance()) {
            manager->ShowPopup(PopupType::LevelRetreatPopup);
        }
    }, true);
}

void LevelPausePopup::OnShow(const std::any& args) {
    const bool wasOpen = State() == UIElementState::Opened;
    AbstractPopupBase::OnShow(args);
    // Taken before the list is built, so the early returns and failures below still leave the
    // level paused.
    Get::LevelViewVars().StopMovement(BlockerId);
    _holdsBlocker = true;
    // Shown again while open (a second press of the pause button): the list is already there.
    if (wasOpen) {
        return;
    }
    if (!_pool) {
        _pool = std::make_unique<ViewPool<AbstractBaseViewUI>>(_holder.Get(), PrefabPath::UI_PowerUpInfoButton);
    }
    // The args must hold exactly a shared_ptr to LevelPausePopupArgs; a bare record gives null
    // here. The test below covers both a wrong type and an empty pointer.
    const auto* list = std::any_cast<std::shared_ptr<LevelPausePopupArgs>>(&args);
    if (!list || !*list) {
        engine::Log::Error("LevelPausePopup needs its LevelPausePopupArgs: no power-ups are listed", this);
        return;
    }
    try {
        // The first exception ends the loop but keeps the earlier entries: if the third of five
        // power-ups fails, the first two stay listed.
        for (const std::any& powerUp : (*list)->PowerUps) {
            _pool->GetView(true)->Initialize(powerUp);
        }
    } catch (const std::exception& e) {
        // A missing or wrong button template leaves the list short; the pause itself still holds.
        engine::Log::Error(fmt::format("LevelPausePopup cannot list the power-ups: {}", e.what()), this);
    }
}

void LevelPausePopup::OnHide() {
    AbstractPopupBase::OnHide();
    // The flag pairs the resume with a showing that stopped movement, so hiding twice, or before
    // any show, does not resume again.
    if (_holdsBlocker) {
        Get::LevelViewVars().ResumeMovement(BlockerId);
        _holdsBlocker = false;
    }
    if (_pool) {
        _pool->ReleaseAll();
    }
    if (PopupManager* manager = PopupManager::Instance()) {
        // The info popup belongs to a power-up in this list, so it is closed along with it.
        manager->HidePopupByType(PopupType::PowerUpInfoPopup);
    }
}

size_t LevelPausePopup::ButtonCount() const {
    return _pool ? _pool->SpawnedList().size() : 0;
}

void LevelPausePopup::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_retreatButton", _retreatButton);
    visitor.Field("_holder", _holder);
}

// ---- retreat

void LevelRetreatPopup::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    // The level origin is read at the click and not when the button is mapped, so the request
    // carries the level current at that moment. The button is mapped without the tap sound, and
    // the handler leaves hiding the popup to others.
    MapButton(_exitButton.Get(), [] {
        EventRequestRestartLevel event;
        event.LevelOrigin = Get::LevelViewVars().CurrentLevelOrigin;
        event.AdBonusUsed = false;
        event.Reason = RestartReason::PlayerRequest;
        ViewEventBus::Publish(event);
    }, false);
}

void LevelRetreatPopup::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_exitButton", _exitButton);
}

}  // namespace game
