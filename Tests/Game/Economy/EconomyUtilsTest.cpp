/*
 * Checks where an economy table comes from: the text delivered by the publisher SDK or the table
 * built into the resources. The fixture installs a fake SDK, writes the built-in files and starts
 * the progress service in Boot; a test then sets texts in Sdk().Config and asks EconomyUtils or
 * game::Get for a table. The tables carry a marker, such as "built-in" or "remote", that shows
 * which origin won. A text has to be set before the first GetEconomy of its table, because that
 * call keeps what it loaded.
 */
#include "Source/Economy/EconomyUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Core/Services/ServiceRegistration.h"
#include "Source/Core/Services/ServiceTicker.h"
#include "Source/Game/Get.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::LogLevel;
using game::EconomyError;
using game::EconomyUtils;

// A table the loader does not know.
class OtherEconomy : public game::EconomyConfig {};

// A built-in file wraps its table in a key of the table's name, while the remote texts set in
// Sdk().Config start with the table itself.
constexpr const char* BuiltInGame =
    R"({"GameEconomy": {"Constants": [{"id": "Source", "value": "built-in"}]}})";
constexpr const char* BuiltInLevels =
    R"({"LevelsEconomy": {"Levels": [{"LevelId": 7, "LevelName": "built-in"}], "Enemies": []}})";
constexpr const char* BuiltInShop = R"({"ShopEconomy": {"ShopCurrencyEconomy": [{"ID": "built-in"}]}})";

class EconomyUtilsTest : public zktest::EngineTest {
protected:
    EconomyUtilsTest() {
        _sdk = std::make_shared<engine::FakePublisherSdk>();
        engine::PublisherSdk::Install(_sdk);
        WriteResource("Economy/GameEconomy.json", BuiltInGame);
        WriteResource("Economy/LevelsEconomy.json", BuiltInLevels);
        WriteResource("Economy/ShopEconomy.json", BuiltInShop);
        // Only the function is handed over here; the ticker is created when the scene is built,
        // after a test calls Boot.
        engine::SceneManager::Register("Loading", [](engine::Scene&) {
            engine::SceneObject::Create("ServiceTicker")->AddComponent<game::ServiceTicker>();
        });
    }

    // Starts the services (the progress service alone), optionally announcing the progress.
    void Boot(bool announce = true) {
        // The list sits in a member and the hook is set before the application boots, because the
        // hook runs later and reads the list through this.
        _registry = {ZK_SERVICE(game::ProgressService)};
        engine::Application::SetEntryHook([this] { game::ServiceLocator::Init(_registry); });
        App().Boot("Loading");
        auto* progress = game::Get::Service<game::ProgressService>();
        // A failed ASSERT leaves Boot but not the test that called it.
        ASSERT_NE(progress, nullptr);
        if (announce) {
            progress->PublishProgressLoaded();
        }
        // What booting logged is dropped, so the tests count only messages from their own calls.
        Logs().Clear();
    }

    engine::FakePublisherSdk& Sdk() { return *_sdk; }

    static std::string Source(const game::GameEconomy& economy) {
        return economy.GetConstantValue("Source").value_or("<none>");
    }
    static std::string Source(const game::LevelsEconomy& economy) {
        return economy.Levels.empty() ? "<none>" : economy.Levels.front().LevelName;
    }

    size_t CountLogs(LogLevel level, const std::string& text) const {
        size_t count = 0;
        // The const_cast is needed because this helper is const and Logs() is not; the entries are
        // only read. An entry counts once, however often the text occurs in it.
        for (const auto& entry : const_cast<EconomyUtilsTest*>(this)->Logs().Entries(level)) {
            count += entry.Message.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

private:
    // Kept here as well as installed, so a test can change the config and count the reads
    // afterwards.
    std::shared_ptr<engine::FakePublisherSdk> _sdk;
    std::vector<game::ServiceRegistration> _registry;
};

template <class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const EconomyError& e) {
        return e.what();
    }
    return "<no error>";
}

