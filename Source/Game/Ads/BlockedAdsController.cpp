/*
 * Answers every request at once without showing an ad, and never reports rewarded video
 * availability to listeners.
 */
#include "Source/Game/Ads/BlockedAdsController.h"

#include "Engine/Core/Log.h"
#include "Source/Core/Extensions/ActionExtensions.h"

namespace game {

void BlockedAdsController::Init() {
    engine::Log::Info("BlockedAdsController initialized");
}

void BlockedAdsController::StartRewardedVideo(const std::string& /*placement*/, Callback /*rewardCallback*/,
                                              Callback closeVideoCallback, Callback failVideoCallback) {
    ActionExtensions::InvokeAndClear(closeVideoCallback);
    ActionExtensions::InvokeAndClear(failVideoCallback);
}

bool BlockedAdsController::ShowInterstitial(const std::string& /*trigger*/, Callback closeCallback) {
    // The close callback runs although false is returned, so a caller that continues from it is
    // not left waiting.
    ActionExtensions::InvokeAndClear(closeCallback);
    return false;
}

}  // namespace game
