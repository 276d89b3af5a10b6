#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/UiEvent.h"
#include "Source/Core/Events/SubscriptionToken.h"
#include "Source/Game/Buildings/BuildingInfoTooltipData.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

class EventActivateBuildingTooltip;

// The building tooltip of the level HUD: the icon and the two texts. It answers EventActivateBuildingTooltip
// while enabled: nothing while a tutorial runs, hidden without data or when the same icon is asked for again
// without ForceShow (a second press on a card closes it), shown otherwise.
class BuildingInfoTooltip : public engine::Component {
public:
    void ShowTooltip(const BuildingInfoTooltipData& data);
    void HideTooltip();
    void Activate(const EventActivateBuildingTooltip& e);

    engine::SceneObject* Root() const { return _root.Get(); }
    bool IsShown() const;
    const std::string& ShownIcon() const { return _shownIcon; }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::TextLabel> _produceText;
    engine::Ref<engine::TextLabel> _productionCostText;
    engine::Ref<engine::Button> _hideButton;
    engine::UiEvent<>::ListenerId _hideListener{};
    SubscriptionToken _subscription;
    std::string _shownIcon;
};

}  // namespace game
