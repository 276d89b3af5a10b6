#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Platform/IPublisherSdk.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Source/Game/Ads/IAdsController.h"

namespace game {

// The controller backed by the publisher's SDK. Held by shared_ptr: the SDK's callbacks and the routines
// it starts keep only weak handles to it.
//
// A rewarded video: the callbacks are kept for the video in progress; when the SDK answers, the close
// callback runs at once, then the fail callback (no reward) or, one frame later and posted to the main
// thread, the reward callback. Each callback runs at most once; an answer to a video that is not the one in
// progress, or a second answer, is logged and ignored.
//
// Availability is polled every RewardedPollSeconds of game time, one poll at a time, until the SDK has a
// rewarded ad; it is only ever reported as true.
class TolvaneMaxController final : public IAdsController,
                                   public std::enable_shared_from_this<TolvaneMaxController> {
public:
    static constexpr float RewardedPollSeconds = 2.0f;

    TolvaneMaxController() = default;
    ~TolvaneMaxController() override;
    TolvaneMaxController(const TolvaneMaxController&) = delete;
    TolvaneMaxController& operator=(const TolvaneMaxController&) = delete;

    game::AdsControllerType AdsControllerType() const override { return game::AdsControllerType::Ads; }
    void Init() override;
    void OnApplicationPause(bool isPaused) override;
    void StartRewardedVideo(const std::string& placement, Callback rewardCallback,
                            Callback closeVideoCallback, Callback failVideoCallback) override;
    void RefreshRewardedVideoAvailability() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsInterstitialReady(const std::string& trigger) override;
    bool ShowInterstitial(const std::string& trigger, Callback closeCallback) override;
    void Dispose() override;

    // A poll for a rewarded ad is waiting.
    bool IsPollingRewardedAd() const { return _pollHandle.IsRunning(); }

private:
    void LoadRewardedAd();
    // Raises availability true when the SDK has a rewarded ad.
    bool CheckRewardedAd();
    static engine::Routine PollRewardedAdRoutine(std::weak_ptr<TolvaneMaxController> self);
    void EnsureAdRevenueHandler();
    void RemoveAdRevenueHandler();
    void OnRewardedVideoCompleted(uint64_t video, const std::string& placement, bool rewarded);
    static void PostReward(Callback reward);

    Callback _rewardCallback;
    Callback _videoClosedCallback;
    Callback _failVideoCallback;
    bool _isCallbackInited = false;

    // The rewarded video in progress: its number, and whether the SDK has answered it.
    uint64_t _video = 0;
    bool _videoAnswered = true;

    // The SDK the ad-revenue handler was added to, and its id there.
    std::weak_ptr<engine::IPublisherSdk> _revenueSdk;
    int _revenueHandlerId = 0;

    engine::RoutineHandle _pollHandle;
};

}  // namespace game
