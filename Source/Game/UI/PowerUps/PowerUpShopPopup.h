#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/Logic/PowerUps/IPowerUpShopPopup.h"
#include "Source/Game/UI/Buttons/PurchaseButton.h"
#include "Source/Game/UI/Pointer/HoldToHideButton.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"
#include "Source/Game/UI/PowerUps/PowerUpShopWidget.h"

namespace game {

class PowerUpShopPopupArgs;

// The power-up choice between two waves: one card per offer, appearing one after the other in real time;
// a paid reroll while rerolls are left, a video reroll, the compensation line while nothing is bought, and a
// hold-to-peek button that works a moment after the cards are laid out. It only shows what the power-up
// manager prepares and asks it for purchases and rerolls.
class PowerUpShopPopup : public AbstractPopupBase, public IPowerUpShopPopup {
public:
    PopupType Type() const override { return PopupType::PowerUpShopPopup; }
    bool IsBackButtonAvailable() const override { return false; }

    void ShowShop(std::shared_ptr<PowerUpShopPopupArgs> args, std::function<void()> onClosed) override;
    void SetPowerUps(const std::vector<LogicRef<PowerUp>>& powerUps) override;
    void SetPowerUpPurchased(const PowerUp& powerUp) override;

    std::vector<PowerUpShopWidget*> Cards() const;
    engine::SceneObject* SkipRewardHolder() const { return _skipRewardHolder.Get(); }
    engine::TextLabel* SkipRewardText() const { return _skipRewardText.Get(); }
    PurchaseButton* ScRerollButton() const { return _scRerollButton.Get(); }
    HoldToHideButton* HoldToHide() const { return _holdToHideButton.Get(); }
    bool IsHoldToHideAvailable() const { return _holdToHideAvailable; }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnShow(const std::any& args) override;
    void OnShowLate() override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void OnPurchaseMadeChanged(const bool& made);
    void OnScRerollAvailableChanged(const bool& available);
    void SetHoldToHideAvailable(bool available);
    void SetHoldToHideShown(bool shown);
    engine::Routine HoldToHideAfter(float seconds);

    engine::Ref<engine::Transform> _itemsHolder;
    float _appearDuration = 0.05f;
    engine::Ref<PurchaseButton> _scRerollButton;
    engine::Ref<engine::Button> _adsRerollButton;
    engine::Ref<engine::SceneObject> _skipRewardHolder;
    engine::Ref<engine::TextLabel> _skipRewardText;
    engine::Ref<HoldToHideButton> _holdToHideButton;
    float _delayBeforeHoldToHideAvailable = 1.0f;
    std::unique_ptr<ViewPool<PowerUpShopWidget>> _pool;
    std::shared_ptr<PowerUpShopPopupArgs> _data;
    std::function<void()> _onClosed;
    engine::RoutineHandle _holdToHideTimer;
    bool _holdToHideAvailable = true;
};

}  // namespace game
