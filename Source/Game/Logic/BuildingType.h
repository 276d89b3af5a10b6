#pragma once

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

}  // namespace game
