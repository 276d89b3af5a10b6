#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Game/Buildings/BuildingResourceData.h"

namespace game {

// One level of a building: its yield and what it costs.
class BuildingLevelEconomy {
public:
    int32_t Level{};
    // Total amount the building can yield at this level; negative is unlimited.
    int32_t Capacity{};
    // Seconds of working game time per production cycle.
    float ProdTime{};
    // The product's name (a ResourceType, UnitType or CurrencyType member).
    std::string Prod;
    // Yield per cycle.
    int32_t ProdAmount{};
    // What one cycle costs.
    std::vector<BuildingResourceData> ConsumptionData;
    // What placing the building costs.
    std::vector<BuildingResourceData> ConstructionData;

    template <class Io>
    void Members(Io& io) {
        io("Level", Level);
        io("Capacity", Capacity);
        io("ProdTime", ProdTime);
        io("Prod", Prod);
        io("ProdAmount", ProdAmount);
        io("ConsumptionData", ConsumptionData);
        io("ConstructionData", ConstructionData);
    }
};

}  // namespace game
