#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Game/Buildings/BuildingResourceData.h"

namespace game {

// One upgrade tier of the activation zone and its price.
class ActivationZoneEconomy {
public:
    // The zone level the upgrade reaches.
    int32_t Tier{};
    std::vector<BuildingResourceData> Price;

    template <class Io>
    void Members(Io& io) {
        io("Tier", Tier);
        io("Price", Price);
    }
};

}  // namespace game
