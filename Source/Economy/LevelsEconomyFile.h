#pragma once

#include "Source/Economy/EconomyFile.h"
#include "Source/Economy/LevelsEconomy.h"

namespace game {

// The built-in levels economy table, at "Economy/LevelsEconomy".
class LevelsEconomyFile : public EconomyFile {
public:
    static constexpr const char* ResourcePath = "Economy/LevelsEconomy";

    game::LevelsEconomy LevelsEconomy;

    EconomyConfig& GetConfigForJson() override { return LevelsEconomy; }
    void Fields(engine::FieldVisitor& visitor) override;

    // An authoring check: logs an error for every enemy group of every wave whose EnemyId names no entry of
    // Enemies. Nothing in the game calls it.
    void SanityCheck() const;
};

}  // namespace game
