/*
 * Ties an economy record to its row for the current level and turns that row into values,
 * descriptions and icons. PowerUpFactory picks the subclass from the record's type, the base
 * constructor selects the row through SetLevel, and the getters read whichever row is selected. A
 * level without a row leaves that pointer null, which the getters here answer with 0 or an empty
 * text. Records and rows are held by pointer, so the economy data must outlive the power-ups and
 * its rows must not move.
 */
#include "Source/Game/Logic/PowerUps/PowerUp.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Source/Game/Get.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Settings/IconsSettings.h"
#include "Source/Settings/SettingsLinker.h"

namespace game {

namespace {

engine::Ref<IconsSettings> Icons() {
    return Get::Settings().IconsSettings();
}

// The list is chosen by a pointer to member, so new buildings and building upgrades share one
// search over different icon lists. No settings and no matching pair both give an empty text.
std::string BuildingIcon(const std::vector<BuildingIconsPair> IconsSettings::*list, BuildingType type) {
    engine::Ref<IconsSettings> icons = Icons();
    if (!icons) {
        return {};
    }
    for (const BuildingIconsPair& pair : (*icons).*list) {
        if (pair.Type == type) {
            return pair.Icon;
        }
    }
    return {};
}

BuildingType ParseBuildingType(const std::string& text, const char* kind) {
    if (std::optional<BuildingType> type = EnumFromName<BuildingType>(text)) {
        return *type;
    }
    engine::Log::Error(std::string("Can not parse building type for ") + kind + ": " + text);
    // 0 marks a failed parse; the constructors test for it before they ask the level about the
    // building.
    return static_cast<BuildingType>(0);
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that itself contains the
    // searched text isn't replaced again. The searched text must not be empty, or the loop would
    // never end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

int32_t RoundPowerUpValue(float value) {
    // NaN is caught first because it would pass through clamp, and casting it to an integer is
    // undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The work is done in double because float can't hold the largest int32_t exactly.
    const double rounded = std::nearbyint(static_cast<double>(value));
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(rounded, low, high));
}

PowerUp::PowerUp(const PowerUpEconomy& economy, int32_t level) : _economy(&economy) {
    SetLevel(level);
}

bool PowerUp::IsMaxLevel() const {
    // The highest level is searched for, so the rows need no order. Without a selected row the
    // answer is false, even when the record has no rows at all.
    int32_t highest = std::numeric_limits<int32_t>::min();
    for (const PowerUpLevelEconomy& row : _economy->Levels) {
        highest = std::max(highest, row.Level);
    }
    return _levelEconomy && _levelEconomy->Level == highest;
}

std::string PowerUp::GetDescription() const {
    return _levelEconomy ? _levelEconomy->Description : std::string();
}

void PowerUp::SetLevel(int32_t level) {
    // Reset first, so that an unknown level leaves no row selected instead of keeping the old one.
    _levelEconomy = nullptr;
    for (const PowerUpLevelEconomy& row : _economy->Levels) {
        if (row.Level == level) {
            _levelEconomy = &row;
            return;
        }
    }
}

void PowerUp::Upgrade() {
    if (!IsMaxLevel()) {
        // Steps by exactly one, so the rows need consecutive levels: with rows 1, 2 and 4, a step
        // from 2 asks for 3 and leaves no row selected.
        SetLevel(Level() + 1);
    }
}

int32_t ActivationZonePowerUp::ZoneLevel() const {
    return _levelEconomy ? RoundPowerUpValue(_levelEconomy->Value) : 0;
}

std::string ActivationZonePowerUp::GetIcon() const {
    engine::Ref<IconsSettings> icons = Icons();
    if (!icons || icons->ActivationZonePowerUpIcons.empty()) {
        return {};
    }
    const auto& list = icons->ActivationZonePowerUpIcons;
    // Level 1 takes the first icon and levels past the list keep the last: with 3 icons, level 5
    // gives index 4, clamped to 2. The empty test above is needed because clamp requires an upper
    // bound not below the lower one.
    const int64_t index = std::clamp<int64_t>(int64_t{Level()} - 1, 0, static_cast<int64_t>(list.size()) - 1);
    return list[static_cast<size_t>(index)];
}

std::string BaseUpgradePowerUp::GetIcon() const {
    engine::Ref<IconsSettings> icons = Icons();
    return icons ? icons->BaseUpgradePowerUpIcon : std::string();
}

NewBuildingPowerUp::NewBuildingPowerUp(const PowerUpEconomy& economy, int32_t level,
                                       const IPowerUpLevel* levelState)
    : PowerUp(economy, level), _levelState(levelState) {
    BuildingType = ParseBuildingType(economy.P1, "NewBuildingPowerUp");
    // The icon is read once, here, while the cost is asked of the level state on each call and so
    // follows the building's current level. That state is kept by pointer and must outlive this
    // power-up.
    if (static_cast<int32_t>(BuildingType) != 0 && _levelState) {
        _productionIcon = _levelState->BuildingProductionIcon(BuildingType);
    }
}

IPowerUpLevel::CostList NewBuildingPowerUp::GetCostDataForBuilding() const {
    return _levelState ? _levelState->CurrentBuildingCost(BuildingType) : IPowerUpLevel::CostList{};
}

std::string NewBuildingPowerUp::GetDescription() const {
    return PowerUp::GetDescription() + " <size=150%>" + _productionIcon + "</size>";
}

std::string NewBuildingPowerUp::GetIcon() const {
    return BuildingIcon(&IconsSettings::NewBuildingPowerUpIcons, BuildingType);
}

BuildingUpgradePowerUp::BuildingUpgradePowerUp(const PowerUpEconomy& economy, int32_t level,
                                               const IPowerUpLevel* levelState)
    : PowerUp(economy, level) {
    BuildingType = ParseBuildingType(economy.P1, "BuildingUpgradePowerUp");
    // The level state is used only during construction and isn't kept; the name stays as it was
    // read here.
    if (static_cast<int32_t>(BuildingType) != 0 && levelState) {
        _buildingName = levelState->BuildingName(BuildingType);
    }
}

int32_t BuildingUpgradePowerUp::BuildingLevel() const {
    return _levelEconomy ? RoundPowerUpValue(_levelEconomy->Value) : 0;
}

std::string BuildingUpgradePowerUp::GetDescription() const {
    // With the name Farm, "Upgrade {0}" becomes "Upgrade Farm"; an empty name just removes the
    // placeholder.
    return ReplaceAll(PowerUp::GetDescription(), "{0}", _buildingName);
}

std::string BuildingUpgradePowerUp::GetIcon() const {
    return BuildingIcon(&IconsSettings::BuildingIcons, BuildingType);
}

std::string UnitUpgradePowerUp::GetIcon() const {
    engine::Ref<IconsSettings> icons = Icons();
    if (!icons) {
        return {};
    }
    return IsMeleeUnit() ? icons->MeleeUnitUpgradePowerUpIcon : icons->RangedUnitUpgradePowerUpIcon;
}

std::unique_ptr<PowerUp> PowerUpFactory::CreatePowerUp(const PowerUpEconomy& economy, int32_t level,
                                                       const IPowerUpLevel* levelState) {
    // Only the two building kinds need the level state. A type without a case falls out of the
    // switch to the error and a null result, so callers must check what they get.
    switch (economy.PowerUpType) {
        case PowerUpType::ActivationZone:
            return std::make_unique<ActivationZonePowerUp>(economy, level);
        case PowerUpType::BaseUpgrade:
            return std::make_unique<BaseUpgradePowerUp>(economy, level);
        case PowerUpType::NewBuilding:
            return std::make_unique<NewBuildingPowerUp>(economy, level, levelState);
        case PowerUpType::BuildingUpgrade:
            return std::make_unique<BuildingUpgradePowerUp>(economy, level, levelState);
        case PowerUpType::UnitUpgrade:
            return std::make_unique<UnitUpgradePowerUp>(economy, level);
    }
    engine::Log::Error("PowerUp not implemented " + EnumToName(economy.PowerUpType));
    return nullptr;
}

}  // namespace game
