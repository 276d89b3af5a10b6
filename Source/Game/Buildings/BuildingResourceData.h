#pragma once

#include <cstdint>
#include <string>

#include "Source/Economy/EconomyEnumTraits.h"
#include "Source/Economy/EconomyJson.h"
#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelType.h"
#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/PowerUps/PowerUpType.h"
#include "Source/Game/Logic/PowerUps/RarityType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Game/Logic/UnitType.h"
#include "Source/Shop/ManagerOfferType.h"

namespace game {

// One amount of a resource or a currency: a price, a cost per cycle, a level's start or bonus balance.
class BuildingResourceData {
public:
    // Resource entries name a ResourceType in P1, Currency entries a CurrencyType.
    BuildingProductionType Type = BuildingProductionType::Resource;
    std::string P1;
    int32_t Amount{};

    template <class Io>
    void Members(Io& io) {
        io("Type", Type);
        io("P1", P1);
        io("Amount", Amount);
    }
};

}  // namespace game
