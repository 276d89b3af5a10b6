/*
 * Checks what game code sends to analytics when levels, waves, tutorials and wallets change. The
 * fixture boots the analytics service together with the currency and token systems, and tests
 * reach AnalyticsEvents through the locator. With no fake SDK installed the events are read back
 * from a file; with a fake installed they are compared with the list it recorded. The fake must go
 * in before the call under test, because it holds just what is sent after that.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Source/Analytics/AnalyticsEvents.h"
#include "Source/Analytics/AnalyticsService.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/TokenSystem.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ServiceBoot.h"

namespace {

using engine::AnalyticsEvent;
using game::AnalyticsEvents;

// The analytics service started by the locator with the wallets it reads.
class AnalyticsEventsTest : public zktest::EngineTest {
protected:
    AnalyticsEventsTest() {
        // Members are initialised before this body runs, so the registrations in _registry already
        // exist when the services boot.
        zktest::BootServices(App(), {ZK_SERVICE(game::AnalyticsService), ZK_SERVICE(game::CurrencySystem),
                                     ZK_SERVICE(game::TokenSystem)});
    }

    // Looks the service up on each call and dereferences it unchecked, so it depends on the
    // constructor having booted AnalyticsService.
    static AnalyticsEvents& Events() { return *game::ServiceLocator::Get<game::AnalyticsService>()->Events; }

    // Makes a new fake with an empty event list; the returned pointer lets the test read what the
    // fake recorded.
    std::shared_ptr<engine::FakePublisherSdk> InstallFake() {
        auto sdk = std::make_shared<engine::FakePublisherSdk>();
        engine::PublisherSdk::Install(sdk);
        return sdk;
    }

private:
    std::vector<game::ServiceRegistration> _registry{
        ZK_SERVICE(game::AnalyticsService), ZK_SERVICE(game::CurrencySystem), ZK_SERVICE(game::TokenSystem)};
};

TEST_F(AnalyticsEventsTest, ALevelStartWritesTheLevelAndItsFirstWaveToTheAnalyticsFile) {
    // The first argument ends up in the tag (level_economy_7) and the second in level. In the next
    // call the 15 is not written at all: the 1 gives both wave_1 and the sequence.
    Events().LevelStarted(7, 15);
    Events().ChunkStarted(15, 1);
    // The file is read while the service is still running, so each event has to be on disk once
    // its call returns.
    std::ifstream in(DataDir() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"name":"level_started","params":{"tag":"level_economy_7","level":15}})",
                         R"({"name":"chunk_started","params":{"name":"wave_1","sequence":1}})"}));
}

TEST_F(AnalyticsEventsTest, EachOperationSendsWhatTheSdkExpects) {
    using Json = nlohmann::ordered_json;
    // One call and the full list of events it should send; an empty list means that nothing may be
    // sent.
    struct Case {
        const char* name;
        std::function<void(AnalyticsEvents&)> call;
        std::vector<AnalyticsEvent> sent;
    };
    // A completed level carries score 0 although the call passes no score, while a failed one
    // carries the 250 it was given. Events without parameters are written as Json::object(), since
    // an empty Json{} would be null and not {}.
    const std::vector<Case> cases = {
        {"level started",
         [](AnalyticsEvents& e) { e.LevelStarted(12, 3); },
         {{"level_started", Json{{"tag", "level_economy_12"}, {"level", 3}}}}},
        {"level completed",
         [](AnalyticsEvents& e) { e.LevelCompleted(12, 3); },
         {{"level_completed", Json{{"tag", "level_economy_12"}, {"level", 3}, {"score", 0}}}}},
        {"level failed",
         [](AnalyticsEvents& e) { e.LevelFailed(12, 3, 250, "LevelExit"); },
         {{"level_failed",
           Json{{"tag", "level_economy_12"}, {"level", 3}, {"score", 250}, {"reason", "LevelExit"}}}}},
        {"chunk started",
         [](AnalyticsEvents& e) { e.ChunkStarted(3, 2); },
         {{"chunk_started", Json{{"name", "wave_2"}, {"sequence", 2}}}}},
        {"chunk completed",
         [](AnalyticsEvents& e) { e.ChunkCompleted(); },
         {{"chunk_completed", Json::object()}}},
        {"chunk failed", [](AnalyticsEvents& e) { e.ChunkFailed(); }, {{"chunk_failed", Json::object()}}},
        {"tutorial step",
         [](AnalyticsEvents& e) { e.TutorialStep("Start", "MoveZone"); },
         {{"tutorial_step", Json{{"tutorial", "Start"}, {"step", "MoveZone"}}}}},
        {"tutorial completed",
         [](AnalyticsEvents& e) { e.TutorialCompleted("Start"); },
         {{"tutorial_completed", Json{{"tutorial", "Start"}}}}},
        {"extra levels send nothing",
         [](AnalyticsEvents& e) {
             e.ExtraLevelStarted("Dungeon", 4);
             e.ExtraLevelCompleted("Dungeon", 10, 4);
             e.ExtraLevelFailed("Dungeon", 10, 4, "LevelExit");
         },
         {}},
        {"currencies and tokens send nothing",
         [](AnalyticsEvents& e) {
             // Income and outcome are tried for both wallets on one fake, so a single event from
             // any of the four calls fails the case.
             e.CurrencyIncome(game::CurrencyType::Soft, 5, game::OperationSourceType::Building);
             e.CurrencyOutcome(game::CurrencyType::Hard, 5, game::OperationSourceType::Shop);
             e.CustomCurrencyIncome(game::TokenType::Dust, 5, game::OperationSourceType::DailyReward);
             e.CustomCurrencyOutcome(game::TokenType::Dust, 5, game::OperationSourceType::DailyReward);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake for each case keeps earlier events out of the comparison. The service booted
        // before it, so events must go to the SDK installed at the time of the call.
        auto sdk = InstallFake();
        c.call(Events());
        EXPECT_EQ(sdk->Events, c.sent);
    }
}

TEST_F(AnalyticsEventsTest, AWalletChangeSendsNoAnalyticsEvent) {
    auto sdk = InstallFake();
    // Goes through the wallets themselves instead of calling AnalyticsEvents, with one gain (40)
    // and one loss (-3).
    game::ServiceLocator::Get<game::CurrencySystem>()->ModifyCurrency(game::CurrencyType::Soft, 40,
                                                                      game::OperationSourceType::Building);
    game::ServiceLocator::Get<game::TokenSystem>()->ModifyToken(game::TokenType::HeroExp, -3,
                                                                game::OperationSourceType::Unknown);
    EXPECT_TRUE(sdk->Events.empty());
}

TEST_F(AnalyticsEventsTest, TokenEventNamesAreTheLowerCaseNameAndTheSuffix) {
    // The name is lowered without a separator between its words, so the underscore comes from the
    // suffix alone.
    EXPECT_EQ(AnalyticsEvents::TokenEventName(game::TokenType::HeroExp, "_income"), "heroexp_income");
    EXPECT_EQ(AnalyticsEvents::TokenEventName(game::TokenType::DailyQuestToken, "_outcome"),
              "dailyquesttoken_outcome");
}

TEST_F(AnalyticsEventsTest, ParametersAreWrittenInTheirOrder) {
    AnalyticsEvents::Extra extra = AnalyticsEvents::GetExtra();
    // A null extra and one with nothing set both give an empty object, not an empty string.
    EXPECT_EQ(AnalyticsEvents::BuildParameters(nullptr), "{}");
    EXPECT_EQ(AnalyticsEvents::BuildParameters(&extra), "{}");
    // Setting wave before level matters: sorted keys would put level first, so the expected text
    // proves insertion order. Values stay quoted strings.
    extra.Set("wave", "3");
    extra.Set("level", "12");
    EXPECT_EQ(AnalyticsEvents::BuildParameters(&extra), R"({"wave":"3","level":"12"})");
}

}  // namespace
