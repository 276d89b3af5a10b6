#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Game/Logic/ActivationZone/ActivationZoneEconomy.h"

namespace game {

// The activation zone's upgrade tiers from one running level number on.
class ActivationZoneLevelEconomy {
public:
    int32_t LevelNumber{};
    std::vector<ActivationZoneEconomy> TierEconomies;

    template <class Io>
    void Members(Io& io) {
        io("LevelNumber", LevelNumber);
        io("TierEconomies", TierEconomies);
    }
};

}  // namespace game
