#pragma once

#include "Source/Game/Logic/PowerUps/IPowerUpLevel.h"

namespace game {

// The level state that power-ups reach when nothing else is wired: the zone through the level's
// ActivationZoneManager, the gate through LevelViewVars.GateHealth and the level's BaseHp, building names
// from the game economy, the buildings and cards through the level's BuildingsManager, hero bonuses through
// the CharacterService. Without one of those, its calls log a warning and change nothing.
class LevelPowerUpState : public IPowerUpLevel {
public:
    bool IsBuildingPresent(BuildingType type) const override;
    std::string BuildingName(BuildingType type) const override;
    std::string BuildingProductionIcon(BuildingType type) const override;
    CostList CurrentBuildingCost(BuildingType type) const override;
    void AddNewBuildingCard(const std::string& buildingType) override;
    void SetBuildingLevel(BuildingType type, int32_t level) override;
    void RestoreBuildingLevel(BuildingType type, int32_t level) override;
    void SetZoneLevel(int32_t level) override;
    float GateHealth() const override;
    void SetGateHealth(float health) override;
    int32_t BaseHp() const override;
    void SetStatPowerUp(StatType stat, float value, bool isMelee) override;
};

}  // namespace game
