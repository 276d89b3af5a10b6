#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/MainThread.h"
#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/LocalPublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Ads/AdPlacements.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Ads/BlockedAdsController.h"
#include "Source/Game/Ads/InterstitialWatchedEvent.h"
#include "Source/Game/Ads/TolvaneMaxController.h"
#include "Source/Game/Events/EventRequestRewardedVideoRefresh.h"
#include "Source/Game/Get.h"
#include "Source/Game/ViewVars.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"
#include "Tests/Support/ServiceBoot.h"

namespace {

using engine::FakePublisherSdk;
using AdAnswer = engine::FakePublisherSdk::AdAnswer;
using game::AdPlacements;
using game::AdsControllerType;
using game::AdsService;

// The advertising service started by the locator with the progress it reads, over a scriptable SDK.
class AdsServiceTest : public zktest::EngineTest {
protected:
    AdsServiceTest() { engine::PublisherSdk::Install(Sdk); }

    void Boot() {
        zktest::BootServices(App(), {ZK_SERVICE(game::ProgressService), ZK_SERVICE(game::AdsService)});
    }

    static AdsService& Ads() { return *game::ServiceLocator::Get<AdsService>(); }
    static game::ViewVars& View() { return game::Get::ViewVars(); }

    // Starts a rewarded video whose callbacks write "<tag>.reward", "<tag>.close", "<tag>.fail".
    game::RewardedVideoHandle Start(const std::string& tag,
                                    const std::string& placement = AdPlacements::RV_LAST_CHANCE) {
        return Ads().StartRewardedVideo(
            placement, [this, tag] { Seen.Add(tag + ".reward"); }, [this, tag] { Seen.Add(tag + ".close"); },
            [this, tag] { Seen.Add(tag + ".fail"); });
    }

    size_t Count(const std::string& what) const {
        return static_cast<size_t>(std::count(Seen.Events.begin(), Seen.Events.end(), what));
    }

    size_t SdkCalls(const std::string& call) const {
        return static_cast<size_t>(std::count(Sdk->Calls.begin(), Sdk->Calls.end(), call));
    }

    std::shared_ptr<FakePublisherSdk> Sdk = std::make_shared<FakePublisherSdk>();
    zktest::EventLog Seen;
};

TEST_F(AdsServiceTest, EachRewardedOutcomeReachesOnlyItsCallbacks) {
    struct Case {
        AdAnswer answer;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {AdAnswer::Succeed, {"v.close", "v.reward"}},
        {AdAnswer::Fail, {"v.close", "v.fail"}},
        {AdAnswer::Cancel, {"v.close", "v.fail"}},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Seen.Clear();
        Sdk->RewardedAnswer = c.answer;
        game::RewardedVideoHandle handle = Start("v");
        Step(5);
        EXPECT_EQ(Seen.Events, c.seen);
        EXPECT_FALSE(handle.IsPending());
        EXPECT_FALSE(Ads().IsRewardedVideoShowing());
    }
    EXPECT_EQ(SdkCalls("ShowRewarded(ad_rewarded_last_chance)"), 3u);
}

TEST_F(AdsServiceTest, TheRewardIsPostedToTheMainThreadAFrameAfterTheSdkRewardedAndRunsOnce) {
    Boot();
    Sdk->RewardedAnswer = AdAnswer::NeverAnswer;
    int rewards = 0;
    bool onMainThread = false;
    int64_t rewardFrame = -1;
    Ads().StartRewardedVideo(AdPlacements::RV_POWERUP_COSTLY, [&] {
        ++rewards;
        onMainThread = engine::MainThread::IsMainThread();
        rewardFrame = engine::Time::FrameCount();
    });
    Step(3);
    const int64_t answeredAfter = engine::Time::FrameCount();
    ASSERT_TRUE(Sdk->AnswerHeldRewarded(true));
    EXPECT_EQ(rewards, 0) << "not inside the SDK's report";
    Step(1);
    EXPECT_EQ(rewards, 0) << "posted in this frame, run at the main thread's next turn";
    Step(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(rewardFrame, answeredAfter + 2);
    Step(10);
    EXPECT_EQ(rewards, 1);
}

// An SDK that reports the reward of one video twice.
class TwiceAnsweringSdk : public FakePublisherSdk {
public:
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) override {
        FakePublisherSdk::ShowRewarded(placement, onComplete);
        onComplete(true);
    }
};

TEST_F(AdsServiceTest, ASecondRewardReportOfOneVideoGrantsNothing) {
    auto twice = std::make_shared<TwiceAnsweringSdk>();
    engine::PublisherSdk::Install(twice);
    Boot();
    Start("v");
    Step(5);
    EXPECT_EQ(Seen.Events, (std::vector<std::string>{"v.close", "v.reward"}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "late answer of the rewarded video"));
}

// An SDK that holds every rewarded video's callback until the test answers it.
class HoldingSdk : public FakePublisherSdk {
public:
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) override {
        Calls.push_back("ShowRewarded(" + placement + ")");
        Held.push_back(std::move(onComplete));
    }
    std::vector<std::function<void(bool)>> Held;
};

