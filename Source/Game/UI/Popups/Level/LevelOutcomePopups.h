#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Event.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"

namespace game {

class HeroCharacterViewOrigin;

// A button that offers a rewarded video; the popups use its Button.
class UIAdsButton : public engine::Component {
public:
    engine::Ref<engine::Button> Button;

    void Fields(engine::FieldVisitor& visitor) override;
};

// One bonus amount on the lose popup: a resource or a currency with its icon and background.
class ResourceAdBonusWidget : public AbstractBaseViewUI {
public:
    void SetResource(ResourceType type, int value);
    void SetCurrency(CurrencyType type, int value);

    void Fields(engine::FieldVisitor& visitor) override;

private:
    void Show(const std::string& icon, int value, bool resource);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::TextLabel> _text;
    engine::Ref<engine::SceneObject> _resourceBg;
    engine::Ref<engine::SceneObject> _currencyBg;
};

// The level is won. The level-complete sub-stage listens to ContinueClicked, raised after the popup hides.
class LevelWinPopup : public AbstractPopupBase {
public:
    PopupType Type() const override { return PopupType::LevelWinPopup; }
    void HandleCloseButton() override;

    Event<> ContinueClicked;
};

// The level is lost. ContinueClicked(false): restart plainly (close button, back key); ContinueClicked(true):
// the player asks for the rewarded video of the bonus start resources, which the popup lists.
class LevelLosePopup : public AbstractPopupBase {
public:
    PopupType Type() const override { return PopupType::LevelLosePopup; }
    void HandleCloseButton() override;

    Event<bool> ContinueClicked;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnShow(const std::any& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void OnAdsClicked();
    // A widget from the pool; nullptr (logged) when its template cannot be used.
    ResourceAdBonusWidget* TakeWidget();

    engine::Ref<UIAdsButton> _adsButton;
    engine::Ref<engine::RectTransform> _bonusResourceLayout;
    std::unique_ptr<ViewPool<ResourceAdBonusWidget>> _pool;
};

// The gate fell: a revive is offered for 5, 4, 3, 2, 1, 0 seconds of game time, a second each. The close
// button, or the countdown running out, raises ReviveRefused once and hides it; the ads button publishes
// EventRequestReviveLevel and leaves it open. The back key does nothing here.
class LevelRevivePopup : public AbstractPopupBase {
public:
    static constexpr int CountdownSeconds = 5;

    PopupType Type() const override { return PopupType::LevelRevivePopup; }
    bool IsBackButtonAvailable() const override { return false; }
    void HandleCloseButton() override;
    int SecondsLeft() const { return _secondsLeft; }

    Event<> ReviveRefused;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnShow(const std::any& args) override;
    void OnShowLate() override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void Tick();
    void OnTickEnded();

    engine::Ref<engine::Button> _adsButton;
    engine::Ref<engine::Image> _timerImage;
    engine::Ref<engine::TextLabel> _timerText;
    int _secondsLeft = CountdownSeconds;
    engine::Tween _tweener;
    bool _refused = false;
};

// Reports the hero chosen for a last chance, or none. Nothing in the level flow opens it yet.
class LastChancePopup : public AbstractPopupBase {
public:
    PopupType Type() const override { return PopupType::LastChancePopup; }
    void HandleCloseButton() override;
    void SetHeroes(std::vector<std::shared_ptr<HeroCharacterViewOrigin>> heroes) { _args = std::move(heroes); }
    // Raises OnLastChanceUsed with the first hero (none without heroes).
    void OnLastChanceEnergyUsed();
    void OnAdButtonClicked(std::shared_ptr<HeroCharacterViewOrigin> hero);

    Event<std::shared_ptr<HeroCharacterViewOrigin>> OnLastChanceUsed;

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::RectTransform> _widgetsHolder;
    std::vector<std::shared_ptr<HeroCharacterViewOrigin>> _args;
};

// The level's pause: game time stands still (blocker "LevelPausePopup") while it is open, and it lists the
// active power-ups (LevelPausePopupArgs). Its retreat button opens the retreat popup above it.
class LevelPausePopup : public AbstractPopupBase {
public:
    static constexpr const char* BlockerId = "LevelPausePopup";

    PopupType Type() const override { return PopupType::LevelPausePopup; }
    size_t ButtonCount() const;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnShow(const std::any& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    engine::Ref<engine::Button> _retreatButton;
    engine::Ref<engine::RectTransform> _holder;
    std::unique_ptr<ViewPool<AbstractBaseViewUI>> _pool;
    // Only the blocker this popup took is released: a hide without a show leaves others' pauses alone.
    bool _holdsBlocker = false;
};

// Confirms leaving the level: its exit button restarts the level at the player's request, without bonus.
class LevelRetreatPopup : public AbstractPopupBase {
public:
    PopupType Type() const override { return PopupType::LevelRetreatPopup; }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void MapButtonClickCallbacks() override;

private:
    engine::Ref<engine::Button> _exitButton;
};

}  // namespace game