TEST_F(EconomyUtilsTest, EveryTableFailsBeforeTheProgressIsAnnounced) {
    const std::string expected = "Try to load economy before progress is inited.";
    // No progress service at all, then one that has not announced yet.
    EXPECT_EQ(ErrorOf([] { EconomyUtils::GetEconomy<game::GameEconomy>(); }), expected);
    Boot(false);
    EXPECT_EQ(ErrorOf([] { EconomyUtils::GetEconomy<game::GameEconomy>(); }), expected);
    EXPECT_EQ(ErrorOf([] { EconomyUtils::GetEconomy<game::LevelsEconomy>(); }), expected);
    EXPECT_EQ(ErrorOf([] { game::Get::ShopEconomy(); }), expected);
    // A table type the loader does not know gives the progress error too, so the progress is
    // checked before the type.
    EXPECT_EQ(ErrorOf([] { EconomyUtils::GetEconomy<OtherEconomy>(); }), expected);
    EXPECT_EQ(Sdk().ConfigReads(), 0) << "nothing is loaded before the announcement";

    // The failed calls above must leave nothing behind that blocks loading once the announcement
    // is made.
    game::Get::Service<game::ProgressService>()->PublishProgressLoaded();
    EXPECT_EQ(Source(game::Get::GameEconomy()), "built-in");
}

TEST_F(EconomyUtilsTest, AnotherTableTypeIsUnknown) {
    Boot();
    EXPECT_EQ(ErrorOf([] { EconomyUtils::GetEconomy<OtherEconomy>(); }), "Unknown economy type.");
}

TEST_F(EconomyUtilsTest, ABlankRemoteTextLoadsTheBuiltInTable) {
    Boot();
    for (const char* blank : {"", "   ", "\t\r\n "}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(blank)));
        Logs().Clear();
        Sdk().Config.GameEconomy = blank;
        Sdk().Config.LevelsEconomy = blank;
        // These two functions load afresh at each call, which lets the loop try several texts;
        // GetEconomy would return the table kept from the first round.
        EXPECT_EQ(Source(*EconomyUtils::GetGameEconomy()), "built-in");
        EXPECT_EQ(Source(*EconomyUtils::GetLevelsEconomy()), "built-in");
        EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Orvex.gameConfig.GameEconomy is IsNullOrWhiteSpace"));
        EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Orvex.gameConfig.LevelsEconomy is IsNullOrWhiteSpace"));
    }
}

TEST_F(EconomyUtilsTest, AValidRemoteTextIsTheTable) {
    Boot();
    Sdk().Config.GameEconomy = R"({"Constants": [{"id": "Source", "value": "remote"}]})";
    Sdk().Config.LevelsEconomy = R"({"Levels": [{"LevelId": 1, "LevelName": "remote"}]})";
    EXPECT_EQ(Source(game::Get::GameEconomy()), "remote");
    EXPECT_EQ(Source(game::Get::LevelsEconomy()), "remote");
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Orvex.gameConfig.GameEconomy is not empty"));
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Orvex.gameConfig.LevelsEconomy is not empty"));
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

TEST_F(EconomyUtilsTest, ARemoteTextThatIsNoValidTableIsLoggedAndTheBuiltInTableStandsIn) {
    Boot();
    struct Case {
        const char* game;
        const char* levels;
    };
    // The rows fail at successive steps: parsing the text, the kind of the root, then the kind of
    // a member.
    const Case cases[] = {
        {R"({"Constants": [)", R"({"Levels": )"},  // not JSON
        {"[1, 2]", R"("Levels")"},                 // not an object
        {R"({"Constants": [{"value": {}}]})",
         R"({"Levels": [{"LevelName": []}]})"},  // a member of the wrong kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Logs().Clear();
        Sdk().Config.GameEconomy = c.game;
        Sdk().Config.LevelsEconomy = c.levels;
        EXPECT_EQ(Source(*EconomyUtils::GetGameEconomy()), "built-in");
        EXPECT_EQ(Source(*EconomyUtils::GetLevelsEconomy()), "built-in");
        // Both messages are expected: the text is not blank, so it gets past the first check, and
        // then reading it fails.
        EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Orvex.gameConfig.GameEconomy is not empty"));
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Orvex.gameConfig.GameEconomy is not a valid table"));
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Orvex.gameConfig.LevelsEconomy is not a valid table"));
    }
}

TEST_F(EconomyUtilsTest, ABadRemoteLevelsTextFallsBackToTheBuiltInLevels) {
    Boot();
    // One unknown enumeration name costs the whole remote table and not just that member; the log
    // keeps the path to the value.
    Sdk().Config.LevelsEconomy = R"({"Levels": [{"LevelId": 1, "LevelType": "Giant"}]})";
    EXPECT_EQ(Source(game::Get::LevelsEconomy()), "built-in");
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Levels: [0]: LevelType: \"Giant\" names no member"));
}