TEST_F(AdsServiceTest, AnAnswerToAnEarlierVideoNeverReachesTheControllersCurrentOne) {
    auto holding = std::make_shared<HoldingSdk>();
    engine::PublisherSdk::Install(holding);
    auto controller = std::make_shared<game::TolvaneMaxController>();
    controller->Init();
    auto start = [&](const std::string& tag) {
        controller->StartRewardedVideo(
            AdPlacements::RV_LAST_CHANCE, [this, tag] { Seen.Add(tag + ".reward"); },
            [this, tag] { Seen.Add(tag + ".close"); }, [this, tag] { Seen.Add(tag + ".fail"); });
    };
    start("a");
    start("b");
    ASSERT_EQ(holding->Held.size(), 2u);
    holding->Held[0](true);
    Step(3);
    EXPECT_TRUE(Seen.Events.empty());
    holding->Held[1](false);
    holding->Held[1](true);
    Step(3);
    EXPECT_EQ(Seen.Events, (std::vector<std::string>{"b.close", "b.fail"}));
}

TEST_F(AdsServiceTest, TheBlockedControllerRefusesEveryVideoAtOnce) {
    game::BlockedAdsController blocked;
    blocked.Init();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "BlockedAdsController initialized"));
    blocked.StartRewardedVideo(
        AdPlacements::RV_LAST_CHANCE, [this] { Seen.Add("reward"); }, [this] { Seen.Add("close"); },
        [this] { Seen.Add("fail"); });
    EXPECT_FALSE(blocked.IsInterstitialReady(AdPlacements::INTER_TRANSITION));
    EXPECT_FALSE(blocked.ShowInterstitial(AdPlacements::INTER_TRANSITION, [this] { Seen.Add("closed"); }));
    Step(3);
    EXPECT_EQ(Seen.Events, (std::vector<std::string>{"close", "fail", "closed"}));
    EXPECT_TRUE(Sdk->Calls.empty());
}

TEST_F(AdsServiceTest, ASecondRequestWhileOneShowsIsRefusedAndTheFirstGoesOn) {
    Boot();
    Sdk->RewardedAnswer = AdAnswer::NeverAnswer;
    game::RewardedVideoHandle first = Start("a");
    game::RewardedVideoHandle second = Start("b", AdPlacements::RV_POWERUP_REROLL);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Seen.Events, (std::vector<std::string>{"b.fail"}));
    EXPECT_EQ(SdkCalls("ShowRewarded(ad_rewarded_powerup_reroll)"), 0u);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "is refused: the one at ad_rewarded_last_chance"));

    ASSERT_TRUE(Sdk->AnswerHeldRewarded(true));
    Step(3);
    EXPECT_EQ(Seen.Events, (std::vector<std::string>{"b.fail", "a.close", "a.reward"}));
}

TEST_F(AdsServiceTest, TwoQuickRequestsBetweenTheSdkRewardAndTheRewardGiveOneReward) {
    Boot();
    // The SDK answers inside the call; the reward is still on its way when the second tap comes.
    Start("a");
    EXPECT_TRUE(Ads().IsRewardedVideoShowing());
    EXPECT_FALSE(Start("b"));
    Step(3);
    EXPECT_EQ(Count("a.reward"), 1u);
    EXPECT_EQ(Count("b.reward"), 0u);
    EXPECT_EQ(SdkCalls("ShowRewarded(ad_rewarded_last_chance)"), 1u);
    // Once the reward has run the next video may start.
    EXPECT_TRUE(Start("c"));
    Step(3);
    EXPECT_EQ(Count("c.reward"), 1u);
}

TEST_F(AdsServiceTest, TheRewardCallbackMayStartTheNextVideoAndAThrowingOneLeavesNothingPending) {
    Boot();
    Ads().StartRewardedVideo(AdPlacements::RV_LAST_CHANCE, [this] {
        Seen.Add("a.reward");
        Start("b");
        throw std::runtime_error("the reward's own fault");
    });
    Step(6);
    EXPECT_EQ(Seen.Events, (std::vector<std::string>{"a.reward", "b.close", "b.reward"}));
    EXPECT_FALSE(Ads().IsRewardedVideoShowing());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "the reward's own fault"));
}

