#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Game/Buildings/BuildingLevelEconomy.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Source/Game/Logic/BuildingType.h"

namespace game {

// A kind of building and its levels, as the game economy table gives it.
class BuildingEconomy {
public:
    std::string Name;
    int32_t Id{};
    BuildingType Type{};
    BuildingProductionType ProductionType = BuildingProductionType::Resource;
    std::string Description;
    std::vector<BuildingLevelEconomy> Levels;

    template <class Io>
    void Members(Io& io) {
        io("Name", Name);
        io("Id", Id);
        io("Type", Type);
        io("ProductionType", ProductionType);
        io("Description", Description);
        io("Levels", Levels);
    }
};

}  // namespace game
