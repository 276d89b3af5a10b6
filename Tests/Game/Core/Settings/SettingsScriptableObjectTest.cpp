/*
 * Checks how a settings class finds, loads and caches its asset. The tests put JSON under a
 * resource path, through a file or straight into the registry, read the asset through its static
 * accessor and count the load lines in the log. Those counts tell a cached read, which logs
 * nothing, from a load attempt, which logs one line whether or not it succeeds. Only a successful
 * load is kept, so after a miss or a failure the next access tries again.
 */
#include "Source/Core/Settings/SettingsScriptableObject.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Game/Get.h"
#include "Source/Settings/GameplaySettings.h"
#include "Source/Settings/IconsSettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Tests/Support/EngineTest.h"

namespace testsettings {

// Lives in a namespace of its own: the path takes the class name without it.
class TestKnobs : public game::SettingsScriptableObject<TestKnobs> {
public:
    int Knob = 1;
    void Fields(engine::FieldVisitor& v) override { v.Field("Knob", Knob); }
};

}  // namespace testsettings

namespace {

using engine::LogLevel;
using testsettings::TestKnobs;
using Json = nlohmann::ordered_json;

constexpr const char* LoadLine = "SettingsScriptableObject. Loading from resources : ";

class SettingsScriptableObjectTest : public zktest::EngineTest {
protected:
    size_t LoadLines(const std::string& fileName) {
        size_t count = 0;
        for (const auto& e : Logs().Entries(LogLevel::Info)) {
            // The + binds before == and == before ?:, so an entry counts only when its whole
            // message is the prefix followed by fileName.
            count += e.Message == LoadLine + fileName ? 1 : 0;
        }
        return count;
    }
};

TEST_F(SettingsScriptableObjectTest, TheFileNameIsTheSettingsFolderAndTheShortClassName) {
    EXPECT_EQ(TestKnobs::FileName(), "Settings/TestKnobs");
    EXPECT_EQ(game::GameplaySettings::FileName(), "Settings/GameplaySettings");
}

TEST_F(SettingsScriptableObjectTest, TheFirstReadLoadsAndLogsOnceAndLaterReadsGiveTheCachedAsset) {
    WriteResource("Settings/IconsSettings.json", R"({"BaseUpgradePowerUpIcon": "Sprites/Base"})");
    auto first = game::Get::Settings().IconsSettings();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->BaseUpgradePowerUpIcon, "Sprites/Base");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game::Get::Settings().IconsSettings().Get(), first.Get());
    }
    EXPECT_EQ(LoadLines("Settings/IconsSettings"), 1u);
    // Counts entries without naming a level, so a warning or error beside the one load line would
    // fail here.
    EXPECT_EQ(Logs().Entries().size(), 1u);
}

TEST_F(SettingsScriptableObjectTest, AMissingResourceGivesNoneAndEveryAccessLoadsAndLogsAgain) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(TestKnobs::Asset());
    }
    EXPECT_EQ(LoadLines("Settings/TestKnobs"), 3u);
    EXPECT_EQ(Logs().Entries().size(), 3u);

    engine::Resources::RegisterJson("Settings/TestKnobs", Json{{"Knob", 4}});
    auto knobs = TestKnobs::Asset();
    ASSERT_TRUE(knobs);
    EXPECT_EQ(knobs->Knob, 4);
}

TEST_F(SettingsScriptableObjectTest, AFailedLoadIsTriedAgainOnTheNextAccess) {
    // An array in place of an object with fields makes the load fail with one error. The attempt
    // still logs its load line, the first of the two counted at the end.
    engine::Resources::RegisterJson("Settings/TestKnobs", Json::array({1}));
    EXPECT_FALSE(TestKnobs::Asset());
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);

    engine::Resources::RegisterJson("Settings/TestKnobs", Json{{"Knob", 2}});
    auto knobs = TestKnobs::Asset();
    ASSERT_TRUE(knobs);
    EXPECT_EQ(knobs->Knob, 2);
    EXPECT_EQ(LoadLines("Settings/TestKnobs"), 2u);
}

TEST_F(SettingsScriptableObjectTest, AnUnloadedAssetCountsAsNoneAndIsLoadedAgain) {
    engine::Resources::RegisterJson("Settings/TestKnobs", Json{{"Knob", 2}});
    auto first = TestKnobs::Asset();
    ASSERT_TRUE(first);
    // Changes only the object in memory: reading 2 rather than 50 after the unload shows a fresh
    // load from the JSON.
    first->Knob = 50;

    engine::DataAsset::Unload(*first);
    auto second = TestKnobs::Asset();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Knob, 2);
    EXPECT_EQ(LoadLines("Settings/TestKnobs"), 2u);
}

}  // namespace
