#pragma once

#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Game/UI/Buttons/ExtendedButton.h"

namespace game {

class ActivationZoneUpgradeOrigin;

// One tier of the activation-zone upgrade list: its icon, its price, its lock and a buy button that asks the
// zone to buy the tier while it is affordable and unlocked.
class ActivationZoneUpgradeItemView : public AbstractBaseViewUI {
public:
    void Initialize(const std::any& data) override;
    void PlayHideAnimation();
    void PlayUnlockAnimation();
    void OnBuy();

    ActivationZoneUpgradeOrigin* Origin() const { return _origin.Get(); }
    engine::SceneObject* LockState() const { return _lockState.Get(); }
    ExtendedButton* BuyButton() const { return _button.Get(); }
    const std::vector<engine::Ref<engine::TextLabel>>& PriceLabels() const { return _priceLabels; }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unbind();
    void OnEnoughChanged(const bool& enough);
    void OnLockChanged(const bool& locked);
    void UpdateButton();

    engine::Ref<engine::Image> _icon;
    engine::Ref<ExtendedButton> _button;
    engine::Ref<engine::SceneObject> _badgeNotifier;
    engine::Ref<engine::SceneObject> _lockState;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::CanvasGroup> _lockCanvasGroup;
    engine::Ref<engine::Image> _lockImage;
    // Each shows one price entry: "{amount} <sprite={glyph}>".
    std::vector<engine::Ref<engine::TextLabel>> _priceLabels;
    LogicRef<ActivationZoneUpgradeOrigin> _origin;
    engine::Sequence _sequence;
    int _clickListener = 0;
};

}  // namespace game
