#pragma once

#include "Source/Core/Event.h"
#include "Source/Game/Ads/IAdsController.h"
#include "Source/Game/Ads/RewardedVideoResult.h"

namespace game {

// Grants every rewarded video at once without showing anything, and keeps the SDK's ads away (premium).
class DonatorAdsController final : public IAdsController {
public:
    game::AdsControllerType AdsControllerType() const override { return game::AdsControllerType::AdsOff; }
    void Init() override;
    void OnApplicationPause(bool) override {}
    // Close, then reward, inside the call.
    void StartRewardedVideo(const std::string& placement, Callback rewardCallback,
                            Callback closeVideoCallback, Callback failVideoCallback) override;
    void RefreshRewardedVideoAvailability() override;
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialReady(const std::string&) override { return true; }
    // Closes at once and shows nothing.
    bool ShowInterstitial(const std::string& trigger, Callback closeCallback) override;

    Event<const RewardedVideoResult&> OnRewardedVideoResult;
};

}  // namespace game
