/*
 * Passes the icon lists and the single power-up icons to the visitor, each under its member name.
 */
#include "Source/Settings/IconsSettings.h"

namespace game {

void IconsSettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("StatIcons", StatIcons);
    // This list and CurrencyIcons share a row type, so swapping their names would still compile
    // but exchange the icons. BuildingIcons and NewBuildingPowerUpIcons are alike in this.
    visitor.Field("CurrencyRewardIcons", CurrencyRewardIcons);
    visitor.Field("CurrencyIcons", CurrencyIcons);
    visitor.Field("TokenIcons", TokenIcons);
    visitor.Field("ShopIcons", ShopIcons);
    visitor.Field("BuildingIcons", BuildingIcons);
    visitor.Field("ResourceIcons", ResourceIcons);
    visitor.Field("UnitIcons", UnitIcons);
    visitor.Field("BaseUpgradePowerUpIcon", BaseUpgradePowerUpIcon);
    visitor.Field("MeleeUnitUpgradePowerUpIcon", MeleeUnitUpgradePowerUpIcon);
    visitor.Field("RangedUnitUpgradePowerUpIcon", RangedUnitUpgradePowerUpIcon);
    visitor.Field("ActivationZonePowerUpIcons", ActivationZonePowerUpIcons);
    visitor.Field("NewBuildingPowerUpIcons", NewBuildingPowerUpIcons);
}

}  // namespace game
