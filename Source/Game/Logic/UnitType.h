#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The hero units that unit buildings produce. Saved as integers; there is no value 0.
enum class UnitType : int32_t {
    Rooster = 1,
    Swordsman = 2,
    Boarman = 3,
    Archer = 4,
    Mage = 5,
    Cannon = 6,
};

template <>
struct EnumNames<UnitType> {
    static constexpr std::array<std::pair<UnitType, std::string_view>, 6> Entries{{
        {UnitType::Rooster, "Rooster"},
        {UnitType::Swordsman, "Swordsman"},
        {UnitType::Boarman, "Boarman"},
        {UnitType::Archer, "Archer"},
        {UnitType::Mage, "Mage"},
        {UnitType::Cannon, "Cannon"},
    }};
};

}  // namespace game
