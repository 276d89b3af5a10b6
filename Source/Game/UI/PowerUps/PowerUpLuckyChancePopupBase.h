#pragma once

#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"
#include "Source/Game/UI/PowerUps/PowerUpRewardWidget.h"

namespace game {

class PowerUp;

// What the two lucky-chance popups share: they are shown with a list of power-ups
// (std::vector<LogicRef<PowerUp>>) and lay them out on their authored cards once the panel is on, card i
// appearing _appearDuration × i seconds of real time after the opening in the popup's own glow colour.
// Cards beyond the list are hidden; power-ups beyond the cards are not shown. The back key never closes them.
class PowerUpLuckyChancePopupBase : public AbstractPopupBase {
public:
    bool IsBackButtonAvailable() const override { return false; }

    const std::vector<LogicRef<PowerUp>>& Args() const { return _args; }
    std::vector<PowerUpRewardWidget*> Widgets() const;
    engine::Color GlowColor() const { return _glowColor; }
    float AppearDuration() const { return _appearDuration; }
    engine::Button* CloseButton() const { return _closeButton.Get(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnShow(const std::any& args) override;
    void OnShowLate() override;

    std::vector<engine::Ref<PowerUpRewardWidget>> _powerUps;
    float _appearDuration = 0.05f;
    engine::Color _glowColor;
    std::vector<LogicRef<PowerUp>> _args;
};

}  // namespace game
