#pragma once

#include <optional>

#include "Source/Game/Buildings/BuildingInfoTooltipData.h"
#include "Source/Core/Events/EventBase.h"

namespace game {

// Shows the building tooltip with the data, or hides it without. View bus; the level HUD answers.
class EventActivateBuildingTooltip : public EventBase {
public:
    std::optional<BuildingInfoTooltipData> Data;
    // Shows even when the tooltip already shows the same icon (a second press hides it otherwise).
    bool ForceShow = false;
};

}  // namespace game
