#pragma once

#include <any>
#include <optional>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/UiEvent.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/UI/Buildings/CurrencyCostWidget.h"
#include "Source/Game/UI/Buildings/ResourceCostWidget.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class ActivationZoneUpgradeOrigin;
class ExtendedButton;

// One row of the zone upgrade popup: the tier's icon, its price labels, its lock and a buy button that asks
// for the upgrade (EventRequestTryUpgradeZone) while the tier is affordable.
class ActivationZoneUpgradeItemView : public AbstractBaseViewUI {
public:
    static constexpr float HideTime = 0.3f;
    static constexpr float UnlockTime = 1.0f;
    static constexpr float PadlockDrop = 80.0f;

    // data: an ActivationZoneUpgradeOrigin*; anything else binds nothing. A price entry that names no
    // resource or currency is logged and skipped.
    void Initialize(const std::any& data) override;
    void PlayHideAnimation();
    void PlayUnlockAnimation();
    void OnBuy();

    ActivationZoneUpgradeOrigin* Origin() const { return _origin.Get(); }
    size_t PriceLabelCount() const;
    engine::SceneObject* LockState() const { return _lockState.Get(); }
    engine::SceneObject* Badge() const { return _badgeNotifier.Get(); }
    ExtendedButton* BuyButton() const { return _button.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnEnoughChanged(const bool& enough);
    void OnLockChanged(const bool& locked);
    void RefreshButton();
    void ClearPrices();
    void Unbind();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::RectTransform> _resourceCostHolder;
    engine::Ref<ExtendedButton> _button;
    engine::Ref<engine::SceneObject> _badgeNotifier;
    engine::Ref<engine::SceneObject> _lockState;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::CanvasGroup> _lockCanvasGroup;
    engine::Ref<engine::Image> _lockImage;
    std::optional<ViewPool<ResourceCostWidget>> _resourcePool;
    std::optional<ViewPool<CurrencyCostWidget>> _currencyPool;
    LogicRef<ActivationZoneUpgradeOrigin> _origin;
    engine::UiEvent<>::ListenerId _clickListener{};
    bool _listensToClicks = false;
};

}  // namespace game
