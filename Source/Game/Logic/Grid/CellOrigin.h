#pragma once

#include "Engine/Core/Math/Vector2Int.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/EventVariable.h"

namespace game {

// The observable state of one cell of the build grid. Owned by its Cell (and so by GridManager); views and
// buildings hold a LogicRef.
class CellOrigin : public LogicObject {
public:
    // x = column, y = row.
    engine::Vector2Int Index;
    // Set and cleared by placement and building removal.
    EventVariable<bool> HasBuilding{false};
    // Set by the activation zone: buildings on the cell work.
    EventVariable<bool> InActivationZone{false};
    // Set by the tutorial.
    EventVariable<bool> IsTutorHighlight{false};
};

}  // namespace game
