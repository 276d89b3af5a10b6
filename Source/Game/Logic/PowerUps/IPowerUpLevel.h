#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/ResourceType.h"

namespace game {

// What power-ups read of the level and change on it: the buildings, the zone, the gate and the heroes. The
// power-up manager reaches the level only through this, so that each owner of those parts answers for its
// own, and tests put a fake in its place.
class IPowerUpLevel {
public:
    using CostList = std::vector<std::pair<ResourceType, int32_t>>;

    virtual ~IPowerUpLevel() = default;

    // A building of the type stands on the level or waits on one of the level's cards.
    virtual bool IsBuildingPresent(BuildingType type) const = 0;
    // The building's display name; empty when the type has no economy record.
    virtual std::string BuildingName(BuildingType type) const = 0;
    // The glyph of what the building produces; empty when it has no economy record.
    virtual std::string BuildingProductionIcon(BuildingType type) const = 0;
    // The construction cost at the type's current level, in the table's order.
    virtual CostList CurrentBuildingCost(BuildingType type) const = 0;

    // One more card of the building named by the text.
    virtual void AddNewBuildingCard(const std::string& buildingType) = 0;
    // Cards, spawn level and every placed building of the type move to the level (a bought upgrade).
    virtual void SetBuildingLevel(BuildingType type, int32_t level) = 0;
    // The same level on resume: the restored buildings already hold their saved state, so nothing is
    // refilled.
    virtual void RestoreBuildingLevel(BuildingType type, int32_t level) = 0;
    virtual void SetZoneLevel(int32_t level) = 0;
    virtual float GateHealth() const = 0;
    virtual void SetGateHealth(float health) = 0;
    // The level's BaseHp.
    virtual int32_t BaseHp() const = 0;
    // The attack (or other stat) bonus of melee or of ranged heroes.
    virtual void SetStatPowerUp(StatType stat, float value, bool isMelee) = 0;
};

}  // namespace game
