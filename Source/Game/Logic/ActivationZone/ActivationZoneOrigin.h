#pragma once

#include <cstdint>

#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Source/Game/Logic/Grid/Cell.h"
#include "Source/Game/Logic/Grid/ShapeData.h"

namespace game {

// The activation zone's state. Owned by ActivationZoneManager and made anew at every level.
class ActivationZoneOrigin : public LogicObject {
public:
    // The current footprint, possibly rotated.
    ShapeData Shape;
    // The cell under the shape's element [0, 0] after the last cell update; none while the zone sticks out.
    LogicRef<Cell> PivotCell;
    // The zone level, 0 to 3: the index of its shape.
    EventVariable<int32_t> CurrentLevel{0};
};

}  // namespace game
