#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Source/Core/Observables/IDisposable.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Game/Ads/AdsControllerType.h"
#include "Source/Game/Ads/IAdsController.h"
#include "Source/Game/Ads/RewardedVideoHandle.h"

namespace game {

class ProgressService;
class RewardedVideoRequest;

// The one place through which the game shows ads: rewarded videos, interstitials and the banner, forwarded
// to an ads controller. The no-ads purchase keeps interstitials and the banner away, and interstitials wait
// until the player has played for the remote configuration's start timer. ViewVars.IsRewardedVideoAvailable
// mirrors what the controller reports.
//
// One rewarded video at a time: while a video has not ended (its reward or fail not delivered yet), another
// request is refused with a warning and its fail callback, and the first goes on untouched. A video whose
// controller never answers is given up after RewardedVideoAnswerTimeoutSeconds of real time in which the
// application was in front (neither paused nor out of focus): it counts as failed, and a late answer grants
// nothing.
class AdsService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};
    using Callback = IAdsController::Callback;

    static constexpr double RewardedVideoAnswerTimeoutSeconds = 90.0;

    AdsService() = default;
    ~AdsService() override;

    void Init() override;
    void OnApplicationPause(bool isPaused) override;

    // Keeps the controller of kind Ads (making it the first time); false when it is already in charge. Runs
    // at Init and whenever the no-ads purchase changes; with the purchase it hides the banner.
    bool TryCreateNewAdsController();
    // Makes the controller of that kind current, creating and initialising it once. A kind that no
    // controller serves is logged and changes nothing.
    void CreateAdsController(AdsControllerType type);

    // The reward callback runs on the main thread, only when the video was watched to the reward; the close
    // callback when it closed; the fail callback when it ended without reward or was refused. The handle
    // lets the caller drop the outcome (Cancel); it is empty when the request was refused.
    RewardedVideoHandle StartRewardedVideo(const std::string& placement, Callback rewardCallback,
                                           Callback closeVideoCallback = {}, Callback failVideoCallback = {});
    // A rewarded video has been asked for and its outcome is not settled yet.
    bool IsRewardedVideoShowing() const;
    bool IsRewardedVideoAvailable() const { return _isRewardedVideoAvailable; }

    // A popup reports to the publisher's SDK that it offers a rewarded video at the placement.
    static void TrackRewardedOffer(const std::string& placement);

    bool IsInterstitialReady(const std::string& trigger);
    // True when an interstitial was shown; InterstitialWatchedEvent is then published on the view bus.
    bool ShowInterstitial(const std::string& trigger, Callback onCloseCallback = {});

    void ShowBanner();
    void HideBanner();

    // None before Init.
    IAdsController* Controller() const { return _controller.get(); }

private:
    void OnRewardedVideoAvailability(bool isAvailable);
    // Gives the request up when no answer comes in time; ends once it is answered or settled.
    static engine::Routine AnswerTimeoutRoutine(std::weak_ptr<RewardedVideoRequest> request);
    void OnAdsOffPurchasedChanged(const bool& purchased);

    std::shared_ptr<IAdsController> _controller;
    ProgressService* _processService = nullptr;
    std::map<AdsControllerType, std::shared_ptr<IAdsController>> _controllers;
    bool _isRewardedVideoAvailable = false;

    std::shared_ptr<RewardedVideoRequest> _pendingVideo;
    engine::RoutineHandle _answerTimeout;
    DisposableList _subscriptions;
};

}  // namespace game