TEST_F(AdsServiceTest, AVideoThatNeverAnswersIsGivenUpAfterTheTimeoutAndItsLateAnswerGrantsNothing) {
    Boot();
    Sdk->RewardedAnswer = AdAnswer::NeverAnswer;
    Start("a");
    App().RunFor(AdsService::RewardedVideoAnswerTimeoutSeconds - 1.0);
    EXPECT_TRUE(Ads().IsRewardedVideoShowing());
    EXPECT_FALSE(Start("early"));

    App().RunFor(1.5);
    EXPECT_FALSE(Ads().IsRewardedVideoShowing());
    EXPECT_EQ(Count("a.fail"), 1u);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "got no answer in 90 s"));

    Sdk->RewardedAnswer = AdAnswer::Succeed;
    EXPECT_TRUE(Start("b"));
    ASSERT_TRUE(Sdk->AnswerHeldRewarded(true));  // the first video's answer, long after
    Step(5);
    EXPECT_EQ(Count("a.reward"), 0u);
    EXPECT_EQ(Count("a.close"), 0u);
    EXPECT_EQ(Count("b.reward"), 1u);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "late answer of the rewarded video"));
}

TEST_F(AdsServiceTest, TimeInBackgroundDoesNotCountTowardsGivingUp) {
    Boot();
    Sdk->RewardedAnswer = AdAnswer::NeverAnswer;
    Start("a");
    App().SetPaused(true);
    App().RunFor(AdsService::RewardedVideoAnswerTimeoutSeconds * 2);
    App().SetPaused(false);
    App().SetFocused(false);
    App().RunFor(AdsService::RewardedVideoAnswerTimeoutSeconds * 2);
    App().SetFocused(true);
    EXPECT_TRUE(Ads().IsRewardedVideoShowing());
    ASSERT_TRUE(Sdk->AnswerHeldRewarded(true));
    Step(3);
    EXPECT_EQ(Count("a.reward"), 1u);
}

TEST_F(AdsServiceTest, ACancelledRequestHearsNothingAndTheNextWaitsForTheSdk) {
    Boot();
    Sdk->RewardedAnswer = AdAnswer::NeverAnswer;
    game::RewardedVideoHandle handle = Start("a");
    EXPECT_TRUE(handle.IsPending());
    handle.Cancel();
    EXPECT_FALSE(handle.IsPending());
    EXPECT_FALSE(Start("b")) << "the video still plays";

    ASSERT_TRUE(Sdk->AnswerHeldRewarded(true));
    Step(3);
    EXPECT_EQ(Seen.Events, (std::vector<std::string>{"b.fail"}));
    Sdk->RewardedAnswer = AdAnswer::Succeed;
    EXPECT_TRUE(Start("c"));
}

TEST_F(AdsServiceTest, TheOfflineStandInRewardsAfterItsRealTimeDelayOnTheMainThread) {
    engine::PublisherSdk::Install(std::make_shared<engine::LocalPublisherSdk>());
    Boot();
    EXPECT_TRUE(View().IsRewardedVideoAvailable.Value());
    const double started = engine::Time::RealtimeSinceStartupAsDouble();
    double rewardedAt = -1;
    bool onMainThread = false;
    // Slow motion must not slow the ad.
    engine::Time::SetTimeScale(0.25f);
    Ads().StartRewardedVideo(AdPlacements::RV_RESTART_RESOURCES, [&] {
        rewardedAt = engine::Time::RealtimeSinceStartupAsDouble();
        onMainThread = engine::MainThread::IsMainThread();
    });
    EXPECT_FALSE(Start("refused"));
    ASSERT_TRUE(App().RunUntil([&] { return rewardedAt >= 0; }, 600));
    EXPECT_GE(rewardedAt - started, engine::LocalAds::ShowSeconds);
    EXPECT_LT(rewardedAt - started, engine::LocalAds::ShowSeconds + 0.1);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(Seen.Events, (std::vector<std::string>{"refused.fail"}));
    EXPECT_FALSE(Ads().IsRewardedVideoShowing());
}

