/*
 * Checks how bundle settings turn a store id into a prefab path and a bundle type into a button
 * path. The plain tests fill a BundleSettings in memory through Fill and test only the lookup
 * rules, so they need no engine. The fixture tests add what the engine support provides: captured
 * logs, and a resource file that is read back through Get::Settings(). An empty string is the
 * answer for "nothing found" throughout.
 */
#include "Source/Settings/BundleSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Source/Game/Get.h"
#include "Source/Settings/SettingsLinker.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace game;
using engine::LogLevel;

// Builds both paths from the tag, so an expected string tells which row and which template
// answered: tag "Mega" gives "Mega/Plain" and "Mega/Shop".
IAPBundlePrefabPair Row(std::string storeId, std::string tag) {
    IAPBundlePrefabPair row;
    row.StoreId = std::move(storeId);
    row.BundlePrefab = tag + "/Plain";
    row.BundlePrefabShop = tag + "/Shop";
    return row;
}

void Fill(BundleSettings& settings) {
    auto starter = Row("starter", "Starter");
    // Has to be set before the next statement, because the list stores a copy of this row.
    starter.CustomBundleViewContainerDictionary.Set("wide", "Starter/Wide");
    // The duplicate "starter" row comes last and no case expects a "Shadowed" path, so the first
    // row with a store id must win.
    settings.IAPBundlePrefabDictionary = {starter, Row("mega", "Mega"), Row("starter", "Shadowed")};
    settings.BundleHudButtonsList = {{"default", "Buttons/Default"}, {"mega", "Buttons/Mega"}};
}

TEST(BundleSettingsTest, GetIAPBundlePrefabPicksTheRowsTemplate) {
    BundleSettings settings;
    Fill(settings);
    struct Case {
        const char* storeId;
        bool shop;
        const char* customViewID;
        const char* expected;
    };
    // A custom view id that is empty or only whitespace counts as not given, and the shop flag
    // then picks the template. Any other id is matched exactly and overrides the shop flag; it is
    // not trimmed, so " wide" finds nothing. Store ids are case-sensitive.
    const Case cases[] = {
        {"starter", false, "", "Starter/Plain"},
        {"starter", true, "", "Starter/Shop"},
        {"starter", false, "   ", "Starter/Plain"},
        {"starter", true, " \t\n", "Starter/Shop"},
        {"mega", true, "", "Mega/Shop"},
        {"starter", false, "wide", "Starter/Wide"},
        {"starter", true, "wide", "Starter/Wide"},
        // A custom view the row lacks gives none, not the default template.
        {"starter", false, "narrow", ""},
        {"starter", false, " wide", ""},
        {"mega", false, "wide", ""},
        {"unknown", false, "", ""},
        {"Starter", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.storeId) + " / '" + c.customViewID + "' / " + (c.shop ? "shop" : "plain"));
        EXPECT_EQ(settings.GetIAPBundlePrefab(c.storeId, c.shop, c.customViewID), c.expected);
    }
}

TEST(BundleSettingsTest, GetBundleButtonFallsBackToTheFirstRow) {
    BundleSettings settings;
    Fill(settings);
    EXPECT_EQ(settings.GetBundleButton("mega"), "Buttons/Mega");
    // "default" answers here because it is the first row, not because of its name; the load test
    // below falls back to a "starter" row in the same way.
    EXPECT_EQ(settings.GetBundleButton("unknown"), "Buttons/Default");
}

class BundleSettingsLoadTest : public zktest::EngineTest {};

TEST_F(BundleSettingsLoadTest, GetBundleButtonOfAnEmptyListIsNoneAndSaysSo) {
    BundleSettings empty;
    EXPECT_EQ(empty.GetBundleButton("mega"), "");
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "mega"));
}

TEST_F(BundleSettingsLoadTest, TheAssetLoadsItsRowsAndTheirCustomViews) {
    // The file must exist before the settings are requested below. The dictionary is stored as two
    // parallel arrays paired by index, so "tall" at index 1 belongs to "Bundles/Tall".
    WriteResource("Settings/BundleSettings.json", R"({
        "IAPBundlePrefabDictionary": [{
            "StoreId": "starter", "BundlePrefab": "Bundles/Starter", "BundlePrefabShop": "Bundles/StarterShop",
            "CustomBundleViewContainerDictionary": {"m_keys": ["wide", "tall"],
                                                    "m_values": ["Bundles/Wide", "Bundles/Tall"]}
        }],
        "BundleHudButtonsList": [{"Type": "starter", "OfferButton": "Buttons/Starter"}],
        "IapOverlap": [{"IapId": "starter", "OverlappedIAPs": ["mega", "mini"]}]
    })");
    auto settings = Get::Settings().BundleSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->GetIAPBundlePrefab("starter", true, "tall"), "Bundles/Tall");
    EXPECT_EQ(settings->GetIAPBundlePrefab("starter", true, ""), "Bundles/StarterShop");
    EXPECT_EQ(settings->GetBundleButton("other"), "Buttons/Starter");
    ASSERT_EQ(settings->IapOverlap.size(), 1u);
    EXPECT_EQ(settings->IapOverlap[0].OverlappedIAPs, (std::vector<std::string>{"mega", "mini"}));
    // The JSON has no such key: a missing list loads as empty and, as the next check shows,
    // without a warning or error.
    EXPECT_TRUE(settings->CustomRewardIcons.empty());
    EXPECT_EQ(Logs().Count(LogLevel::Warning) + Logs().Count(LogLevel::Error), 0u);
}

}  // namespace
