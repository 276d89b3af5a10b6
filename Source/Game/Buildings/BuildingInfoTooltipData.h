#pragma once
// layer: leaf

#include <string>

namespace game {

// What the building tooltip shows: the icon (a sprite path; empty is none) and its two texts.
class BuildingInfoTooltipData {
public:
    std::string Icon;
    std::string ProduceText;
    std::string ProductionCostText;
};

}  // namespace game
