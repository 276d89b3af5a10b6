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

// Building cards of one type given at a level's start.
class LevelStartBuilding {
public:
    BuildingType Type{};
    int32_t Count{};

    template <class Io>
    void Members(Io& io) {
        io("Type", Type);
        io("Count", Count);
    }
};

}  // namespace game
