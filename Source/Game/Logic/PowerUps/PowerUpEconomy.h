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
#include "Source/Game/Logic/PowerUps/PowerUpLevelEconomy.h"
#include "Source/Game/Logic/PowerUps/PowerUpType.h"
#include "Source/Game/Logic/PowerUps/RarityType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Game/Logic/UnitType.h"
#include "Source/Shop/ManagerOfferType.h"

namespace game {

// A power-up of the shop between waves, identified by (PowerUpType, P1).
class PowerUpEconomy {
public:
    game::PowerUpType PowerUpType = game::PowerUpType::ActivationZone;
    // A building type name, "Melee", or another parameter text.
    std::string P1;
    // May be offered again at level 1 however far it was bought.
    bool IsRepeated{};
    EconomyList<PowerUpLevelEconomy> Levels;

    template <class Io>
    void Members(Io& io) {
        io("PowerUpType", PowerUpType);
        io("P1", P1);
        io("IsRepeated", IsRepeated);
        io("Levels", Levels);
    }
};

}  // namespace game
