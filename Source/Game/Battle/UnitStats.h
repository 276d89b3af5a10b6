#pragma once

#include <optional>

#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Battle/UnitEconomy.h"

namespace game {

// Reading a unit's stats from its economy record.
class UnitStats {
public:
    UnitStats() = delete;

    // The value of the record's first entry for the stat; none when it has no entry.
    static std::optional<float> Find(const UnitEconomy& economy, StatType type) {
        for (const StatValueData& stat : economy.Stats) {
            if (stat.StatType == type) {
                return stat.StatValue;
            }
        }
        return std::nullopt;
    }

    // The same, 0 for a stat the record lacks.
    static float Get(const UnitEconomy& economy, StatType type) { return Find(economy, type).value_or(0.0f); }
};

}  // namespace game
