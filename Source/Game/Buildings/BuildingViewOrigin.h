#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Source/Core/Event.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Source/Game/Buildings/BuildingInfoTooltipData.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Serialization/OrderedDictionary.h"

namespace game {

// The observable state of one building, read by its view, its overlay, the tooltips and the character
// service. Owned by its Building; everyone else holds a LogicRef.
class BuildingViewOrigin : public LogicObject {
public:
    game::BuildingType BuildingType{};
    BuildingProductionType ProductionType = BuildingProductionType::Resource;
    // The building's cell is inside the activation zone.
    EventVariable<bool> IsWorking{false};
    // What is left to yield; unlimited buildings count below zero.
    EventVariable<int32_t> Capacity{0};
    // Elapsed share of the current cycle; 0 after each yield.
    EventVariable<float> ProductionProgress{0.0f};
    // The last consumption check passed.
    EventVariable<bool> IsEnoughResourcesForProduction{false};
    // Unit buildings: the level holds as many units of the kind as it can.
    EventVariable<bool> IsMaxUnitsProduced{false};
    // The resource part of one cycle's consumption, for display, in table order.
    OrderedDictionary<ResourceType, int32_t> ProductionCostData;
    // The current level's capacity; negative is unlimited.
    int32_t MaxCapacity = 0;
    // Raised when the building is destroyed; its view and overlay let go of it then.
    Event<> OnDestroy;
    // The tooltip texts, fixed when the building is made.
    std::string BuildingDescription;
    std::string ProductionDescription;

    // The type's icon from the icon settings (none when the settings have no row) and the two texts.
    BuildingInfoTooltipData GetInfoTooltipData() const;
    void Destroy() { OnDestroy.Invoke(); }

    // The icon of the type in the icon settings; empty when there is none.
    static std::string IconOf(game::BuildingType type);
};

}  // namespace game
