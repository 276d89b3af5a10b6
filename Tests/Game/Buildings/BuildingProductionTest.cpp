/*
 * Checks how buildings turn elapsed time into resources, currency or units, and what makes them
 * pause, end or refuse to work. Tests describe a small economy table in code, make a building of a
 * chosen kind from it and advance it by calling UpdateTime directly, so the building manager does
 * not take part in the ticking. The fixture sets the Battle stage and Make switches the building
 * to working; time counts only while both the stage and that flag allow it. Outcomes are read from
 * the resource and currency systems, the building's view origin and model, and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Buildings/BuildingKinds.h"
#include "Source/Game/Buildings/EventBuildingDestroyed.h"
#include "Source/Game/Buildings/UnitProductionLink.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/ViewVars.h"
#include "Tests/Support/BuildingTables.h"
#include "Tests/Support/FieldWorld.h"

namespace {

using engine::LogLevel;
using game::BuildingEconomy;
using game::BuildingLevelEconomy;
using game::BuildingModel;
using game::BuildingProductionType;
using game::BuildingResourceData;
using game::BuildingType;
using game::CurrencyType;
using game::ResourceType;
using game::SubStageName;
using game::UnitType;
using testing::ElementsAre;

// The product is given by name and the cycle time in seconds; a negative capacity means unlimited.
// Row(1, 10, 2.0f, "Water", 4) makes 4 water every 2 seconds until 10 have been made.
BuildingLevelEconomy Row(int32_t level, int32_t capacity, float prodTime, std::string prod, int32_t amount,
                         std::vector<BuildingResourceData> consumption = {}) {
    BuildingLevelEconomy row;
    row.Level = level;
    row.Capacity = capacity;
    row.ProdTime = prodTime;
    row.Prod = std::move(prod);
    row.ProdAmount = amount;
    row.ConsumptionData = std::move(consumption);
    return row;
}

BuildingEconomy Economy(BuildingType type, BuildingProductionType production, std::vector<BuildingLevelEconomy> rows) {
    BuildingEconomy economy;
    economy.Name = game::EnumToName(type);
    economy.Type = type;
    economy.ProductionType = production;
    economy.Description = "Makes things";
    economy.Levels = std::move(rows);
    // Runs last because it reads the name and the rows set above and logs the ones it finds
    // faulty. Its result is dropped here; the zero cycle time test calls it directly to check the
    // count.
    economy.ResolveNames();
    return economy;
}

// The produced amount is what the building has already made at this level. It is taken off the
// row's capacity, so 4 produced of 6 leaves 2.
BuildingModel ModelAt(int32_t level, int32_t produced = 0) {
    BuildingModel model;
    model.Level = level;
    model.Produced = produced;
    return model;
}

class BuildingProductionTest : public zktest::FieldWorldTest {
protected:
    // The level has to be booted before its variables are touched. Battle is chosen because
    // production in that stage does not depend on the preparation countdown.
    BuildingProductionTest() {
        Boot();
        Level().CurrentSubStage.SetValue(SubStageName::Battle);
    }

    template <class Kind>
    std::unique_ptr<Kind> Make(const BuildingEconomy& economy, BuildingModel model = ModelAt(1)) {
        auto building = std::make_unique<Kind>(economy, model);
        // Normally the activation zone decides this. These buildings stand on no cell, so the flag
        // is set by hand.
        building->ViewOrigin().IsWorking.SetValue(true);
        return building;
    }
};

TEST_F(BuildingProductionTest, ALimitedBuildingYieldsUntilEmptyAndItsLastBatchFollowsItsEnd) {
    const BuildingEconomy economy =
        Economy(BuildingType::Well, BuildingProductionType::Resource, {Row(1, 10, 2.0f, "Water", 4)});
    auto well = Make<game::ResourceBuilding>(economy);
    std::vector<std::string> story;
    // The listener tells this building from others by address and writes into the same list as the
    // resource listener, which gives one combined order of events.
    game::ViewEventBus::Subscribe([&](const game::EventBuildingDestroyed& e) {
        story.push_back(e.Building.Get() == well.get() ? "destroyed" : "other destroyed");
    });
    Resources().ResourceValueChanged.Add([&](ResourceType type, int32_t amount) {
        story.push_back(game::EnumToName(type) + " +" + std::to_string(amount));
    });

    // Capacity 10 at 4 per cycle gives 4, 4 and then the remaining 2. The fourth cycle runs after
    // the end and must add nothing.
    for (int cycle = 0; cycle < 4; ++cycle) {
        well->UpdateTime(2.0f);
    }

    // The destroyed event precedes the last credit, so its listeners see a resource total that
    // does not yet hold the final 2.
    EXPECT_THAT(story, ElementsAre("Water +4", "Water +4", "destroyed", "Water +2"));
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 10);
    EXPECT_EQ(well->ViewOrigin().Capacity.Value(), 0);
    EXPECT_EQ(well->Model().Produced, 10);
    EXPECT_TRUE(well->IsDestroyed());
}

TEST_F(BuildingProductionTest, AnUnlimitedBuildingNeverStopsAndCountsItsCapacityBelowZero) {
    const BuildingEconomy economy =
        Economy(BuildingType::Bank, BuildingProductionType::Currency, {Row(1, -1, 1.0f, "Soft", 3)});
    auto bank = Make<game::CurrencyBuilding>(economy);
    // Compared as a difference, so the starting balance does not matter.
    const int64_t before = Currencies().GetCurrency(CurrencyType::Soft);
    for (int cycle = 0; cycle < 5; ++cycle) {
        bank->UpdateTime(1.0f);
    }
    EXPECT_FALSE(bank->IsDestroyed());
    // Capacity starts at -1 and falls by 3 in each of the five cycles, to -16. It moves away from
    // zero, so the check for an empty building is never met.
    EXPECT_EQ(bank->ViewOrigin().Capacity.Value(), -1 - 15);
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft) - before, 15);
}

// One run of ticks with the expected number of finished cycles and the time left in the unfinished
// one.
struct TickCase {
    const char* Name;
    // Each step: seconds, and whether the building is in the zone for it.
    std::vector<std::pair<float, bool>> Steps;
    int32_t ExpectedYield;
    float ExpectedElapsed;
};

class BuildingTickTest : public BuildingProductionTest, public testing::WithParamInterface<TickCase> {};

TEST_P(BuildingTickTest, TheCycleKeepsItsTimeOnlyWhileWorking) {
    // Unlimited capacity and a yield of 1 make the water total equal to the number of completed
    // cycles.
    const BuildingEconomy economy =
        Economy(BuildingType::Well, BuildingProductionType::Resource, {Row(1, -1, 2.0f, "Water", 1)});
    auto well = Make<game::ResourceBuilding>(economy);
    for (const auto& [seconds, inZone] : GetParam().Steps) {
        // Set before the tick, so a step counts either wholly or not at all.
        well->ViewOrigin().IsWorking.SetValue(inZone);
        well->UpdateTime(seconds);
    }
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), GetParam().ExpectedYield);
    EXPECT_FLOAT_EQ(well->ElapsedTime(), GetParam().ExpectedElapsed);
}

// With a 2 second cycle, 1.5 s inside, 5 s outside and 0.5 s inside add up to exactly one cycle,
// because the time outside is ignored. A delta of 100 s still completes a single cycle and drops
// the surplus, so one call never yields more than one batch.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingTickTest,
    testing::Values(TickCase{"LeavingTheZoneMidCycleKeepsTheElapsedTime", {{1.5f, true}, {5.0f, false}}, 0, 1.5f},
                    TickCase{"BackInTheZoneItCompletesTheRest", {{1.5f, true}, {5.0f, false}, {0.5f, true}}, 1, 0},
                    TickCase{"ALargeDeltaCompletesOneCycleAndCarriesNothing", {{100.0f, true}}, 1, 0},
                    TickCase{"TwoLargeDeltasCompleteTwoCycles", {{7.0f, true}, {7.0f, true}}, 2, 0},
                    TickCase{"JustShortOfTheCycleTimeYieldsNothing", {{1.99f, true}}, 0, 1.99f}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BuildingProductionTest, AResourceShortfallFreezesProgressAndTheCostIsPaidAtTheCycleEnd) {
    const BuildingEconomy economy =
        Economy(BuildingType::ChickenCoop, BuildingProductionType::Resource,
                {Row(1, -1, 2.0f, "Wood", 1, {zktest::CostEntry(BuildingProductionType::Resource, "Water", 2)})});
    auto mill = Make<game::ResourceBuilding>(economy);
    auto& origin = mill->ViewOrigin();

    // There is no water yet, so this second is not counted and the progress stays at 0.
    mill->UpdateTime(1.0f);
    EXPECT_FALSE(origin.IsEnoughResourcesForProduction.Value());
    EXPECT_EQ(origin.ProductionProgress.Value(), 0.0f);

    // 3 water covers the cost of 2, so one second of the two-second cycle counts and the progress
    // is 0.5.
    Resources().ModifyResource(ResourceType::Water, 3);
    mill->UpdateTime(1.0f);
    EXPECT_TRUE(origin.IsEnoughResourcesForProduction.Value());
    EXPECT_FLOAT_EQ(origin.ProductionProgress.Value(), 0.5f);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 3) << "nothing is paid when a cycle starts";

    // Leaves 1 water, less than the cost of 2. The cost is tested again during the cycle, not just
    // at its start.
    Resources().ModifyResource(ResourceType::Water, -2);
    mill->UpdateTime(1.0f);
    EXPECT_FALSE(origin.IsEnoughResourcesForProduction.Value());
    EXPECT_FLOAT_EQ(origin.ProductionProgress.Value(), 0.5f) << "frozen, not lost";

    // Back to 2 water: the missing second completes the cycle, which takes both water and credits
    // 1 wood.
    Resources().ModifyResource(ResourceType::Water, 1);
    mill->UpdateTime(1.0f);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 0);
    EXPECT_EQ(Resources().GetResource(ResourceType::Wood), 1);
    EXPECT_EQ(origin.ProductionProgress.Value(), 0.0f);
}

TEST_F(BuildingProductionTest, CurrencyConsumptionIsPaidButNotShownAsACost) {
    const BuildingEconomy economy = Economy(
        BuildingType::IronMine, BuildingProductionType::Resource,
        {Row(1, -1, 1.0f, "Iron", 1,
             {zktest::CostEntry(BuildingProductionType::Currency, "Soft", 5), zktest::CostEntry(BuildingProductionType::Resource, "Wood", 1)})});
    auto mine = Make<game::ResourceBuilding>(economy);
    // Two costs are in the row but one is listed, because the cost data is keyed by resource type
    // and the currency part is left out.
    EXPECT_EQ(mine->ViewOrigin().ProductionCostData.Count(), 1u);
    EXPECT_EQ(mine->ViewOrigin().ProductionCostData.At(ResourceType::Wood), 1);
    Currencies().ModifyCurrency(CurrencyType::Soft, 5, game::OperationSourceType::Building);
    Resources().ModifyResource(ResourceType::Wood, 1);
    // Taken after the credit above, so the difference below is exactly what the cycle paid.
    const int64_t soft = Currencies().GetCurrency(CurrencyType::Soft);
    mine->UpdateTime(1.0f);
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft), soft - 5);
    EXPECT_EQ(Resources().GetResource(ResourceType::Iron), 1);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

// The timer holds the seconds left of the preparation countdown.
struct StageCase {
    SubStageName Stage;
    int32_t Timer;
    int32_t ExpectedYield;
};

class BuildingStageTest : public BuildingProductionTest, public testing::WithParamInterface<StageCase> {};

TEST_P(BuildingStageTest, InPreparationBuildingsWorkOnlyWhileTheCountdownHasSecondsLeft) {
    const BuildingEconomy economy =
        Economy(BuildingType::Well, BuildingProductionType::Resource, {Row(1, -1, 1.0f, "Water", 1)});
    auto well = Make<game::ResourceBuilding>(economy);
    // Overrides the Battle stage set by the fixture. The cycle lasts 1 second, so the single tick
    // below yields 1 water if the building works and 0 if it does not.
    Level().CurrentSubStage.SetValue(GetParam().Stage);
    Level().PreparationTimer.SetValue(GetParam().Timer);
    well->UpdateTime(1.0f);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), GetParam().ExpectedYield);
}

// The countdown matters in preparation alone: with 0 seconds left the building stands still there,
// while in battle the same 0 does not hold it back.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingStageTest,
                         testing::Values(StageCase{SubStageName::Preparation, 0, 0},
                                         StageCase{SubStageName::Preparation, 5, 1},
                                         StageCase{SubStageName::Battle, 0, 1}));

TEST_F(BuildingProductionTest, AZeroCycleTimeIsATableErrorReportedOnceAndNothingIsProduced) {
    Logs().Clear();
    // Filled in without the helper so that the result of ResolveNames can be checked. It returns
    // the number of problems found, here one.
    BuildingEconomy economy;
    economy.Name = "Broken Well";
    economy.Type = BuildingType::Well;
    economy.Levels = {Row(1, -1, 0.0f, "Water", 1)};
    EXPECT_EQ(economy.ResolveNames(), 1);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "ProdTime 0 of building: Broken Well level: 1"));
    auto well = Make<game::ResourceBuilding>(economy);
    // Counted after the building is made, so that a line written by the ticks would be the only
    // thing to raise it.
    const size_t errors = Logs().Count(LogLevel::Error);
    for (int tick = 0; tick < 10; ++tick) {
        well->UpdateTime(1.0f);
    }
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 0);
    // Progress is elapsed time as a share of the cycle time. With a cycle time of 0 a plain
    // division could give 0 / 0, which is NaN and would reach whatever displays the progress.
    EXPECT_FALSE(std::isnan(well->ViewOrigin().ProductionProgress.Value()));
    EXPECT_EQ(Logs().Count(LogLevel::Error), errors) << "no log line per tick";
}

TEST_F(BuildingProductionTest, AMissingLevelRowIsLoggedAndTheBuildingKeepsItsLastRow) {
    const BuildingEconomy economy =
        Economy(BuildingType::Well, BuildingProductionType::Resource, {Row(1, 6, 1.0f, "Water", 2)});
    auto well = Make<game::ResourceBuilding>(economy);
    // One cycle takes the capacity from 6 to 4, so a refill or a reset by the failed level change
    // would show.
    well->UpdateTime(1.0f);
    // The table has no row for level 4. The building keeps level 1 and its row, and the next cycle
    // brings the total to 4 water.
    well->SetLevel(4);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Cannot find building level economy for type: Well level: 4"));
    EXPECT_EQ(well->Model().Level, 1);
    EXPECT_EQ(well->ViewOrigin().Capacity.Value(), 4) << "no refill from a row that does not exist";
    well->UpdateTime(1.0f);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 4);
    EXPECT_EQ(well->GetBuildingProductionDescription(), economy.GetProductionDescription(1));
}

TEST_F(BuildingProductionTest, AModelAtALevelWithoutARowGivesABuildingThatNeverWorks) {
    const BuildingEconomy economy =
        Economy(BuildingType::Well, BuildingProductionType::Resource, {Row(1, 6, 1.0f, "Water", 2)});
    // Unlike a failed level change, there is no earlier row to fall back on, so the level economy
    // is null. The tick must cope with that, and the building idles instead of counting as empty
    // and being destroyed.
    auto well = Make<game::ResourceBuilding>(economy, ModelAt(3));
    well->UpdateTime(5.0f);
    EXPECT_EQ(well->LevelEconomy(), nullptr);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 0);
    EXPECT_FALSE(well->IsDestroyed());
}

TEST_F(BuildingProductionTest, UpgradingRefillsTheCapacityAndARestoredBuildingKeepsWhatWasLeft) {
    const BuildingEconomy economy = Economy(BuildingType::Well, BuildingProductionType::Resource,
                                            {Row(1, 6, 1.0f, "Water", 2), Row(2, 9, 1.0f, "Water", 3)});
    // 4 of the 6 are already produced, so 2 are left.
    auto restored = Make<game::ResourceBuilding>(economy, ModelAt(1, 4));
    EXPECT_EQ(restored->ViewOrigin().Capacity.Value(), 2);
    // The upgrade sets the capacity to the new row's full 9; the 2 left from level 1 are not
    // added.
    restored->SetLevel(2);
    EXPECT_EQ(restored->ViewOrigin().Capacity.Value(), 9);
    EXPECT_EQ(restored->ViewOrigin().MaxCapacity, 9);
    EXPECT_EQ(restored->Model().Level, 2);
}

TEST_F(BuildingProductionTest, AProductThatDoesNotParseIsLoggedAndCreditsNothing) {
    const BuildingEconomy economy =
        Economy(BuildingType::Bank, BuildingProductionType::Currency, {Row(1, -1, 1.0f, "Gold", 5)});
    const int64_t before = Currencies().GetCurrency(CurrencyType::Soft);
    // The name is not a currency type, so the building is still made but has nothing to credit.
    // The cycle below must not fall back to another currency.
    auto bank = Make<game::CurrencyBuilding>(economy);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Cannot parse currency type: Gold for building: Bank"));
    bank->UpdateTime(1.0f);
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft), before);
}

TEST_F(BuildingProductionTest, TheFactoryPicksTheKindByProductionType) {
    const BuildingEconomy unit =
        Economy(BuildingType::Armory, BuildingProductionType::Unit, {Row(1, 3, 1.0f, "Swordsman", 1)});
    EXPECT_NE(dynamic_cast<game::UnitBuilding*>(game::BuildingFactory::CreateBuilding(unit, ModelAt(1)).get()),
              nullptr);
    BuildingEconomy odd = unit;
    // A number outside the named production types, as bad data could hold. The factory logs it and
    // returns null, so callers have to check the result.
    odd.ProductionType = static_cast<BuildingProductionType>(7);
    EXPECT_EQ(game::BuildingFactory::CreateBuilding(odd, ModelAt(1)), nullptr);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Unknown building production type: 7"));
}

// The battle side's stand-in: each spawned hero counts in the level's unit dictionary.
class UnitBuildingTest : public BuildingProductionTest {
protected:
    // The count rises only for a type that already has an entry, which lets a test decide whether
    // the level tracks that type. The lambda captures this, so it may be called only while the
    // fixture lives.
    UnitBuildingTest() {
        game::UnitProductionLink::Bind([this](UnitType type, engine::Vector3) {
            Spawned.push_back(type);
            if (int32_t count = 0; Level().UnitsCount.TryGetValue(type, count)) {
                Level().UnitsCount.Set(type, count + 1);
            }
            return true;
        });
    }
    std::vector<UnitType> Spawned;
};

TEST_F(UnitBuildingTest, AUnitBuildingHoldsAtUnitCapacityAndResumesWhenAHeroDies) {
    const BuildingEconomy economy =
        Economy(BuildingType::ChickenCoop, BuildingProductionType::Unit, {Row(1, 1, 1.0f, "Rooster", 4)});
    auto coop = Make<game::UnitBuilding>(economy);
    // The level's limit applies only when the type has both a count and a capacity entry, so the
    // count is entered even though it is 0.
    Level().UnitsCount.Set(UnitType::Rooster, 0);
    Level().UnitsCapacity.Set(UnitType::Rooster, 2);

    // The building's own capacity is 1 and the level's limit is 2. Four cycles give two heroes, so
    // the level's limit decides, and the own capacity stops at 0 without ending the building.
    for (int tick = 0; tick < 4; ++tick) {
        coop->UpdateTime(1.0f);
    }
    EXPECT_EQ(Spawned.size(), 2u) << "one hero per cycle, whatever the yield says";
    EXPECT_TRUE(coop->ViewOrigin().IsMaxUnitsProduced.Value());
    EXPECT_EQ(coop->ViewOrigin().Capacity.Value(), 0) << "its own capacity counted down";
    EXPECT_FALSE(coop->IsDestroyed());

    Level().UnitsCount.Set(UnitType::Rooster, 1);  // a hero died
    // Compares the count with the limit again. With 1 of 2 heroes alive the hold is lifted, and
    // the next cycle spawns a third.
    coop->UpdateMaxUnitsProduced();
    EXPECT_FALSE(coop->ViewOrigin().IsMaxUnitsProduced.Value());
    coop->UpdateTime(1.0f);
    EXPECT_THAT(Spawned, ElementsAre(UnitType::Rooster, UnitType::Rooster, UnitType::Rooster));
    // The own capacity was used up, so the reported amount is 0 although a hero was spawned in
    // this cycle.
    EXPECT_EQ(coop->LastProducedAmount(), 0);
}

TEST_F(UnitBuildingTest, WithoutTheKindInTheLevelsDictionariesTheOwnCapacityRules) {
    const BuildingEconomy economy =
        Economy(BuildingType::Armory, BuildingProductionType::Unit, {Row(1, 2, 1.0f, "Swordsman", 1)});
    auto armory = Make<game::UnitBuilding>(economy);
    // A limit of 9 without a count is ignored, so the own capacity of 2 stops the building after
    // two of the five cycles. Unlike a resource building, it is not destroyed when it runs out.
    Level().UnitsCapacity.Set(UnitType::Swordsman, 9);  // no count entry
    for (int tick = 0; tick < 5; ++tick) {
        armory->UpdateTime(1.0f);
    }
    EXPECT_EQ(Spawned.size(), 2u);
    EXPECT_FALSE(armory->IsDestroyed());
}

// Uses the plain production fixture, which binds no spawner. The unlimited capacity makes both
// ticks complete a cycle, so the single error shows that the second attempt is not logged again.
TEST_F(BuildingProductionTest, AnUnboundSpawnerIsReportedOnce) {
    const BuildingEconomy economy =
        Economy(BuildingType::Armory, BuildingProductionType::Unit, {Row(1, -1, 1.0f, "Swordsman", 1)});
    auto armory = Make<game::UnitBuilding>(economy);
    armory->UpdateTime(1.0f);
    armory->UpdateTime(1.0f);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "No hero spawner is bound"));
}

}  // namespace
