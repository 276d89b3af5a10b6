#pragma once

#include <utility>

#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneEconomy.h"

namespace game {

// One upgrade tier of the activation zone as the upgrade popup offers it. Owned by ActivationZoneManager,
// made anew for every level.
class ActivationZoneUpgradeOrigin : public LogicObject {
public:
    explicit ActivationZoneUpgradeOrigin(ActivationZoneEconomy economy) : Economy(std::move(economy)) {}

    // The tier and its price, as the game economy table gives them.
    const ActivationZoneEconomy Economy;
    // The whole price is affordable now.
    EventVariable<bool> IsEnoughResources{false};
    // Above the next level: zone level + 1 < tier.
    EventVariable<bool> IsLock{false};
    // At or below the zone level.
    EventVariable<bool> IsPurchased{false};
};

}  // namespace game
