#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Source/Core/Liveness/LogicObject.h"

namespace game {

class PowerUp;
class PowerUpShopPopupArgs;

// The shop popup as the power-up manager sees it (the popup stands in the interface, above the manager).
class IPowerUpShopPopup {
public:
    virtual ~IPowerUpShopPopup() = default;

    // Shows the popup; onClosed is called once, when this showing closes.
    virtual void ShowShop(std::shared_ptr<PowerUpShopPopupArgs> args, std::function<void()> onClosed) = 0;
    // Lays out new offers (after a reroll).
    virtual void SetPowerUps(const std::vector<LogicRef<PowerUp>>& powerUps) = 0;
    // The card of that power-up plays its bought look.
    virtual void SetPowerUpPurchased(const PowerUp& powerUp) = 0;
};

// Where the power-up manager finds the shop popup and the info selection finds the info popup: the popup
// manager binds the sources when it starts. Both read as none until then.
class IPowerUpInfoPopup;
class PowerUpPopupSource {
public:
    PowerUpPopupSource() = delete;
    static void SetShop(std::function<IPowerUpShopPopup*()> source);
    static IPowerUpShopPopup* Shop();
    static void SetInfo(std::function<IPowerUpInfoPopup*()> source);
    static IPowerUpInfoPopup* Info();
    static void Reset();
};

}  // namespace game
