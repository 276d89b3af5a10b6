#pragma once

#include <memory>

#include "Source/Core/Observables/EventVariable.h"

namespace game {

class BuildingCardOrigin;
class Cell;

// The tutorial's shared switches over the battlefield, reached through Get::TutorialVars.
class TutorialCommonVars {
public:
    EventVariable<bool> IsActivationZoneActive{false};
    bool IsZoneRotatable = true;
    bool IsZoneMovable = true;
    // Set only while the tutorial fixes a placement.
    std::shared_ptr<BuildingCardOrigin> TutorialCardOrigin;
    std::shared_ptr<Cell> TutorialCell;
    EventVariable<bool> IsTutorialActive{false};
    EventVariable<bool> IsProductionEnabled{true};
};

}  // namespace game
