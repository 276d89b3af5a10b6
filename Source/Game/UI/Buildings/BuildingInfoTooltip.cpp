/*
 * Fills, shows and hides a tooltip panel in answer to bus events. While enabled, it routes each
 * EventActivateBuildingTooltip to Activate, which picks between ShowTooltip and HideTooltip; the
 * hide button calls HideTooltip directly. Visibility is not stored here but read back from the
 * root object's active flag.
 */
#include "Source/Game/UI/Buildings/BuildingInfoTooltip.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Buildings/EventActivateBuildingTooltip.h"
#include "Source/Game/Get.h"

namespace game {

ZK_REGISTER_COMPONENT(BuildingInfoTooltip);

void BuildingInfoTooltip::ShowTooltip(const BuildingInfoTooltipData& data) {
    if (engine::Image* icon = _icon.Get()) {
        icon->SetSprite(engine::AssetRef<engine::Sprite>(data.Icon));
    }
    if (engine::TextLabel* text = _produceText.Get()) {
        text->SetText(data.ProduceText);
    }
    if (engine::TextLabel* text = _productionCostText.Get()) {
        text->SetText(data.ProductionCostText);
    }
    // Remembered as the identity of the shown content for Activate's repeat test. HideTooltip does
    // not clear it, which is why that test also asks IsShown.
    _shownIcon = data.Icon;
    if (engine::SceneObject* root = _root.Get()) {
        root->SetActive(true);
    }
}

void BuildingInfoTooltip::HideTooltip() {
    if (engine::SceneObject* root = _root.Get()) {
        root->SetActive(false);
    }
}

bool BuildingInfoTooltip::IsShown() const {
    const engine::SceneObject* root = _root.Get();
    return root && root->ActiveSelf();
}

void BuildingInfoTooltip::Activate(const EventActivateBuildingTooltip& e) {
    // Checked before the data, so during a tutorial even a request to hide is ignored.
    if (Get::IsAnyTutorialActive()) {
        return;
    }
    if (!e.Data) {
        HideTooltip();
        return;
    }
    // With icon A open, a request for A closes the tooltip, one for B replaces the content, and
    // one for A with ForceShow fills it again.
    if (IsShown() && _shownIcon == e.Data->Icon && !e.ForceShow) {
        HideTooltip();
        return;
    }
    ShowTooltip(*e.Data);
}

void BuildingInfoTooltip::OnEnable() {
    HideTooltip();
    if (engine::Button* button = _hideButton.Get()) {
        // The id is kept because OnDisable needs it to remove this lambda.
        _hideListener = button->OnClick.AddListener([this] { HideTooltip(); });
    }
    _subscription = ViewEventBus::Subscribe([this](const EventActivateBuildingTooltip& e) { Activate(e); });
}

void BuildingInfoTooltip::OnDisable() {
    if (engine::Button* button = _hideButton.Get()) {
        button->OnClick.RemoveListener(_hideListener);
    }
    ViewEventBus::Unsubscribe(_subscription);
    // Cleared so that no token of an ended subscription is kept.
    _subscription = {};
}

void BuildingInfoTooltip::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_root", _root);
    visitor.Field("_icon", _icon);
    visitor.Field("_produceText", _produceText);
    visitor.Field("_productionCostText", _productionCostText);
    visitor.Field("_hideButton", _hideButton);
}

}  // namespace game
