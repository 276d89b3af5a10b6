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

// A level setup record kept with the tables; no table holds it.
class LevelSetupEconomy {
public:
    int32_t LevelId{};
    game::LevelType LevelType = game::LevelType::Default;
    int32_t LevelTypeId{};

    template <class Io>
    void Members(Io& io) {
        io("LevelId", LevelId);
        io("LevelType", LevelType);
        io("LevelTypeId", LevelTypeId);
    }
};

}  // namespace game