TEST_F(EconomyUtilsTest, EachTableIsLoadedOnceAndKeptAgainstLaterRemoteChanges) {
    Boot();
    auto first = EconomyUtils::GetEconomy<game::GameEconomy>();
    EXPECT_EQ(&game::Get::GameEconomy(), first.get());
    // The count is taken after the first load, so an equal count below shows that the second
    // request did not go back to the SDK.
    const int reads = Sdk().ConfigReads();
    Sdk().Config.GameEconomy = R"({"Constants": [{"id": "Source", "value": "remote"}]})";
    EXPECT_EQ(EconomyUtils::GetEconomy<game::GameEconomy>(), first);
    EXPECT_EQ(Source(game::Get::GameEconomy()), "built-in");
    EXPECT_EQ(Sdk().ConfigReads(), reads);
    EXPECT_EQ(CountLogs(LogLevel::Info, "Orvex.gameConfig.GameEconomy"), 1u);

    auto levels = EconomyUtils::GetEconomy<game::LevelsEconomy>();
    EXPECT_EQ(&game::Get::LevelsEconomy(), levels.get());
    auto shop = EconomyUtils::GetEconomy<game::ShopEconomy>();
    EXPECT_EQ(&game::Get::ShopEconomy(), shop.get());
    EXPECT_EQ(CountLogs(LogLevel::Info, "Orvex.gameConfig.LevelsEconomy"), 1u);
}

TEST_F(EconomyUtilsTest, TheShopTableIsAlwaysBuiltIn) {
    Boot();
    // The text is valid and set before the first request, so it would show up if the shop were
    // read from the SDK as the other two tables are.
    Sdk().Config.ShopEconomy = R"({"ShopCurrencyEconomy": [{"ID": "remote"}]})";
    const auto& shop = game::Get::ShopEconomy();
    ASSERT_EQ(shop.ShopCurrencyEconomy.size(), 1u);
    EXPECT_EQ(shop.ShopCurrencyEconomy[0].ID, "built-in");
}

TEST_F(EconomyUtilsTest, AMissingBuiltInTableIsLoggedAndAnEmptyOneStandsIn) {
    // The constructor has already written the file, so it is removed here, before the table is
    // first asked for.
    std::filesystem::remove(ResourceDir() / "Economy" / "GameEconomy.json");
    Boot();
    const auto& economy = game::Get::GameEconomy();
    EXPECT_TRUE(economy.Constants.empty());
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Economy/GameEconomy is missing"));
}

TEST_F(EconomyUtilsTest, TheLocalStandInDeliversTheDataFoldersRemoteTables) {
    engine::PublisherSdk::Install(nullptr);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Initialize runs.
    std::ofstream(DataDir() / "remote_config.json")
        << R"({"GameEconomy": {"Constants": [{"id": "Source", "value": "remote file"}]}})";
    engine::PublisherSdk::Current()->Initialize();
    Boot();
    EXPECT_EQ(Source(game::Get::GameEconomy()), "remote file");
    // The file holds no levels table, so that one falls back to the built-in table by itself.
    EXPECT_EQ(Source(game::Get::LevelsEconomy()), "built-in");
}

}  // namespace
