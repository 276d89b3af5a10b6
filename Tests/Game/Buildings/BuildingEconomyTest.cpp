/*
 * Checks how a building's table row is turned into resolved names, texts and error reports. Each
 * test builds a small economy in code, runs ResolveNames on it and then reads the description, the
 * icon, the logged errors or the numbers stored for the names. The parameterised suites hold the
 * variations: one covers text by culture and production kind, the other covers faulty tables.
 */
#include "Source/Game/Buildings/BuildingEconomy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Utils/CultureInfo.h"
#include "Tests/Support/BuildingTables.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::LogLevel;
using game::BuildingEconomy;
using game::BuildingLevelEconomy;
using game::BuildingProductionType;
using game::BuildingResourceData;
using game::BuildingType;

// Builds a building with a single row for level 1 that has no construction costs. Its names are
// still plain text, so a test has to call ResolveNames before it relies on the numbers behind
// them.
BuildingEconomy Economy(BuildingProductionType production, std::string prod, float prodTime, int32_t amount,
                        std::vector<BuildingResourceData> consumption = {}) {
    BuildingEconomy economy;
    economy.Name = "Test";
    economy.Type = BuildingType::Well;
    economy.ProductionType = production;
    economy.Description = "Draws water";
    BuildingLevelEconomy row;
    row.Level = 1;
    row.Capacity = -1;
    row.ProdTime = prodTime;
    row.Prod = std::move(prod);
    row.ProdAmount = amount;
    row.ConsumptionData = std::move(consumption);
    economy.Levels.push_back(row);
    return economy;
}

class BuildingEconomyTest : public zktest::EngineTest {};

struct DescriptionCase {
    const char* Culture;
    BuildingProductionType Production;
    const char* Prod;
    float ProdTime;
    const char* Expected;
};

class BuildingDescriptionTest : public BuildingEconomyTest, public testing::WithParamInterface<DescriptionCase> {};

TEST_P(BuildingDescriptionTest, TheProductionTextKeepsItsBlanksAndOneDecimal) {
    ASSERT_TRUE(game::CultureInfo::SetCurrent(GetParam().Culture));
    // The costs mix two resources with a currency to show what the text picks up. For a unit
    // product it lists 3 Water and 1 Wood but leaves out the 9 Soft; for the other kinds it gives
    // the cycle time and no costs.
    BuildingEconomy economy = Economy(GetParam().Production, GetParam().Prod, GetParam().ProdTime, 2,
                                      {zktest::CostEntry(BuildingProductionType::Resource, "Water", 3),
                                       zktest::CostEntry(BuildingProductionType::Currency, "Soft", 9),
                                       zktest::CostEntry(BuildingProductionType::Resource, "Wood", 1)});
    economy.ResolveNames();
    EXPECT_EQ(economy.GetProductionDescription(1), GetParam().Expected);
    EXPECT_EQ(economy.GetProductionDescription(2), "") << "no row, no text";
}

// The numbers probe the formatting: 1234.56 needs a group separator and rounds to 1,234.6, while
// 2.25 in Russian takes a decimal comma and rounds up to 2,3. Stone names no resource, so its icon
// is empty and the blanks on either side of it meet, giving four in a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingDescriptionTest,
    testing::Values(
        DescriptionCase{"en-US", BuildingProductionType::Resource, "Water", 4.0f, "2 <sprite=0>   in   4.0 sec"},
        DescriptionCase{"en-US", BuildingProductionType::Resource, "Iron", 1234.56f,
                        "2 <sprite=6>   in   1,234.6 sec"},
        DescriptionCase{"ru-RU", BuildingProductionType::Currency, "Soft", 2.25f, "2 <sprite=2>   in   2,3 sec"},
        DescriptionCase{"en-US", BuildingProductionType::Unit, "Rooster", 6.0f,
                        "2 <sprite=3>   =   3 <sprite=0> 1 <sprite=5> "},
        DescriptionCase{"en-US", BuildingProductionType::Resource, "Stone", 1.0f, "2    in   1.0 sec"}));

TEST_F(BuildingEconomyTest, TheDescriptionEndsWithTheProductIcon) {
    BuildingEconomy economy = Economy(BuildingProductionType::Unit, "Mage", 1.0f, 1);
    economy.ResolveNames();
    EXPECT_EQ(economy.GetProductionIcon(), "<sprite=9>");
    EXPECT_EQ(economy.GetDescription(), "Draws water <sprite=9>");
    economy.ProductionType = static_cast<BuildingProductionType>(5);
    // Clearing the flag marks the names as unresolved again, so the icon is asked for under the
    // changed kind. A kind outside the known ones must give an empty icon and not the earlier one.
    economy.NamesResolved = false;
    EXPECT_EQ(economy.GetProductionIcon(), "");
}

