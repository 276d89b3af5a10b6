#pragma once

#include "Source/Economy/EconomyFile.h"
#include "Source/Economy/GameEconomy.h"

namespace game {

// The built-in game economy table, at "Economy/GameEconomy".
class GameEconomyFile : public EconomyFile {
public:
    static constexpr const char* ResourcePath = "Economy/GameEconomy";

    game::GameEconomy GameEconomy;

    EconomyConfig& GetConfigForJson() override { return GameEconomy; }
    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
