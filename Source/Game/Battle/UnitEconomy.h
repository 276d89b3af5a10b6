#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Game/Battle/StatValueData.h"

namespace game {

// A hero unit (GameEconomy.PlayerUnits) or an enemy (LevelsEconomy.Enemies).
class UnitEconomy {
public:
    // A UnitType name for heroes; the id that waves name for enemies.
    std::string UnitId;
    // The template name of an enemy.
    std::string UnitPrefab;
    // Stored; nothing reads it.
    bool HasAoe{};
    // Radius of a ranged attack's area damage.
    float AoeRadius{};
    // Share of an attack's damage dealt around the target.
    float AoeDamagePercent{};
    std::vector<StatValueData> Stats;

    template <class Io>
    void Members(Io& io) {
        io("UnitId", UnitId);
        io("UnitPrefab", UnitPrefab);
        io("HasAoe", HasAoe);
        io("AoeRadius", AoeRadius);
        io("AoeDamagePercent", AoeDamagePercent);
        io("Stats", Stats);
    }
};

}  // namespace game
