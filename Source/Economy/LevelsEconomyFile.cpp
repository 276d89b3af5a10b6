/*
 * Exposes the levels table to the field visitor and checks that the enemy IDs used by waves
 * resolve to unit entries.
 */
#include "Source/Economy/LevelsEconomyFile.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

void LevelsEconomyFile::Fields(engine::FieldVisitor& visitor) {
    EconomyFile::Fields(visitor);
    visitor.Field("LevelsEconomy", LevelsEconomy);
}

void LevelsEconomyFile::SanityCheck() const {
    auto known = [this](const std::string& enemyId) {
        for (const auto& enemy : LevelsEconomy.Enemies) {
            if (enemy.UnitId == enemyId) {
                return true;
            }
        }
        return false;
    };
    // The walk goes on after an error, so an unknown ID used by two groups is logged twice, each
    // time with its own level and wave; an empty table logs nothing.
    for (const auto& level : LevelsEconomy.Levels) {
        for (const auto& wave : level.Waves) {
            for (const auto& group : wave.EnemySetup) {
                if (!known(group.EnemyId)) {
                    engine::Log::Error(
                        fmt::format("Cannot find enemy economy for enemy ID: {0} in level {1}, wave {2}",
                                    group.EnemyId, level.LevelId, wave.WaveId));
                }
            }
        }
    }
}

}  // namespace game
