#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Economy/EconomyConfig.h"
#include "Source/Economy/EconomyJson.h"
#include "Source/Economy/GameConstantEconomy.h"
#include "Source/Game/Battle/UnitEconomy.h"
#include "Source/Game/Buildings/BuildingEconomy.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneLevelEconomy.h"
#include "Source/Game/Logic/PowerUps/PowerUpEconomy.h"

namespace game {

// The game economy table: named constants, buildings, hero units, power-ups and activation-zone tiers.
class GameEconomy : public EconomyConfig {
public:
    std::vector<GameConstantEconomy> Constants;
    std::vector<BuildingEconomy> Buildings;
    // The hero units.
    std::vector<UnitEconomy> PlayerUnits;
    std::vector<PowerUpEconomy> PowerUps;
    std::vector<ActivationZoneLevelEconomy> ActivationZones;

    // The value of the first constant whose id is exactly this one; nothing when there is none.
    std::optional<std::string> GetConstantValue(std::string_view id) const;
    // The value as a decimal integer; 0 when it is missing or not one.
    int32_t GetConstantIntValue(std::string_view id) const;
    // The value as a number, en-US style ("1,250.5"); throws EconomyError when it is missing or not one.
    float GetConstantFloatValue(std::string_view id) const;
    // The value split at every ",", one integer per piece (0 for a piece that is not one); throws
    // EconomyError when the constant is missing.
    std::vector<int32_t> GetConstantIntList(std::string_view id) const;
    // The same with numbers ("0.5, 1e2"), 0 for a piece that is not one.
    std::vector<float> GetConstantFloatList(std::string_view id) const;

    template <class Io>
    void Members(Io& io) {
        io("Constants", Constants);
        io("Buildings", Buildings);
        io("PlayerUnits", PlayerUnits);
        io("PowerUps", PowerUps);
        io("ActivationZones", ActivationZones);
    }
};

}  // namespace game