TEST_F(AdsServiceTest, AvailabilityIsPolledEveryTwoGameSecondsOnePollAtATime) {
    Sdk->RewardedAvailable = false;
    Boot();
    EXPECT_FALSE(View().IsRewardedVideoAvailable.Value());
    for (int i = 0; i < 5; ++i) {
        game::ViewEventBus::Publish(game::EventRequestRewardedVideoRefresh{});
    }
    const size_t asked = SdkCalls("IsRewardedAvailable()");
    EXPECT_EQ(asked, 6u) << "once at start, once per refresh";
    App().RunFor(game::TolvaneMaxController::RewardedPollSeconds + 0.1);
    EXPECT_EQ(SdkCalls("IsRewardedAvailable()"), asked + 1) << "one poll, not one per refresh";
    EXPECT_EQ(Sdk->AdRevenueHandlerCount(), 1u);

    int notified = 0;
    View().IsRewardedVideoAvailable.AddListener([&](const bool&) { ++notified; });
    Sdk->RewardedAvailable = true;
    App().RunFor(game::TolvaneMaxController::RewardedPollSeconds);
    EXPECT_TRUE(View().IsRewardedVideoAvailable.Value());
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
    game::ViewEventBus::Publish(game::EventRequestRewardedVideoRefresh{});
    EXPECT_EQ(notified, 1);

    // Once available it stays so, and the polling has stopped.
    const size_t afterAvailable = SdkCalls("IsRewardedAvailable()");
    Sdk->RewardedAvailable = false;
    App().RunFor(3 * game::TolvaneMaxController::RewardedPollSeconds);
    EXPECT_EQ(SdkCalls("IsRewardedAvailable()"), afterAvailable);
    EXPECT_TRUE(View().IsRewardedVideoAvailable.Value());
}

TEST_F(AdsServiceTest, InterstitialReadinessFollowsPlayTimeAndTheNoAdsPurchase) {
    struct Case {
        const char* name;
        int64_t playTime;
        bool adsOff;
        bool sdkHasOne;
        bool ready;
        bool askedSdk;
    };
    const std::vector<Case> cases = {
        {"a second short of the timer", 99, false, true, false, false},
        {"at the timer", 100, false, true, true, true},
        {"past the timer, the SDK has none", 150, false, false, false, true},
        {"no-ads purchase", 500, true, true, false, false},
    };
    Sdk->Config.Interstitial_start_timer = 100;
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        Sdk->Calls.clear();
        game::ServiceLocator::Get<game::ProgressService>()->ProgressData()->UserTotalPlayTime = c.playTime;
        View().AdsOffPurchased.SetValue(c.adsOff);
        Sdk->InterstitialAvailable = c.sdkHasOne;
        EXPECT_EQ(Ads().IsInterstitialReady(AdPlacements::INTER_TRANSITION), c.ready);
        EXPECT_EQ(SdkCalls("IsInterstitialAvailable(ad_interstitial_wave_transition, 0)"),
                  c.askedSdk ? 1u : 0u);
        EXPECT_EQ(Logs().Contains(engine::LogLevel::Info,
                                  "IsInterstitialReady. Trigger: ad_interstitial_wave_transition, "
                                  "Delay since first launch: 100"),
                  !c.adsOff);
    }
}

TEST_F(AdsServiceTest, AShownInterstitialIsAnnouncedOnTheViewBus) {
    struct Case {
        AdAnswer answer;
        bool shown;
    };
    Boot();
    int watched = 0;
    game::ViewEventBus::Subscribe([&](const game::InterstitialWatchedEvent&) { ++watched; });
    for (const Case& c : {Case{AdAnswer::Succeed, true}, Case{AdAnswer::Fail, false}}) {
        SCOPED_TRACE(c.shown);
        watched = 0;
        Seen.Clear();
        Sdk->InterstitialAnswer = c.answer;
        EXPECT_EQ(Ads().ShowInterstitial(AdPlacements::INTER_TRANSITION, [this] { Seen.Add("closed"); }),
                  c.shown);
        EXPECT_EQ(watched, c.shown ? 1 : 0);
        EXPECT_EQ(Seen.Events.size(), c.shown ? 1u : 0u);
    }
    EXPECT_EQ(SdkCalls("ShowInterstitial(ad_interstitial_wave_transition)"), 2u);
}

TEST_F(AdsServiceTest, TheNoAdsPurchaseKeepsTheControllerAndRewardedVideosButStopsTheBanner) {
    Boot();
    game::IAdsController* controller = Ads().Controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->AdsControllerType(), AdsControllerType::Ads);
    EXPECT_EQ(View().CurrentAdsControllerType.Value(), AdsControllerType::Ads);
    EXPECT_EQ(SdkCalls("PremiumOff"), 1u);

    Ads().ShowBanner();
    EXPECT_TRUE(Sdk->BannerShown);
    View().AdsOffPurchased.SetValue(true);
    EXPECT_FALSE(Sdk->BannerShown);
    EXPECT_EQ(Ads().Controller(), controller);
    EXPECT_FALSE(Ads().TryCreateNewAdsController());
    Ads().ShowBanner();
    EXPECT_FALSE(Sdk->BannerShown);

    Start("v");
    Step(3);
    EXPECT_EQ(Count("v.reward"), 1u);
    EXPECT_EQ(SdkCalls("ShowRewarded(ad_rewarded_last_chance)"), 1u);
    EXPECT_EQ(SdkCalls("PremiumOn"), 0u);
}

