#pragma once

#include "Source/Game/UI/PowerUps/PowerUpLuckyChancePopupBase.h"

namespace game {

// Shows the power-ups won by a lucky chance; its close button hides it.
class PowerUpLuckyChanceRewardPopup : public PowerUpLuckyChancePopupBase {
public:
    PopupType Type() const override { return PopupType::PowerUpLuckyChanceRewardPopup; }
};

}  // namespace game
