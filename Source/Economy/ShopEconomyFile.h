#pragma once

#include "Source/Economy/EconomyFile.h"
#include "Source/Economy/ShopEconomy.h"

namespace game {

// The built-in shop economy table, at "Economy/ShopEconomy".
class ShopEconomyFile : public EconomyFile {
public:
    static constexpr const char* ResourcePath = "Economy/ShopEconomy";

    game::ShopEconomy ShopEconomy;

    EconomyConfig& GetConfigForJson() override { return ShopEconomy; }
    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