TEST_F(AdsServiceTest, TheNoAdsControllerGrantsAtOnceAndTheAdsControllerComesBackFromTheCache) {
    Boot();
    game::IAdsController* adsController = Ads().Controller();
    Ads().CreateAdsController(AdsControllerType::AdsOff);
    game::IAdsController* donator = Ads().Controller();
    EXPECT_EQ(View().CurrentAdsControllerType.Value(), AdsControllerType::AdsOff);
    EXPECT_EQ(Ads().Controller()->AdsControllerType(), AdsControllerType::AdsOff);
    EXPECT_TRUE(Sdk->Premium);
    EXPECT_EQ(SdkCalls("HideBanner"), 1u);
    EXPECT_TRUE(View().IsRewardedVideoAvailable.Value());

    Start("v");
    EXPECT_EQ(Seen.Events, (std::vector<std::string>{"v.close", "v.reward"})) << "inside the call";
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Ads imitated from DonatorAdsController"));
    EXPECT_EQ(SdkCalls("ShowRewarded(ad_rewarded_last_chance)"), 0u);
    EXPECT_TRUE(Ads().IsInterstitialReady(AdPlacements::INTER_TRANSITION));
    EXPECT_FALSE(Ads().ShowInterstitial(AdPlacements::INTER_TRANSITION, [this] { Seen.Add("closed"); }));
    EXPECT_EQ(Seen.Events.back(), "closed");

    EXPECT_TRUE(Ads().TryCreateNewAdsController());
    EXPECT_EQ(Ads().Controller(), adsController);
    EXPECT_EQ(View().CurrentAdsControllerType.Value(), AdsControllerType::Ads);
    EXPECT_EQ(SdkCalls("PremiumOff"), 1u) << "a cached controller is not initialised again";
    EXPECT_EQ(adsController->OnRewardedVideoAvailability.Count(), 1u);
    EXPECT_EQ(donator->OnRewardedVideoAvailability.Count(), 0u);
}

TEST_F(AdsServiceTest, AKindWithoutAControllerChangesNothing) {
    Boot();
    game::IAdsController* controller = Ads().Controller();
    Ads().CreateAdsController(AdsControllerType::Tickets);
    EXPECT_EQ(Ads().Controller(), controller);
    EXPECT_EQ(View().CurrentAdsControllerType.Value(), AdsControllerType::Ads);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "No ads controller serves the kind 2"));
}

TEST_F(AdsServiceTest, ABoughtNoAdsOfferBeforeStartStillGivesTheAdsController) {
    View().AdsOffPurchased.SetValue(true);
    Boot();
    ASSERT_NE(Ads().Controller(), nullptr);
    EXPECT_EQ(Ads().Controller()->AdsControllerType(), AdsControllerType::Ads);
    EXPECT_FALSE(Ads().IsInterstitialReady(AdPlacements::INTER_TRANSITION));
}

TEST_F(AdsServiceTest, PopupsReportTheirRewardedOffersWithThePlacementNames) {
    Boot();
    for (const std::string& placement : {AdPlacements::RV_LAST_CHANCE, AdPlacements::RV_RESTART_RESOURCES,
                                         AdPlacements::RV_POWERUP_REROLL}) {
        AdsService::TrackRewardedOffer(placement);
    }
    using Json = nlohmann::ordered_json;
    EXPECT_EQ(
        Sdk->Events,
        (std::vector<engine::AnalyticsEvent>{
            {"rewarded_offer_shown", Json{{"placement", "ad_rewarded_last_chance"}, {"extra", ""}}},
            {"rewarded_offer_shown", Json{{"placement", "ad_rewarded_restart_resources"}, {"extra", ""}}},
            {"rewarded_offer_shown", Json{{"placement", "ad_rewarded_powerup_reroll"}, {"extra", ""}}}}));
    EXPECT_EQ(AdPlacements::RV_POWERUP_COSTLY, "ad_rewarded_powerup_costly");
    EXPECT_EQ(AdPlacements::INTER_TRANSITION, "ad_interstitial_wave_transition");
}

}  // namespace
