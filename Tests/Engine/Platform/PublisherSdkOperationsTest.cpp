/*
 * Checks the local publisher SDK, which writes analytics to a journal file and plays pretend ads
 * on a timer, and the fake SDK that other tests can script. Journal tests send operations and read
 * the file back line by line. Ad tests run the engine's frames for a set time, because the local
 * SDK answers later and not inside the call. The fake needs no frames: it answers within the call
 * as its scripted answer says, or holds the callback until the test releases it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Platform/AnalyticsJournal.h"
#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/LocalPublisherSdk.h"
#include "Engine/Time/Time.h"
#include "Tests/Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::AnalyticsEvent;
using engine::FakePublisherSdk;
using engine::LocalPublisherSdk;
using engine::LogLevel;

// Opens in binary so that a stray carriage return would show up in the comparison. A missing file
// gives an empty list, and a last line without its newline is still returned.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class AnalyticsJournalTest : public zktest::EngineTest {
protected:
    fs::path File() const { return DataDir() / "analytics.jsonl"; }
};

TEST_F(AnalyticsJournalTest, EachOperationBecomesOneExactLine) {
    struct Case {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*send)(LocalPublisherSdk&);
        const char* line;
    };
    const Case cases[] = {
        {[](LocalPublisherSdk& s) { s.ApplicationLoaded(); }, R"({"name":"application_loaded","params":{}})"},
        {[](LocalPublisherSdk& s) { s.RewardedOfferShown("ad_rewarded_last_chance", ""); },
         R"({"name":"rewarded_offer_shown","params":{"placement":"ad_rewarded_last_chance","extra":""}})"},
        {[](LocalPublisherSdk& s) { s.LevelStarted("level_economy_7", 15); },
         R"({"name":"level_started","params":{"tag":"level_economy_7","level":15}})"},
        {[](LocalPublisherSdk& s) { s.LevelCompleted("level_economy_7", 15, 0); },
         R"({"name":"level_completed","params":{"tag":"level_economy_7","level":15,"score":0}})"},
        {[](LocalPublisherSdk& s) { s.LevelFailed("level_economy_2", 3, 40, "LevelExit"); },
         R"({"name":"level_failed","params":{"tag":"level_economy_2","level":3,"score":40,"reason":"LevelExit"}})"},
        {[](LocalPublisherSdk& s) { s.ChunkStarted("wave_2", 2); },
         R"({"name":"chunk_started","params":{"name":"wave_2","sequence":2}})"},
        {[](LocalPublisherSdk& s) { s.ChunkCompleted(); }, R"({"name":"chunk_completed","params":{}})"},
        {[](LocalPublisherSdk& s) { s.ChunkFailed(); }, R"({"name":"chunk_failed","params":{}})"},
        {[](LocalPublisherSdk& s) { s.TutorialStep("Start", "Drag \"card\""); },
         R"({"name":"tutorial_step","params":{"tutorial":"Start","step":"Drag \"card\""}})"},
        {[](LocalPublisherSdk& s) { s.TutorialCompleted("Start"); },
         R"({"name":"tutorial_completed","params":{"tutorial":"Start"}})"},
    };
    // One SDK sends every case in turn, so the final comparison also covers the order of lines and
    // that none is added or lost. Lines are compared as text, which fixes the order of the keys
    // too.
    LocalPublisherSdk sdk;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        c.send(sdk);
        expected.push_back(c.line);
    }
    EXPECT_EQ(ReadLines(File()), expected);
    // The mask keeps the group and others bits; any read, write or execute right left for them
    // makes the result differ from none.
    EXPECT_EQ(fs::status(File()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none)
        << "the data files are the owner's alone";
}

TEST_F(AnalyticsJournalTest, EventsAreAppendedToWhatAnEarlierRunWrote) {
    // The temporary stream closes at the end of this statement, so the old line is on disk before
    // the SDK is made.
    std::ofstream(File(), std::ios::binary) << R"({"name":"chunk_failed","params":{}})"
                                            << "\n";
    LocalPublisherSdk sdk;
    sdk.ChunkCompleted();
    EXPECT_EQ(ReadLines(File()), (std::vector<std::string>{R"({"name":"chunk_failed","params":{}})",
                                                           R"({"name":"chunk_completed","params":{}})"}));
}

TEST_F(AnalyticsJournalTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    LocalPublisherSdk sdk;
    // The explicit length takes exactly the three letters and the byte 0xFF, which can never occur
    // in valid UTF-8. The expected bytes EF BF BD are the UTF-8 form of U+FFFD, the replacement
    // character.
    sdk.TutorialCompleted(std::string("bad\xff", 4));
    EXPECT_EQ(ReadLines(File()),
              std::vector<std::string>{
                  "{\"name\":\"tutorial_completed\",\"params\":{\"tutorial\":\"bad\xEF\xBF\xBD\"}}"});
}

TEST_F(AnalyticsJournalTest, AFileThatCannotBeWrittenIsLoggedOnceAndTheGameGoesOn) {
    // A folder of that name makes opening the file fail whatever rights the user running the tests
    // has, which taking away write permission would not do for root.
    fs::create_directories(File());  // a folder where the file should be
    LocalPublisherSdk sdk;
    sdk.ChunkCompleted();
    sdk.ChunkFailed();
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "analytics.jsonl"));

    // The folder is empty, so remove can delete it. The same SDK then writes again without being
    // rebuilt, and only the new event appears: those sent during the failure are not kept for
    // later.
    fs::remove(File());
    sdk.ChunkStarted("wave_1", 1);
    EXPECT_EQ(ReadLines(File()), std::vector<std::string>{
                                     R"({"name":"chunk_started","params":{"name":"wave_1","sequence":1}})"});

    fs::remove(File());
    fs::create_directories(File());
    sdk.ChunkCompleted();
    EXPECT_EQ(Logs().Count(LogLevel::Error), 2u) << "a new failure after a success is told again";
}

class LocalAdsTest : public zktest::EngineTest {
protected:
    LocalPublisherSdk Sdk;
};

TEST_F(LocalAdsTest, ARewardedVideoCompletesOnTheMainThreadAfterAShortRealTimeDelay) {
    std::vector<bool> answers;
    bool onMainThread = false;
    // With a scale of 0 scaled time stands still, so the video can only finish if its delay is
    // measured in unscaled time.
    engine::Time::SetTimeScale(0);  // a paused game does not hold the video back
    Sdk.ShowRewarded("ad_rewarded_last_chance", [&](bool rewarded) {
        answers.push_back(rewarded);
        onMainThread = engine::MainThread::IsMainThread();
    });
    EXPECT_TRUE(answers.empty()) << "not inside the call";
    EXPECT_FALSE(Sdk.IsRewardedAvailable(""));
    // The two runs bracket the delay: nothing has come after 0.9 seconds, and the answer is there
    // by 1.1.
    App().RunFor(0.9);
    EXPECT_TRUE(answers.empty());
    App().RunFor(0.2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(Sdk.IsRewardedAvailable(""));
    // Runs well past another full delay, so a callback that fired again would be caught.
    App().RunFor(2);
    EXPECT_EQ(answers.size(), 1u) << "once";
}

TEST_F(LocalAdsTest, ASecondRequestWhileOneShowsIsRefusedAndTheFirstStillCompletes) {
    std::vector<std::string> answers;
    Sdk.ShowRewarded("first",
                     [&](bool rewarded) { answers.push_back(rewarded ? "first:true" : "first:false"); });
    Sdk.ShowRewarded("second",
                     [&](bool rewarded) { answers.push_back(rewarded ? "second:true" : "second:false"); });
    // A refused interstitial reports through its return value alone; "closed" never appears in the
    // answers. A refused rewarded video instead calls back with false.
    EXPECT_FALSE(
        Sdk.ShowInterstitial("ad_interstitial_wave_transition", [&] { answers.push_back("closed"); }));
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "second is refused"));
    EXPECT_TRUE(answers.empty()) << "the refusal comes in a frame, not inside the call";
    Step();
    EXPECT_EQ(answers, std::vector<std::string>{"second:false"});
    // The refusal must not have cancelled or restarted the first video, which still ends within
    // its own delay.
    App().RunFor(1.1);
    EXPECT_EQ(answers, (std::vector<std::string>{"second:false", "first:true"}));
}

TEST_F(LocalAdsTest, AnInterstitialShowsAndClosesLaterUnlessPremiumKeepsItAway) {
    int closed = 0;
    EXPECT_TRUE(Sdk.IsInterstitialAvailable("ad_interstitial_wave_transition", 0));
    EXPECT_TRUE(Sdk.ShowInterstitial("ad_interstitial_wave_transition", [&] { ++closed; }));
    EXPECT_EQ(closed, 0);
    App().RunFor(1.1);
    EXPECT_EQ(closed, 1);

    Sdk.ShowBanner();
    EXPECT_TRUE(Sdk.Ads().IsBannerShown());
    // Turning premium on takes down a banner already showing, and later requests for one have no
    // effect.
    Sdk.PremiumOn();
    EXPECT_FALSE(Sdk.Ads().IsBannerShown());
    Sdk.ShowBanner();
    EXPECT_FALSE(Sdk.Ads().IsBannerShown());
    EXPECT_FALSE(Sdk.IsInterstitialAvailable("ad_interstitial_wave_transition", 0));
    EXPECT_FALSE(Sdk.ShowInterstitial("ad_interstitial_wave_transition", [&] { ++closed; }));
    // Long enough for an interstitial to have closed if the refused one had been started after
    // all.
    App().RunFor(1.1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Sdk.IsRewardedAvailable("")) << "rewarded videos still play for a premium player";

    Sdk.PremiumOff();
    Sdk.ShowBanner();
    EXPECT_TRUE(Sdk.Ads().IsBannerShown());
    Sdk.HideBanner();
    EXPECT_FALSE(Sdk.Ads().IsBannerShown());
}

TEST_F(LocalAdsTest, TheCallbackMayAskForTheNextVideo) {
    int rewards = 0;
    // A named std::function lets the callback pass itself on. It is captured by reference, so it
    // must outlive the run below.
    std::function<void(bool)> again = [&](bool rewarded) {
        rewards += rewarded ? 1 : 0;
        // Asks again only after the first reward, so the chain stops at two. The SDK must already
        // regard the first video as finished when it calls back; otherwise this request would be
        // refused and the count would stay at 1.
        if (rewards == 1) {
            Sdk.ShowRewarded("again", again);
        }
    };
    Sdk.ShowRewarded("first", again);
    // Two delays of about a second follow one another, so 2.2 seconds covers both.
    App().RunFor(2.2);
    EXPECT_EQ(rewards, 2);
}

class FakePublisherSdkDoubleTest : public zktest::StaticsTest {};

TEST_F(FakePublisherSdkDoubleTest, RewardedVideosAnswerAsScripted) {
    using Answer = FakePublisherSdk::AdAnswer;
    struct Case {
        Answer answer;
        std::vector<bool> answered;
    };
    const Case cases[] = {
        {Answer::Succeed, {true}},
        {Answer::Fail, {false}},
        {Answer::Cancel, {false}},
        {Answer::NeverAnswer, {}},
    };
    // A new fake for each case keeps recorded calls and held callbacks from carrying over.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        FakePublisherSdk sdk;
        sdk.RewardedAnswer = c.answer;
        std::vector<bool> answered;
        sdk.ShowRewarded("ad_rewarded_powerup_reroll", [&](bool rewarded) { answered.push_back(rewarded); });
        // Checked straight after the call with no frame run, so a scripted answer must arrive
        // inside it. Fail and Cancel look alike to the caller: both give false.
        EXPECT_EQ(answered, c.answered);
        EXPECT_EQ(sdk.Calls, std::vector<std::string>{"ShowRewarded(ad_rewarded_powerup_reroll)"});
        EXPECT_EQ(sdk.HasHeldRewarded(), c.answer == Answer::NeverAnswer);
    }
}

TEST_F(FakePublisherSdkDoubleTest, AHeldRewardedVideoIsAnsweredOnceWhenTheTestSays) {
    FakePublisherSdk sdk;
    sdk.RewardedAnswer = FakePublisherSdk::AdAnswer::NeverAnswer;
    std::vector<bool> answered;
    sdk.ShowRewarded("x", [&](bool rewarded) { answered.push_back(rewarded); });
    // Returns whether a callback was waiting. Answering uses it up, so the second try finds none
    // and the caller hears only once.
    EXPECT_TRUE(sdk.AnswerHeldRewarded(true));
    EXPECT_FALSE(sdk.AnswerHeldRewarded(true));
    EXPECT_EQ(answered, std::vector<bool>{true});
}

TEST_F(FakePublisherSdkDoubleTest, InterstitialsAnswerAsScripted) {
    using Answer = FakePublisherSdk::AdAnswer;
    struct Case {
        Answer answer;
        bool shown;
        // Counts how often the closed callback has run by the time the call returns, before
        // anything held is released.
        int closedAtOnce;
    };
    // Cancel counts as shown and closed here, while for a rewarded video it means no reward. Fail
    // is the one case that is not shown, and its callback never runs.
    const Case cases[] = {
        {Answer::Succeed, true, 1},
        {Answer::Fail, false, 0},
        {Answer::Cancel, true, 1},
        {Answer::NeverAnswer, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        FakePublisherSdk sdk;
        sdk.InterstitialAnswer = c.answer;
        int closed = 0;
        EXPECT_EQ(sdk.ShowInterstitial("ad_interstitial_wave_transition", [&] { ++closed; }), c.shown);
        EXPECT_EQ(closed, c.closedAtOnce);
        // There is something to release only for NeverAnswer, which was shown but left open. After
        // this each shown interstitial has closed exactly once.
        EXPECT_EQ(sdk.CloseHeldInterstitial(), c.answer == Answer::NeverAnswer);
        EXPECT_EQ(closed, c.shown ? 1 : 0);
    }
}

TEST_F(FakePublisherSdkDoubleTest, AdRevenueHandlersAreCalledUntilRemoved) {
    FakePublisherSdk sdk;
    std::vector<std::string> seen;
    int id = sdk.AddAdRevenueHandler([&](const std::string& unit, const engine::AdRevenue& revenue) {
        seen.push_back(unit + ":" + revenue.NetworkName);
    });
    sdk.RaiseAdRevenue("unit", engine::AdRevenue{"unit", "net", "p", 0.01});
    sdk.RemoveAdRevenueHandler(id);
    // Raised after the removal, so a handler still attached would add a second entry to the list.
    sdk.RaiseAdRevenue("unit", engine::AdRevenue{});
    EXPECT_EQ(seen, std::vector<std::string>{"unit:net"});
    EXPECT_EQ(sdk.AdRevenueHandlerCount(), 0u);
}

TEST_F(FakePublisherSdkDoubleTest, AnalyticsOperationsAreRecordedAsEvents) {
    FakePublisherSdk sdk;
    sdk.LevelStarted("level_economy_7", 15);
    sdk.ChunkStarted("wave_1", 1);
    ASSERT_EQ(sdk.Events.size(), 2u);
    // The event names and parameter keys are the same as in the local SDK's journal lines, so a
    // test using the fake sees the analytics a real run would write.
    EXPECT_EQ(sdk.Events[0], (AnalyticsEvent{"level_started", {{"tag", "level_economy_7"}, {"level", 15}}}));
    EXPECT_EQ(sdk.Events[1], (AnalyticsEvent{"chunk_started", {{"name", "wave_1"}, {"sequence", 1}}}));
}

}  // namespace
