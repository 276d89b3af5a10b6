#pragma once

#include <cstdint>
#include <string>

#include "Source/Economy/EconomyEnumTraits.h"
#include "Source/Economy/EconomyJson.h"
#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelType.h"
#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Buildings/BuildingLevelEconomy.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/PowerUps/PowerUpType.h"
#include "Source/Game/Logic/PowerUps/RarityType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Game/Logic/UnitType.h"
#include "Source/Shop/ManagerOfferType.h"

namespace game {

// A kind of building and its levels, as the game economy table gives it.
class BuildingEconomy {
public:
    std::string Name;
    int32_t Id{};
    BuildingType Type{};
    BuildingProductionType ProductionType = BuildingProductionType::Resource;
    std::string Description;
    EconomyList<BuildingLevelEconomy> Levels;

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
