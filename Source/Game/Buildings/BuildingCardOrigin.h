#pragma once

#include <cstdint>

#include "Source/Core/Observables/EventVariable.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Serialization/OrderedDictionary.h"

namespace game {

// One building card of the level: how many buildings of the type can still be placed, the level they get,
// their construction cost and whether it is affordable. BuildingsManager keeps the cards in
// LevelViewVars.BuildingCards.
class BuildingCardOrigin {
public:
    explicit BuildingCardOrigin(BuildingType type) : Type(type) {}

    BuildingType Type;
    EventVariable<int32_t> Count{0};
    EventVariable<int32_t> LevelToSpawn{0};
    EventVariable<bool> IsEnoughForBuild{false};
    EventVariable<bool> IsBeingDragged{false};
    // The construction cost per resource, in table order.
    OrderedDictionary<ResourceType, int32_t> CostData;
};

}  // namespace game