// Errors is both the number ResolveNames returns and the number of errors logged. Message is a
// fragment to be found in the log and is looked at only when an error is expected.
struct TableErrorCase {
    const char* Name;
    BuildingEconomy Economy;
    int Errors;
    const char* Message;
};

// Works on its own copy and returns it, so a case can alter an economy inside the parameter list.
// The change is a plain function pointer, so the lambdas passed in cannot capture anything.
BuildingEconomy With(BuildingEconomy economy, void (*change)(BuildingEconomy&)) {
    change(economy);
    return economy;
}

class BuildingTableErrorTest : public BuildingEconomyTest, public testing::WithParamInterface<TableErrorCase> {};

TEST_P(BuildingTableErrorTest, NamesAreReadOnceAtLoadAndBadOnesAreReported) {
    // A copy, because the parameter is const and ResolveNames writes into the economy.
    BuildingEconomy economy = GetParam().Economy;
    EXPECT_EQ(economy.ResolveNames(), GetParam().Errors);
    // The flag is set even when names were bad, so it means the names have been read and not that
    // they were valid.
    EXPECT_TRUE(economy.NamesResolved);
    EXPECT_EQ(Logs().Count(LogLevel::Error), static_cast<size_t>(GetParam().Errors));
    if (GetParam().Errors > 0) {
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, GetParam().Message)) << GetParam().Message;
    }
}

// Each faulty case breaks one thing and leaves the rest valid, so exactly one error is due. The
// valid case also shows that a cost may name its resource by number, as in "2". The last argument
// makes the case name part of the test name, so names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingTableErrorTest,
    testing::Values(
        TableErrorCase{"ValidRows",
                       Economy(BuildingProductionType::Resource, "Water", 1.0f, 1,
                               {zktest::CostEntry(BuildingProductionType::Resource, "2", 1)}),
                       0, ""},
        TableErrorCase{"ProductOfAnotherKind", Economy(BuildingProductionType::Unit, "Water", 1.0f, 1), 1,
                       "product \"Water\" of building: Test does not parse as a Unit"},
        TableErrorCase{"NamesAreCaseSensitive", Economy(BuildingProductionType::Resource, "water", 1.0f, 1), 1,
                       "product \"water\""},
        TableErrorCase{"UnknownConsumption",
                       Economy(BuildingProductionType::Resource, "Water", 1.0f, 1,
                               {zktest::CostEntry(BuildingProductionType::Currency, "Gems", 1)}),
                       1, "\"Gems\" in ConsumptionData of building: Test level: 1 names no currency"},
        TableErrorCase{"UnknownConstruction",
                       With(Economy(BuildingProductionType::Resource, "Water", 1.0f, 1),
                            [](BuildingEconomy& e) {
                                // The product stays valid and there is no consumption, so the
                                // single error can only come from the construction list.
                                e.Levels[0].ConstructionData = {zktest::CostEntry(BuildingProductionType::Resource, "Stone", 2)};
                            }),
                       1, "\"Stone\" in ConstructionData"},
        TableErrorCase{"NegativeCycleTime", Economy(BuildingProductionType::Resource, "Water", -2.0f, 1), 1,
                       "ProdTime -2 of building: Test level: 1 is not above 0"},
        TableErrorCase{"NoRows",
                       With(Economy(BuildingProductionType::Resource, "Water", 1.0f, 1),
                            [](BuildingEconomy& e) { e.Levels.clear(); }),
                       1, "building: Test has no level rows"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BuildingEconomyTest, ResolvedEntriesCarryTheMemberNumber) {
    BuildingEconomy economy = Economy(BuildingProductionType::Resource, "Wood", 1.0f, 1,
                                      {zktest::CostEntry(BuildingProductionType::Resource, "Iron", 1),
                                       zktest::CostEntry(BuildingProductionType::Unit, "Rooster", 1)});
    economy.ResolveNames();
    EXPECT_EQ(economy.ProductValue, 2);
    EXPECT_EQ(economy.Levels[0].ConsumptionData[0].P1Value, 3);
    // A cost of the unit kind gets no number, although Rooster is accepted as a product elsewhere.
    // Code that reads P1Value must therefore check that it is there.
    EXPECT_FALSE(economy.Levels[0].ConsumptionData[1].P1Value.has_value());
}

}  // namespace
