/*
 * Finds a building type's icon in the icon settings and joins it with the stored texts as tooltip
 * data.
 */
#include "Source/Game/Buildings/BuildingViewOrigin.h"

#include "Source/Settings/IconsSettings.h"

namespace game {

std::string BuildingViewOrigin::IconOf(game::BuildingType type) {
    engine::Ref<IconsSettings> icons = IconsSettings::Asset();
    if (!icons) {
        return "";
    }
    // The first row of the type wins; later rows are not reached.
    for (const BuildingIconsPair& pair : icons->BuildingIcons) {
        if (pair.Type == type) {
            return pair.Icon;
        }
    }
    return "";
}

BuildingInfoTooltipData BuildingViewOrigin::GetInfoTooltipData() const {
    return BuildingInfoTooltipData{IconOf(BuildingType), BuildingDescription, ProductionDescription};
}

}  // namespace game
