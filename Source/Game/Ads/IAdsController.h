#pragma once

#include <functional>
#include <string>

#include "Source/Core/Event.h"
#include "Source/Core/Observables/IDisposable.h"
#include "Source/Game/Ads/AdsControllerType.h"

namespace game {

// What the advertising service forwards to: one implementation talks to the publisher's SDK, the others
// grant or refuse every video without showing anything. Main thread only.
class IAdsController : public IDisposable {
public:
    // A callback without arguments; an empty one is skipped.
    using Callback = std::function<void()>;

    virtual game::AdsControllerType AdsControllerType() const = 0;
    virtual void Init() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    // The outcome reaches the caller through the callbacks only: the reward when the video was watched to
    // the reward, the close when it closed, the fail when it ended without reward.
    virtual void StartRewardedVideo(const std::string& placement, Callback rewardCallback,
                                    Callback closeVideoCallback, Callback failVideoCallback) = 0;
    virtual void RefreshRewardedVideoAvailability() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady(const std::string& trigger) = 0;
    // True when an interstitial was shown.
    virtual bool ShowInterstitial(const std::string& trigger, Callback closeCallback) = 0;

    // Drops every availability listener.
    void Dispose() override { OnRewardedVideoAvailability.Clear(); }

    // Whether a rewarded video can be shown.
    Event<bool> OnRewardedVideoAvailability;
};

}  // namespace game
