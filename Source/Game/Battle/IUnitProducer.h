#pragma once

#include <cstdint>

#include "Source/Game/Logic/UnitType.h"

namespace game {

// A building that produces heroes, as CharacterService sees it: the unit type and capacity it adds to the
// level, and the check it makes when the level's unit counts change.
class IUnitProducer {
public:
    virtual ~IUnitProducer() = default;

    virtual UnitType ProducedUnitType() const = 0;
    virtual int32_t MaxCapacity() const = 0;
    virtual void UpdateMaxUnitsProduced() = 0;
};

}  // namespace game
