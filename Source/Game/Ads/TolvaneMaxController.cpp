/*
 * Passes ad requests to the publisher's SDK and turns its answers into the caller's callbacks.
 * Loading checks for a rewarded ad at once and, if there is none, starts a routine that keeps
 * checking. Each rewarded video gets a number that travels with the SDK callback, and an answer
 * counts only while that number is the current one and still unanswered. The ad-revenue handler is
 * added on the first pause or refresh and removed on disposal or destruction.
 */
#include "Source/Game/Ads/TolvaneMaxController.h"

#include <fmt/format.h>

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/SynchronizationContext.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Source/Core/Extensions/ActionExtensions.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Get.h"

namespace game {

TolvaneMaxController::~TolvaneMaxController() {
    // The poll ends by itself once this is gone; the SDK may outlive it, so its handler goes now.
    OnRewardedVideoAvailability.Clear();
    RemoveAdRevenueHandler();
}

void TolvaneMaxController::Init() {
    engine::PublisherSdk::Current()->PremiumOff();
    LoadRewardedAd();
}

// The flag is ignored, so pausing and resuming both lead to a check for an ad.
void TolvaneMaxController::OnApplicationPause(bool /*isPaused*/) {
    EnsureAdRevenueHandler();
    LoadRewardedAd();
}

void TolvaneMaxController::RefreshRewardedVideoAvailability() {
    EnsureAdRevenueHandler();
    LoadRewardedAd();
}

// The check comes first even while a poll waits. If it finds an ad, the waiting poll is left
// running and reports true once more when it wakes, so listeners must accept a repeated true.
void TolvaneMaxController::LoadRewardedAd() {
    // A refresh while a poll waits does not start a second one.
    if (CheckRewardedAd() || _pollHandle.IsRunning()) {
        return;
    }
    CoroutineHelper::Stop(_pollHandle);
    // The weak handle is only usable when a shared_ptr already owns the controller; otherwise the
    // routine finds nothing at its first wake and ends.
    _pollHandle = CoroutineHelper::Coroutine(PollRewardedAdRoutine(weak_from_this()));
}

bool TolvaneMaxController::CheckRewardedAd() {
    if (!engine::PublisherSdk::Current()->IsRewardedAvailable("")) {
        return false;
    }
    OnRewardedVideoAvailability.Invoke(true);
    return true;
}

// Static, with a weak handle, so that a sleeping poll does not keep the controller alive. It waits
// before checking because LoadRewardedAd has just checked: the checks fall at about 0, 2, 4
// seconds and so on.
engine::Routine TolvaneMaxController::PollRewardedAdRoutine(std::weak_ptr<TolvaneMaxController> self) {
    while (true) {
        co_await engine::WaitForSeconds{RewardedPollSeconds};
        // The strong handle lasts for one pass of the loop and is released before the next wait.
        std::shared_ptr<TolvaneMaxController> controller = self.lock();
        if (!controller || controller->CheckRewardedAd()) {
            co_return;
        }
    }
}

void TolvaneMaxController::EnsureAdRevenueHandler() {
    if (_isCallbackInited) {
        return;
    }
    _isCallbackInited = true;
    std::shared_ptr<engine::IPublisherSdk> sdk = engine::PublisherSdk::Current();
    // The revenue is the SDK's own business; the game takes no action on it.
    _revenueHandlerId = sdk->AddAdRevenueHandler([](const std::string&, const engine::AdRevenue&) {});
    _revenueSdk = sdk;
}

void TolvaneMaxController::RemoveAdRevenueHandler() {
    // The id belongs to the SDK that issued it, so the handler is removed from the remembered SDK
    // and not from the current one. If that SDK is gone there is nothing to remove, and a second
    // call finds the handle reset and does nothing.
    if (std::shared_ptr<engine::IPublisherSdk> sdk = _revenueSdk.lock()) {
        sdk->RemoveAdRevenueHandler(_revenueHandlerId);
    }
    _revenueSdk.reset();
    _revenueHandlerId = 0;
}

void TolvaneMaxController::StartRewardedVideo(const std::string& placement, Callback rewardCallback,
                                              Callback closeVideoCallback, Callback failVideoCallback) {
    // This is only a warning: the new video goes ahead, and the callbacks of the earlier one are
    // overwritten below without being called.
    if (!_videoAnswered) {
        engine::Log::Warning(
            fmt::format("The rewarded video at {0} starts while an earlier one got no answer; that answer "
                        "will be ignored",
                        placement));
    }
    _rewardCallback = std::move(rewardCallback);
    _videoClosedCallback = std::move(closeVideoCallback);
    _failVideoCallback = std::move(failVideoCallback);
    // The number and the flag are set before ShowRewarded, so that an answer given during that
    // call is already accepted. If video 3 is pending when video 4 starts, the answer carrying 3
    // no longer matches and is dropped.
    const uint64_t video = ++_video;
    _videoAnswered = false;
    std::weak_ptr<TolvaneMaxController> self = weak_from_this();
    engine::PublisherSdk::Current()->ShowRewarded(placement, [self, video, placement](bool rewarded) {
        if (std::shared_ptr<TolvaneMaxController> controller = self.lock()) {
            controller->OnRewardedVideoCompleted(video, placement, rewarded);
        }
    });
}

void TolvaneMaxController::OnRewardedVideoCompleted(uint64_t video, const std::string& placement,
                                                    bool rewarded) {
    // The first test catches the answer to an earlier video, the second a repeated answer to the
    // current one.
    if (video != _video || _videoAnswered) {
        engine::Log::Warning(fmt::format("A late answer of the rewarded video at {0} is ignored", placement));
        return;
    }
    // Set before any callback runs: a callback may start the next video, which sets the flag back
    // to false, and setting it afterwards would mark that new video as answered.
    _videoAnswered = true;
    // Taken out now, so that a later video cannot receive this one's outcome.
    Callback reward = std::exchange(_rewardCallback, {});
    Callback fail = std::exchange(_failVideoCallback, {});
    Callback closed = std::exchange(_videoClosedCallback, {});
    ActionExtensions::InvokeAndClear(closed);
    if (!rewarded) {
        ActionExtensions::InvokeAndClear(fail);
        return;
    }
    // The ad has closed by the next frame; the reward then runs on the main thread.
    CoroutineHelper::NextUpdate([reward = std::move(reward)] { PostReward(reward); });
}

// Needs no controller, so a reward already waiting for the next frame is still posted if the
// controller is destroyed meanwhile. Without a UI context the main thread's context takes the
// reward.
void TolvaneMaxController::PostReward(Callback reward) {
    if (!reward) {
        return;
    }
    engine::SynchronizationContext* context = Get::UiContext();
    if (!context) {
        context = &engine::SynchronizationContext::MainThreadContext();
    }
    context->Post(std::move(reward));
}

void TolvaneMaxController::ShowBanner() {
    engine::PublisherSdk::Current()->ShowBanner();
}

void TolvaneMaxController::HideBanner() {
    engine::PublisherSdk::Current()->HideBanner();
}

bool TolvaneMaxController::IsInterstitialReady(const std::string& trigger) {
    return engine::PublisherSdk::Current()->IsInterstitialAvailable(trigger, 0);
}

bool TolvaneMaxController::ShowInterstitial(const std::string& trigger, Callback closeCallback) {
    return engine::PublisherSdk::Current()->ShowInterstitial(trigger, std::move(closeCallback));
}

// Clearing the flag lets a later pause or refresh add the revenue handler again, but the
// availability listeners are gone and must subscribe anew. A rewarded video in progress is left
// alone, and its answer still reaches its callbacks while the controller lives.
void TolvaneMaxController::Dispose() {
    OnRewardedVideoAvailability.Clear();
    RemoveAdRevenueHandler();
    _isCallbackInited = false;
    CoroutineHelper::Stop(_pollHandle);
    _pollHandle = {};
}

}  // namespace game
