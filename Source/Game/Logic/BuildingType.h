#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The kinds of building. Saved as integers, and the name forms the template path; there is no value 0.
enum class BuildingType : int32_t {
    Well = 1,
    Sawmill = 2,
    IronMine = 3,
    Bank = 4,
    ChickenCoop = 5,
    Armory = 6,
    BoarPen = 7,
    TrainingField = 8,
    MagicHut = 9,
    CannonWorkshop = 10,
};

template <>
struct EnumNames<BuildingType> {
    static constexpr std::array<std::pair<BuildingType, std::string_view>, 10> Entries{{
        {BuildingType::Well, "Well"},
        {BuildingType::Sawmill, "Sawmill"},
        {BuildingType::IronMine, "IronMine"},
        {BuildingType::Bank, "Bank"},
        {BuildingType::ChickenCoop, "ChickenCoop"},
        {BuildingType::Armory, "Armory"},
        {BuildingType::BoarPen, "BoarPen"},
        {BuildingType::TrainingField, "TrainingField"},
        {BuildingType::MagicHut, "MagicHut"},
        {BuildingType::CannonWorkshop, "CannonWorkshop"},
    }};
};

}  // namespace game
