#pragma once

#include <cstdint>
#include <string>

#include "Source/Economy/EconomyEnumTraits.h"
#include "Source/Economy/EconomyJson.h"
#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelStartBuilding.h"
#include "Source/Economy/LevelType.h"
#include "Source/Economy/LevelWaveEconomy.h"
#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Buildings/BuildingResourceData.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/PowerUps/PowerUpType.h"
#include "Source/Game/Logic/PowerUps/RarityType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Game/Logic/UnitType.h"
#include "Source/Shop/ManagerOfferType.h"

namespace game {

// One level: its gate, its waves, and what the player starts with.
class LevelEconomy {
public:
    int32_t LevelId{};
    game::LevelType LevelType = game::LevelType::Default;
    std::string LevelName;
    LevelBgType LevelBg = LevelBgType::Basic;
    // The gate's health.
    int32_t BaseHp{};
    // In order.
    EconomyList<LevelWaveEconomy> Waves;
    EconomyList<LevelStartBuilding> StartBuildings;
    EconomyList<BuildingResourceData> StartResources;
    // Granted for a rewarded video after a failed level.
    EconomyList<BuildingResourceData> AdBonusResources;

    template <class Io>
    void Members(Io& io) {
        io("LevelId", LevelId);
        io("LevelType", LevelType);
        io("LevelName", LevelName);
        io("LevelBg", LevelBg);
        io("BaseHp", BaseHp);
        io("Waves", Waves);
        io("StartBuildings", StartBuildings);
        io("StartResources", StartResources);
        io("AdBonusResources", AdBonusResources);
    }
};

}  // namespace game
