/*
 * Boots the game through its own entry and checks what startup takes from files: the SDK's remote
 * configuration and the time server. A test has to write its file before Boot, because startup
 * reads it.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "Content/ContentScenes.h"
#include "Engine/Application/Application.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Source/Game/GameEntry.h"
#include "Source/Utils/NetworkTimeHelper.h"
#include "Tests/Support/EngineTest.h"

namespace {

class GameEntryTest : public zktest::EngineTest {
protected:
    void Boot() {
        // Scenes and entry have to be in place before the application boots into "Loading".
        content::RegisterScenes();
        game::InstallGameEntry();
        App().Boot("Loading");
    }
};

TEST_F(GameEntryTest, TheBootStartsTheSdkWithTheRemoteConfigurationOfTheDataFolder) {
    std::ofstream(DataDir() / "remote_config.json") << R"({"GameEconomy": "", "LevelsEconomy": "{}"})";
    Boot();
    auto sdk = engine::PublisherSdk::Current();
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(sdk->GetGameConfig().LevelsEconomy, "{}");
}

TEST_F(GameEntryTest, TheTimeServerIsTakenFromItsSettingsAsset) {
    WriteResource("Settings/NetworkTimeSettings.json", R"({"ServerHost": "time.example.org"})");
    Boot();
    EXPECT_EQ(game::NetworkTimeHelper::ServerHost(), "time.example.org");
}

TEST_F(GameEntryTest, WithoutTheAssetTheClockKeepsItsDefaultServer) {
    // No settings file is written first, so the built-in server must remain.
    Boot();
    EXPECT_EQ(game::NetworkTimeHelper::ServerHost(), game::NetworkTimeHelper::DefaultServerHost);
}

}  // namespace
