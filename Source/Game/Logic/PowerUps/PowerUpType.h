/*
 * Ties each power-up kind to its stored number and to the name used when enums are converted to or
 * from text.
 */
#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The kinds of power-up. Stored as integers; never renumber.
enum class PowerUpType : int32_t {
    ActivationZone = 0,
    BaseUpgrade = 1,
    NewBuilding = 2,
    BuildingUpgrade = 3,
    UnitUpgrade = 4,
};

template <>
struct EnumNames<PowerUpType> {
    // The size is written out, so a new kind needs its entry here and a larger count.
    static constexpr std::array<std::pair<PowerUpType, std::string_view>, 5> Entries{{
        {PowerUpType::ActivationZone, "ActivationZone"},
        {PowerUpType::BaseUpgrade, "BaseUpgrade"},
        {PowerUpType::NewBuilding, "NewBuilding"},
        {PowerUpType::BuildingUpgrade, "BuildingUpgrade"},
        {PowerUpType::UnitUpgrade, "UnitUpgrade"},
    }};
};

}  // namespace game
