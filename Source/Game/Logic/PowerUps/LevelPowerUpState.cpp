/*
 * Forwards the questions and changes of power-ups to the current level, the game economy and the
 * character service. Each call fetches its target anew through Get and keeps nothing, so it works
 * on whatever is in place at that moment. When a manager, service or record is absent, reads
 * return an empty or zero value, while changes log a warning through NotWired and do nothing. Gate
 * health is read and set directly, with no such check.
 */
#include "Source/Game/Logic/PowerUps/LevelPowerUpState.h"

#include "Engine/Core/Log.h"
#include "Source/Economy/EconomyError.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Battle/CharacterService.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingEconomy.h"
#include "Source/Game/Buildings/BuildingsManager.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

namespace {

void NotWired(const std::string& what) {
    engine::Log::Warning("Power-ups can't reach " + what + " on this level yet; nothing changes");
}

// The result points into the economy's Buildings list and is not a copy. A type without a record
// and an economy that can't be read both come back as null, so callers need one test; only the
// second logs an error.
const BuildingEconomy* FindBuilding(BuildingType type) {
    try {
        for (const BuildingEconomy& building : Get::GameEconomy().Buildings) {
            if (building.Type == type) {
                return &building;
            }
        }
    } catch (const EconomyError& error) {
        engine::Log::Error(std::string("Power-ups have no game economy: ") + error.what());
    }
    return nullptr;
}

}  // namespace

bool LevelPowerUpState::IsBuildingPresent(BuildingType type) const {
    const LevelViewVars& level = Get::LevelViewVars();
    for (const LogicRef<Building>& building : level.BuildingsOnLevel) {
        // The destroyed test keeps a building that is still listed, but already gone, from
        // counting as present.
        if (building && !building->IsDestroyed() && building->Economy().Type == type) {
            return true;
        }
    }
    // The card list itself can be unset, which is different from empty, so it is tested before its
    // entries are.
    if (const auto& cards = level.BuildingCards.Value()) {
        for (const auto& card : *cards) {
            if (card && card->Type == type) {
                return true;
            }
        }
    }
    return false;
}

std::string LevelPowerUpState::BuildingName(BuildingType type) const {
    const BuildingEconomy* building = FindBuilding(type);
    return building ? building->Name : std::string();
}

std::string LevelPowerUpState::BuildingProductionIcon(BuildingType type) const {
    const BuildingEconomy* building = FindBuilding(type);
    return building ? building->GetProductionIcon() : std::string();
}

// Without a manager the list is empty and no warning is logged, so an empty result doesn't prove
// that the building is free.
IPowerUpLevel::CostList LevelPowerUpState::CurrentBuildingCost(BuildingType type) const {
    CostList cost;
    if (const auto& buildings = Get::LevelViewVars().BuildingsManager) {
        for (const auto& [resource, amount] : buildings->GetCurrentCostDataForBuilding(type)) {
            cost.emplace_back(resource, amount);
        }
    }
    return cost;
}

void LevelPowerUpState::AddNewBuildingCard(const std::string& buildingType) {
    if (const auto& buildings = Get::LevelViewVars().BuildingsManager) {
        buildings->AddNewBuildingCard(buildingType);
    } else {
        NotWired("the building cards (a " + buildingType + " card)");
    }
}

void LevelPowerUpState::SetBuildingLevel(BuildingType type, int32_t level) {
    if (const auto& buildings = Get::LevelViewVars().BuildingsManager) {
        buildings->SetBuildingLevel(type, level);
    } else {
        NotWired("the buildings (" + EnumToName(type) + ")");
    }
}

void LevelPowerUpState::RestoreBuildingLevel(BuildingType type, int32_t level) {
    if (const auto& buildings = Get::LevelViewVars().BuildingsManager) {
        buildings->RestoreBuildingLevel(type, level);
    } else {
        NotWired("the buildings (" + EnumToName(type) + ")");
    }
}

void LevelPowerUpState::SetZoneLevel(int32_t level) {
    if (const auto& zone = Get::LevelViewVars().ActivationZoneManager) {
        zone->SetZoneLevel(level);
    } else {
        NotWired("the activation zone");
    }
}

float LevelPowerUpState::GateHealth() const {
    return Get::LevelViewVars().GateHealth.Value();
}

// The health is passed on as given: nothing here clamps it to BaseHp, so the caller keeps it in
// range.
void LevelPowerUpState::SetGateHealth(float health) {
    Get::LevelViewVars().GateHealth.SetValue(health);
}

int32_t LevelPowerUpState::BaseHp() const {
    const LevelEconomy* level = Get::LevelViewVars().LevelEconomy;
    // 0 also stands for a level without an economy record, so a caller that divides by the result
    // has to allow for it.
    return level ? level->BaseHp : 0;
}

void LevelPowerUpState::SetStatPowerUp(StatType stat, float value, bool isMelee) {
    if (auto* characters = Get::Service<CharacterService>()) {
        characters->SetStatPowerUp(stat, value, isMelee);
    } else {
        // The message names the stat and the hero group, so the log tells which bonus was dropped.
        NotWired(std::string("the heroes' ") + EnumToName(stat) + (isMelee ? " (melee)" : " (ranged)"));
    }
}

}  // namespace game
