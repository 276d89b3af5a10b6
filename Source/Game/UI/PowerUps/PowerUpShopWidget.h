#pragma once

#include <map>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Game/Animation/UIAnimation.h"
#include "Source/Game/Logic/PowerUps/IPowerUpLevel.h"
#include "Source/Game/UI/Buttons/PurchaseButton.h"
#include "Source/Game/UI/PowerUps/RaritySpritePair.h"

namespace game {

class PowerUp;

// One offer card of the power-up shop: its background by rarity, icon, description, price, and, while the
// balance does not cover the price, a video button. A card listens to its offer's affordability until it is
// laid out again.
class PowerUpShopWidget : public AbstractBaseViewUI {
public:
    void Init(LogicRef<PowerUp> powerUp);
    void Deinit();
    void RewindAnimations();
    void SetPurchased(bool purchased);
    // Hides every cost label, then shows the pairs in order on the first ones; pairs beyond them are not shown.
    void UpdateResourcesCost(const IPowerUpLevel::CostList& costs);
    // The delayed appearance, in real time: the content after the delay, its buttons _buttonsAppearDelay later.
    void AnimateAppear(float delay);

    PowerUp* GetPowerUp() const { return _powerUp.Get(); }
    engine::SceneObject* DefaultState() const { return _defaultState.Get(); }
    engine::SceneObject* ButtonsHolder() const { return _buttonsHolder.Get(); }
    engine::SceneObject* PurchasedState() const { return _purchasedState.Get(); }
    engine::Button* AdsButton() const { return _adsButton.Get(); }
    PurchaseButton* GetPurchaseButton() const { return _purchaseButton.Get(); }
    engine::TextLabel* DescriptionText() const { return _descriptionText.Get(); }
    engine::Image* Background() const { return _bg.Get(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnEnoughCurrencyChanged(const bool& enough);
    void OnPurchaseClicked();
    void OnAdsClicked();
    engine::Routine AppearRoutine(float delay);

    engine::Ref<engine::SceneObject> _purchasedState;
    engine::Ref<engine::SceneObject> _defaultState;
    engine::Ref<engine::SceneObject> _buttonsHolder;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _defaultStateRect;
    float _buttonsAppearDelay = 0.25f;
    engine::Ref<engine::Image> _bg;
    engine::AssetRef<engine::Sprite> _newBuildingBgSprite;
    std::vector<RaritySpritePair> _rarityBgSprites;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _arrowObject;
    engine::Ref<engine::TextLabel> _descriptionText;
    engine::Ref<PurchaseButton> _purchaseButton;
    engine::Ref<engine::Button> _adsButton;
    // Each shows one cost: "{amount} <sprite={glyph}>".
    std::vector<engine::Ref<engine::TextLabel>> _resourceCostWidgets;
    engine::Ref<UIAnimation> _defaultStateTween;
    std::vector<engine::Ref<UIAnimation>> _buttonsTweenAnimations;

    LogicRef<PowerUp> _powerUp;
    engine::Sequence _sequence;
    engine::RoutineHandle _appear;
    int _purchaseListener = 0;
    int _adsListener = 0;
    bool _listens = false;
};

}  // namespace game
