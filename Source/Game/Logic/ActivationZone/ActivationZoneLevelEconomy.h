#pragma once

#include <cstdint>
#include <string>

#include "Source/Economy/EconomyJson.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneEconomy.h"

namespace game {

// The activation zone's upgrade tiers from one running level number on.
class ActivationZoneLevelEconomy {
public:
    int32_t LevelNumber{};
    EconomyList<ActivationZoneEconomy> TierEconomies;

    template <class Io>
    void Members(Io& io) {
        io("LevelNumber", LevelNumber);
        io("TierEconomies", TierEconomies);
    }
};

}  // namespace game
