#pragma once

#include <string>
#include <vector>

#include "Source/Core/Settings/SettingsScriptableObject.h"
#include "Source/Settings/IconPairs.h"

namespace game {

// The icons of stats, currencies, tokens, shop items, buildings, resources, units and power-ups. Sprites are
// held by resource path; empty is none.
class IconsSettings : public SettingsScriptableObject<IconsSettings> {
public:
    // The menu entry differs from the class name; the resource path follows the class name.
    static constexpr const char* MenuEntry = "Settings/IconSettings";

    std::vector<StatIconPair> StatIcons;
    std::vector<CurrencyIconPair> CurrencyRewardIcons;
    std::vector<CurrencyIconPair> CurrencyIcons;
    std::vector<TokenIconsPair> TokenIcons;
    std::vector<IdIconPair> ShopIcons;
    std::vector<BuildingIconsPair> BuildingIcons;
    std::vector<ResourceIconPair> ResourceIcons;
    std::vector<UnitIconPair> UnitIcons;

    std::string BaseUpgradePowerUpIcon;
    std::string MeleeUnitUpgradePowerUpIcon;
    std::string RangedUnitUpgradePowerUpIcon;
    // Zone level L at position L - 1.
    std::vector<std::string> ActivationZonePowerUpIcons;
    std::vector<BuildingIconsPair> NewBuildingPowerUpIcons;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
