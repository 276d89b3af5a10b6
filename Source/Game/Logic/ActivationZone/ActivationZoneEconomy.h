#pragma once

#include <cstdint>
#include <string>

#include "Source/Economy/EconomyJson.h"
#include "Source/Game/Buildings/BuildingResourceData.h"

namespace game {

// One upgrade tier of the activation zone and its price.
class ActivationZoneEconomy {
public:
    // The zone level the upgrade reaches.
    int32_t Tier{};
    EconomyList<BuildingResourceData> Price;

    template <class Io>
    void Members(Io& io) {
        io("Tier", Tier);
        io("Price", Price);
    }
};

}  // namespace game
