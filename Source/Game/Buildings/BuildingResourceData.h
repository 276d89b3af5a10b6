#pragma once
// layer: leaf

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Game/Logic/BuildingProductionType.h"

namespace game {

// One amount of a resource or a currency: a price, a cost per cycle, a level's start or bonus balance.
class BuildingResourceData {
public:
    // Resource entries name a ResourceType in P1, Currency entries a CurrencyType.
    BuildingProductionType Type = BuildingProductionType::Resource;
    std::string P1;
    int32_t Amount{};

    // Not saved: the number of the member P1 names, read once when a building table loads
    // (BuildingEconomy::ResolveNames); nothing before that or when P1 names no member of its kind.
    std::optional<int32_t> P1Value;

    template <class Io>
    void Members(Io& io) {
        io("Type", Type);
        io("P1", P1);
        io("Amount", Amount);
    }
};

}  // namespace game
