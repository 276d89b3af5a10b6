#pragma once

#include <cstdint>
#include <vector>

#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/EventVariable.h"

namespace game {

class PowerUp;

// What the power-up manager hands the shop popup at each opening; it stays with the manager until the
// next opening.
class PowerUpShopPopupArgs {
public:
    // The current offers, owned by the manager.
    std::vector<LogicRef<PowerUp>> PowerUps;
    int32_t SkipRewardAmount = 0;
    int32_t ScRerollCost = 0;
    // Soft-currency rerolls made in this shop.
    int32_t ScRerollCount = 0;
    EventVariable<bool> IsScRerollAvailable{false};
    EventVariable<bool> IsPurchaseMade{false};
};

}  // namespace game
