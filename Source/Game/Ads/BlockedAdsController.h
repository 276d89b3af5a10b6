#pragma once

#include "Source/Game/Ads/IAdsController.h"

namespace game {

// Refuses every rewarded video and shows no ads. Nothing in the game selects it.
class BlockedAdsController final : public IAdsController {
public:
    game::AdsControllerType AdsControllerType() const override { return game::AdsControllerType::AdsOff; }
    void Init() override;
    void OnApplicationPause(bool) override {}
    // Close, then fail, inside the call; never the reward.
    void StartRewardedVideo(const std::string& placement, Callback rewardCallback,
                            Callback closeVideoCallback, Callback failVideoCallback) override;
    void RefreshRewardedVideoAvailability() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    // Closes at once and shows nothing.
    bool ShowInterstitial(const std::string& trigger, Callback closeCallback) override;
};

}  // namespace game
