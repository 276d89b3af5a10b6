/*
 * Checks how the picker turns a table of entries into a pool of rows on offer and draws the shop's
 * slots from it. BuildPool takes at most one level from an entry, judged by the active power-ups
 * and the buildings on the level, and leaves out excluded rows. Pick then draws for each slot by
 * the balance and the low bound, and a wave preset may override the result. Rows travel as pairs
 * of entry index and level index, which RowOf turns back into table data. The draws use the global
 * random state, so tests that compare or sweep them seed it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Random.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpPicker.h"
#include "Tests/Game/Logic/PowerUps/PowerUpFixture.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::PowerUpPicker;
using game::PowerUpRowId;
using game::PowerUpType;
using zktest::Entry;

class PowerUpPickerTest : public zktest::StaticsTest {
protected:
    // Keeps the order of the rows, so index i of the result is the cost in slot i.
    std::vector<int32_t> Costs(const PowerUpPicker& picker, const std::vector<PowerUpRowId>& rows) const {
        std::vector<int32_t> costs;
        for (const PowerUpRowId& row : rows) {
            costs.push_back(picker.RowOf(row).ScCostAmount);
        }
        return costs;
    }

    PowerUpPicker::ActiveList Active;
    zktest::FakePowerUpLevel Level;
};

TEST_F(PowerUpPickerTest, EachSlotDrawsFromItsCostBandOverManySeeds) {
    struct Case {
        int64_t balance;
        std::vector<int32_t> costs;
        // Each slot's allowed costs.
        std::vector<std::vector<int32_t>> bands;
    };
    const std::vector<Case> cases = {
        // L = 30: cheap <= 30, middle 30..100, dear > 100.
        {100, {10, 20, 30, 60, 100, 150, 400}, {{10, 20, 30}, {30, 60, 100}, {150, 400}}},
        // Balance 0: the free row is the cheap one; the middle band (cost 0) is empty then, so any row is
        // drawn; the dear band is every positive price.
        {0, {0, 5, 50, 70}, {{0}, {5, 50, 70}, {5, 50, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        const auto table = zktest::RowsCosting(c.costs);
        PowerUpPicker picker(table, Active, &Level);
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // Seeding before each pick makes a failure repeatable from the seed in its message.
            engine::Random::InitState(seed);
            const auto rows = picker.Pick(picker.BuildPool(), c.balance, 0.3f, nullptr, 3);
            ASSERT_EQ(rows.size(), 3u);
            const auto costs = Costs(picker, rows);
            for (size_t slot = 0; slot < 3; ++slot) {
                // A cost on an edge may belong to two bands: at a balance of 100 the row of 30 is
                // allowed in both the cheap and the middle slot.
                const auto& band = c.bands[slot];
                EXPECT_NE(std::find(band.begin(), band.end(), costs[slot]), band.end())
                    << "seed " << seed << " slot " << slot << " cost " << costs[slot];
            }
        }
    }
}

TEST_F(PowerUpPickerTest, ASlotWithNoRowInItsBandTakesAnyRowLeftAndTheThreeRowsDiffer) {
    // Everything is dear at a balance of 10: the cheap and middle slots fall back to any row.
    const auto table = zktest::RowsCosting({50, 60, 70, 80});
    PowerUpPicker picker(table, Active, &Level);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        // The low bound is 0.3 * 10 = 3, so the cheap band ends at 3 and the middle one at 10,
        // both below the lowest cost of 50.
        auto rows = picker.Pick(picker.BuildPool(), 10, 0.3f, nullptr, 3);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_FALSE(rows[0] == rows[1] || rows[1] == rows[2] || rows[0] == rows[2]) << "seed " << seed;
    }
}

TEST_F(PowerUpPickerTest, FewerRowsThanSlotsGiveAsManyOffersAsRows) {
    for (size_t count : {0u, 1u, 2u}) {
        SCOPED_TRACE(count);
        // Makes count entries that all cost 10. With a count of 0 the pool is empty, and Pick
        // returns an empty list.
        const auto table = zktest::RowsCosting(std::vector<int32_t>(count, 10));
        PowerUpPicker picker(table, Active, &Level);
        EXPECT_EQ(picker.Pick(picker.BuildPool(), 100, 0.3f, nullptr, 3).size(), count);
    }
}

TEST_F(PowerUpPickerTest, APresetOverridesSlotsWithoutChangingTheRandomSequenceAndMayRepeatARandomSlot) {
    auto table = zktest::RowsCosting({10, 50, 200, 20, 80, 300});
    // Comes after six entries and so has index 6, which the expected id {6, 0} relies on.
    table.push_back(Entry(PowerUpType::BaseUpgrade, "", {{0.2f, 25}}, true));
    PowerUpPicker picker(table, Active, &Level);

    engine::Random::InitState(7);
    const auto plain = picker.Pick(picker.BuildPool(), 100, 0.3f, nullptr, 3);
    // The state after a pick without a preset. The second pick starts from the same seed and must
    // end in this state, which shows that the overridden slots still use up their random draws.
    const engine::Random::State afterPlain = engine::Random::GetState();

    // Slot 0 takes the gate upgrade, slot 1 names nothing in the table (keeps its row), slot 2 takes the
    // row that plain slot 0 drew, so two slots may show one row.
    const auto& first = table[plain[0].Entry];
    const std::vector<game::WavePowerUpPreSetup> preset = {
        {PowerUpType::BaseUpgrade, ""}, {PowerUpType::NewBuilding, "Nothing"}, {first.PowerUpType, first.P1}};
    engine::Random::InitState(7);
    const auto withPreset = picker.Pick(picker.BuildPool(), 100, 0.3f, &preset, 3);
    EXPECT_EQ(engine::Random::GetState(), afterPlain);
    ASSERT_EQ(withPreset.size(), 3u);
    EXPECT_EQ(withPreset[0], (PowerUpRowId{6, 0}));
    EXPECT_EQ(withPreset[1], plain[1]);
    EXPECT_EQ(withPreset[2], plain[0]);
}

TEST_F(PowerUpPickerTest, ThePoolOffersRepeatedEntriesAtOneBoughtOnesOneUpAndLeavesMaxedOnesOut) {
    const std::vector<game::PowerUpEconomy> table = {
        Entry(PowerUpType::BaseUpgrade, "", {{0.5f, 10}, {0.7f, 20}}, true),
        Entry(PowerUpType::UnitUpgrade, "Melee", {{0.1f, 10}, {0.2f, 20}, {0.3f, 30}}),
        Entry(PowerUpType::ActivationZone, "", {{1, 10}, {2, 20}}),
        Entry(PowerUpType::UnitUpgrade, "Ranged", {{0.1f, 10}}),
    };
    // The first three entries are active at level 2. Only entry 1 has a level above that; entry 0
    // is flagged as repeatable and starts again at 1, and entry 2 has reached its last level.
    Active.push_back(game::PowerUpFactory::CreatePowerUp(table[0], 2, &Level));
    Active.push_back(game::PowerUpFactory::CreatePowerUp(table[1], 2, &Level));
    Active.push_back(game::PowerUpFactory::CreatePowerUp(table[2], 2, &Level));
    PowerUpPicker picker(table, Active, &Level);
    EXPECT_EQ(picker.AllowedLevel(table[0]), 1);
    EXPECT_EQ(picker.AllowedLevel(table[1]), 3);
    EXPECT_EQ(picker.AllowedLevel(table[2]), std::nullopt);
    EXPECT_EQ(picker.AllowedLevel(table[3]), 1);
    // Allowed levels count from 1 and row ids from 0, so level 3 of entry 1 becomes {1, 2}. Entry
    // 2 has no allowed level and is absent.
    EXPECT_EQ(picker.BuildPool(), (std::vector<PowerUpRowId>{{0, 0}, {1, 2}, {3, 0}}));
}

TEST_F(PowerUpPickerTest, ABuildingUpgradeIsOfferedOnlyWhileItsBuildingIsOnTheLevel) {
    const std::vector<game::PowerUpEconomy> table = {
        Entry(PowerUpType::BuildingUpgrade, "Sawmill", {{2, 10}}),
        Entry(PowerUpType::BuildingUpgrade, "NoSuchBuilding", {{2, 10}}),
    };
    PowerUpPicker picker(table, Active, &Level);
    EXPECT_TRUE(picker.BuildPool().empty());
    // The picker already exists at this point, so BuildPool has to ask the level anew on each
    // call. The second entry names no building that is present and stays out.
    Level.Present.insert(game::BuildingType::Sawmill);
    EXPECT_EQ(picker.BuildPool(), (std::vector<PowerUpRowId>{{0, 0}}));
}

TEST_F(PowerUpPickerTest, TheRerollExclusionTellsEqualRowsOfTwoEntriesApartByPosition) {
    // Two entries with rows of equal values: excluding the first's row keeps the second's.
    const std::vector<game::PowerUpEconomy> table = {
        Entry(PowerUpType::UnitUpgrade, "Melee", {{0.1f, 10}}),
        Entry(PowerUpType::UnitUpgrade, "Melee", {{0.1f, 10}}),
        Entry(PowerUpType::BaseUpgrade, "", {{0.2f, 10}}),
    };
    PowerUpPicker picker(table, Active, &Level);
    // Excluding by value would drop both Melee rows and leave only {2, 0}.
    EXPECT_EQ(picker.BuildPool({{0, 0}}), (std::vector<PowerUpRowId>{{1, 0}, {2, 0}}));
}

}  // namespace
