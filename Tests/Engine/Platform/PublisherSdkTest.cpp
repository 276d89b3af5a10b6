#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/LocalPublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Storage/DataFolder.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::LocalPublisherSdk;
using engine::LogLevel;

class LocalPublisherSdkTest : public zktest::EngineTest {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller starts the SDK. Opening it also empties an older file, which lets the loops below
    // rewrite it for each round.
    void WriteRemoteConfig(const std::string& text) {
        std::ofstream(engine::DataFolder::Path() / "remote_config.json", std::ios::binary) << text;
    }
};

TEST_F(LocalPublisherSdkTest, WithoutTheFileEveryTextIsBlankAndNothingIsLogged) {
    LocalPublisherSdk sdk;
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.Initialize();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.GetGameConfig().GameEconomy, "");
    EXPECT_EQ(sdk.GetGameConfig().LevelsEconomy, "");
    EXPECT_EQ(sdk.GetGameConfig().ShopEconomy, "");
    // A missing file is a normal state, so it must not even cause a warning.
    EXPECT_EQ(Logs().Count(LogLevel::Warning) + Logs().Count(LogLevel::Error), 0u);
}

TEST_F(LocalPublisherSdkTest, TheFileGivesItsTextsAndAnObjectAsItsJsonText) {
    // GameEconomy is a JSON string, so only its escapes are undone and the space after the colon
    // survives. LevelsEconomy is an object, so it is written out again without spaces and with its
    // keys in file order, Levels before Enemies.
    WriteRemoteConfig(
        R"({"GameEconomy": "{\"Constants\": []}", "LevelsEconomy": {"Levels": [], "Enemies": []},
                          "ShopEconomy": null, "Interstitial_start_timer": 30})");
    LocalPublisherSdk sdk;
    sdk.Initialize();
    EXPECT_EQ(sdk.GetGameConfig().GameEconomy, R"({"Constants": []})");
    EXPECT_EQ(sdk.GetGameConfig().LevelsEconomy, R"({"Levels":[],"Enemies":[]})");
    EXPECT_EQ(sdk.GetGameConfig().ShopEconomy, "");
    EXPECT_EQ(sdk.GetGameConfig().Interstitial_start_timer, 30);
}

TEST_F(LocalPublisherSdkTest, AnInterstitialStartTimerThatIsNoWholeNumberStaysZero) {
    // The last three are whole numbers that do not fit a 32-bit int, whose largest value is
    // 2147483647. The final one is the largest unsigned 64-bit value, which a careless cast would
    // turn into -1 instead of refusing it.
    for (const char* timer : {"\"soon\"", "2.5", "3000000000", "-3000000000", "18446744073709551615"}) {
        SCOPED_TRACE(timer);
        Logs().Clear();
        WriteRemoteConfig(std::string(R"({"GameEconomy": "kept", "Interstitial_start_timer": )") + timer +
                          "}");
        LocalPublisherSdk sdk;
        sdk.Initialize();
        EXPECT_EQ(sdk.GetGameConfig().Interstitial_start_timer, 0);
        // One bad member must not cost the others their values.
        EXPECT_EQ(sdk.GetGameConfig().GameEconomy, "kept");
        EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "Interstitial_start_timer is "));
    }
}

TEST_F(LocalPublisherSdkTest, TheFileIsReadWhenTheSdkStartsAndNotAgain) {
    LocalPublisherSdk sdk;
    WriteRemoteConfig(R"({"GameEconomy": "first"})");
    EXPECT_EQ(sdk.GetGameConfig().GameEconomy, "") << "nothing is delivered before the start";
    sdk.Initialize();
    WriteRemoteConfig(R"({"GameEconomy": "second"})");
    // The second start must leave the configuration alone, although the file now holds other text.
    sdk.Initialize();
    EXPECT_EQ(sdk.GetGameConfig().GameEconomy, "first");
}

TEST_F(LocalPublisherSdkTest, ABadFileIsLoggedAndLeavesEveryTextBlank) {
    struct Case {
        const char* content;
        const char* logged;
    };
    // An empty file counts as broken, unlike a missing one, which logs nothing. The last case
    // parses well but has an array at its root, so it gets a different message.
    const Case cases[] = {
        {R"({"GameEconomy": "x",)", "is not valid JSON"},
        {"", "is not valid JSON"},
        {R"(["GameEconomy"])", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        Logs().Clear();
        WriteRemoteConfig(c.content);
        LocalPublisherSdk sdk;
        sdk.Initialize();
        // The SDK still reports itself started, so code that waits for IsInitialized can go on
        // with blank texts.
        EXPECT_TRUE(sdk.IsInitialized());
        EXPECT_EQ(sdk.GetGameConfig().GameEconomy, "");
        EXPECT_EQ(sdk.GetGameConfig().LevelsEconomy, "");
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, "remote_config.json"));
    }
}

