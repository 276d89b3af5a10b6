/*
 * Imitates ads by reporting videos as available and granting their reward inside the call, with
 * the SDK switched to premium.
 */
#include "Source/Game/Ads/DonatorAdsController.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Source/Core/Extensions/ActionExtensions.h"

namespace game {

void DonatorAdsController::Init() {
    auto sdk = engine::PublisherSdk::Current();
    sdk->PremiumOn();
    OnRewardedVideoAvailability.Invoke(true);
    sdk->HideBanner();
}

void DonatorAdsController::StartRewardedVideo(const std::string& placement, Callback rewardCallback,
                                              Callback closeVideoCallback, Callback /*failVideoCallback*/) {
    engine::Log::Info("Ads imitated from DonatorAdsController");
    ActionExtensions::InvokeAndClear(closeVideoCallback);
    ActionExtensions::InvokeAndClear(rewardCallback);
    // The result event comes after both callbacks, so its listeners run once the reward has been
    // handed out.
    OnRewardedVideoResult.Invoke(RewardedVideoResult{.Placement = placement, .Success = true, .Message = {}});
}

void DonatorAdsController::RefreshRewardedVideoAvailability() {
    OnRewardedVideoAvailability.Invoke(true);
}

bool DonatorAdsController::ShowInterstitial(const std::string& /*trigger*/, Callback closeCallback) {
    // IsInterstitialReady says true, yet this returns false, so AdsService publishes no
    // InterstitialWatchedEvent.
    ActionExtensions::InvokeAndClear(closeCallback);
    return false;
}

}  // namespace game
