#pragma once

#include <memory>

#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/EventVariable.h"

namespace game {

class BuildingCardOrigin;
class Cell;

// The tutorial's shared switches over the battlefield, reached through Get::TutorialVars. It stands with the
// game context rather than with the tutorial because the grid and the activation zone read it.
class TutorialCommonVars {
public:
    // Whether the activation zone and its highlight show, and lit cells count.
    EventVariable<bool> IsActivationZoneActive{false};
    bool IsZoneRotatable = true;
    bool IsZoneMovable = true;
    // Set only while the tutorial fixes a placement.
    std::shared_ptr<BuildingCardOrigin> TutorialCardOrigin;
    // The grid owns its cells; none once the grid is rebuilt.
    LogicRef<Cell> TutorialCell;
    EventVariable<bool> IsTutorialActive{false};
    EventVariable<bool> IsProductionEnabled{true};
};

}  // namespace game