TEST_F(LocalPublisherSdkTest, ADeeplyNestedFileIsRefusedWithOneShortLine) {
    // Arrays, and a member holding an object: the one a text would be made from.
    const std::string deepArray = std::string(100000, '[') + std::string(100000, ']');
    // Builds {"GameEconomy": {"a":{"a": ... 1}}} with 100000 inner objects. The closing braces are
    // those 100000 and one more for the root.
    std::string deepMember = R"({"GameEconomy": )";
    for (int i = 0; i < 100000; ++i) {
        deepMember += R"({"a":)";
    }
    deepMember += "1" + std::string(100000, '}') + "}";
    for (const std::string& text : {deepArray, deepMember}) {
        Logs().Clear();
        WriteRemoteConfig(text);
        LocalPublisherSdk sdk;
        sdk.Initialize();
        EXPECT_EQ(sdk.GetGameConfig().GameEconomy, "");
        // This has to be an ASSERT, since the next line reads entry 0 and would run past an empty
        // list.
        ASSERT_EQ(Logs().Count(LogLevel::Error), 1u);
        const std::string line = Logs().Entries(LogLevel::Error)[0].Message;
        // The input is at least 200000 characters long, so a message that quoted it would break
        // this limit. The substr calls keep the test's own failure output short for the same
        // reason.
        EXPECT_LT(line.size(), 600u) << line.substr(0, 600);
        EXPECT_NE(line.find("nested deeper"), std::string::npos) << line.substr(0, 600);
    }
}

TEST_F(LocalPublisherSdkTest, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
    const auto path = engine::DataFolder::Path() / "remote_config.json";
    // An ASSERT, because without the FIFO the SDK would only meet a missing file and the test
    // would not reach the case it is about.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // A reader that waited for a writer would never come back: nothing else opens the FIFO.
    LocalPublisherSdk sdk;
    sdk.Initialize();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.GetGameConfig().GameEconomy, "");
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "is not a regular file"));
}

TEST_F(LocalPublisherSdkTest, AMemberThatIsNoTextIsLeftBlankWithAWarning) {
    WriteRemoteConfig(R"({"GameEconomy": 12, "LevelsEconomy": "kept"})");
    LocalPublisherSdk sdk;
    sdk.Initialize();
    EXPECT_EQ(sdk.GetGameConfig().GameEconomy, "");
    EXPECT_EQ(sdk.GetGameConfig().LevelsEconomy, "kept");
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "GameEconomy"));
}

TEST_F(LocalPublisherSdkTest, TheSlotHoldsALocalStandInUntilAnotherIsInstalled) {
    auto first = engine::PublisherSdk::Current();
    // The slot fills itself on first use, and the object it makes has not been started; that is
    // left to the caller.
    ASSERT_NE(std::dynamic_pointer_cast<LocalPublisherSdk>(first), nullptr);
    EXPECT_FALSE(first->IsInitialized());
    EXPECT_EQ(engine::PublisherSdk::Current(), first);

    auto fake = std::make_shared<engine::FakePublisherSdk>();
    engine::PublisherSdk::Install(fake);
    EXPECT_EQ(engine::PublisherSdk::Current(), fake);

    // Installing null empties the slot, so the next Current makes a local SDK again and does not
    // return null.
    engine::PublisherSdk::Install(nullptr);
    auto fresh = engine::PublisherSdk::Current();
    EXPECT_NE(fresh, fake);
    EXPECT_NE(std::dynamic_pointer_cast<LocalPublisherSdk>(fresh), nullptr);
}

TEST(FakePublisherSdkTest, CanWaitForTheTestToFinishStarting) {
    engine::FakePublisherSdk sdk;
    // Must be set before Initialize, which is where the fake decides whether to finish at once.
    // The call is counted even while the start is still pending.
    sdk.InitializesAtOnce = false;
    sdk.Initialize();
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(sdk.InitializeCalls(), 1);
    sdk.CompleteInitialization();
    EXPECT_TRUE(sdk.IsInitialized());
}

}  // namespace
