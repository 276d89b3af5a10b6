#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Source/Economy/GameEconomy.h"
#include "Source/Game/Logic/PowerUps/IPowerUpLevel.h"
#include "Source/Game/Logic/PowerUps/IPowerUpShopPopup.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpShopPopupArgs.h"
#include "Source/Serialization/EnumNames.h"

namespace zktest {

// A level whose state power-ups read and change, writing each change down.
class FakePowerUpLevel : public game::IPowerUpLevel {
public:
    // One text per change, in the order made, with its arguments, such as "zone 2".
    std::vector<std::string> Calls;
    // Filled by the test alone: setting or restoring a building's level is recorded but adds
    // nothing here.
    std::set<game::BuildingType> Present;
    float Gate = 100.0f;
    int32_t Hp = 100;

    bool IsBuildingPresent(game::BuildingType type) const override { return Present.count(type) > 0; }
    std::string BuildingName(game::BuildingType type) const override { return "name of " + game::EnumToName(type); }
    std::string BuildingProductionIcon(game::BuildingType) const override { return "<sprite=3>"; }
    // The same cost for whatever building is asked about, so a test need not set one up.
    CostList CurrentBuildingCost(game::BuildingType) const override {
        return {{game::ResourceType::Water, 4}, {game::ResourceType::Wood, 2}};
    }
    void AddNewBuildingCard(const std::string& type) override { Calls.push_back("card " + type); }
    void SetBuildingLevel(game::BuildingType type, int32_t level) override {
        Calls.push_back(fmt::format("building {} {}", game::EnumToName(type), level));
    }
    void RestoreBuildingLevel(game::BuildingType type, int32_t level) override {
        Calls.push_back(fmt::format("restore building {} {}", game::EnumToName(type), level));
    }
    void SetZoneLevel(int32_t level) override { Calls.push_back(fmt::format("zone {}", level)); }
    float GateHealth() const override { return Gate; }
    void SetGateHealth(float health) override {
        // Stored as well as recorded, so a later GateHealth sees the new value.
        Gate = health;
        Calls.push_back(fmt::format("gate {}", health));
    }
    int32_t BaseHp() const override { return Hp; }
    void SetStatPowerUp(game::StatType stat, float value, bool isMelee) override {
        Calls.push_back(fmt::format("stat {} {} {}", game::EnumToName(stat), value, isMelee ? "melee" : "ranged"));
    }
};

// A shop popup that keeps what it was shown and closes when told.
class FakeShopPopup : public game::IPowerUpShopPopup {
public:
    int Shows = 0;
    int Layouts = 0;
    // Plain pointers that own nothing; they hold good as long as the power-ups themselves live.
    std::vector<const game::PowerUp*> Purchased;
    std::shared_ptr<game::PowerUpShopPopupArgs> Args;
    std::function<void()> OnClosed;

    // Showing the shop again replaces the arguments and the callback, and the earlier callback is
    // not called.
    void ShowShop(std::shared_ptr<game::PowerUpShopPopupArgs> args, std::function<void()> onClosed) override {
        ++Shows;
        Args = std::move(args);
        OnClosed = std::move(onClosed);
    }
    void SetPowerUps(const std::vector<game::LogicRef<game::PowerUp>>&) override { ++Layouts; }
    void SetPowerUpPurchased(const game::PowerUp& powerUp) override { Purchased.push_back(&powerUp); }
    // Does nothing before the first ShowShop. The callback is kept afterwards, so closing twice
    // calls it twice.
    void Close() {
        if (OnClosed) {
            OnClosed();
        }
    }
};

// One power-up entry with its level rows: {value, cost} per level from 1.
struct RowSpec {
    float Value;
    int32_t Cost;
};

// Type, P1 and rarity are repeated on all rows, and levels are numbered by position: {{0.1f, 5},
// {0.2f, 9}} gives level 1 costing 5 and level 2 costing 9. An empty list gives an entry without
// levels.
inline game::PowerUpEconomy Entry(game::PowerUpType type, std::string p1, std::vector<RowSpec> rows,
                                  bool repeated = false,
                                  game::RarityType rarity = game::RarityType::Common) {
    game::PowerUpEconomy entry;
    entry.PowerUpType = type;
    entry.P1 = p1;
    entry.IsRepeated = repeated;
    int32_t level = 1;
    for (const RowSpec& spec : rows) {
        game::PowerUpLevelEconomy row;
        row.PowerUpType = type;
        row.P1 = p1;
        row.Level = level++;
        row.Value = spec.Value;
        row.ScCostAmount = spec.Cost;
        row.RarityType = rarity;
        row.Description = fmt::format("{} {} level {}", game::EnumToName(type), p1, row.Level);
        entry.Levels.push_back(row);
    }
    return entry;
}

// A zone entry (one row) per cost: the cheapest way to fill a table with rows of given prices.
inline std::vector<game::PowerUpEconomy> RowsCosting(const std::vector<int32_t>& costs) {
    std::vector<game::PowerUpEconomy> table;
    for (size_t i = 0; i < costs.size(); ++i) {
        // The place in the list makes each P1 different: costs {5, 9} give "u0" at 5 and "u1" at
        // 9, both with the value 0.1.
        table.push_back(Entry(game::PowerUpType::UnitUpgrade, fmt::format("u{}", i), {{0.1f, costs[i]}}));
    }
    return table;
}

}  // namespace zktest
