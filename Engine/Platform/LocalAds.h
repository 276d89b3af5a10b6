#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Platform/IPublisherSdk.h"

namespace engine {

// The offline stand-in's advertising. One ad shows at a time: a rewarded video or an interstitial "plays"
// for ShowSeconds of real time (the game's time scale does not slow it), then its callback runs on the main
// thread at the FrameStage::Input point of a frame. A request while an ad shows is refused with a warning: a
// rewarded video's callback then gets false at the next frame, an interstitial is not shown. Premium keeps
// interstitials and the banner away; rewarded videos still play. No ad revenue is reported offline.
class LocalAds {
public:
    static constexpr double ShowSeconds = 1.0;

    LocalAds();
    ~LocalAds();
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;

    void SetPremium(bool premium);
    bool IsPremium() const;
    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const;

    // An ad can start: none is showing.
    bool IsRewardedAvailable() const;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete);
    bool IsInterstitialAvailable() const;
    bool ShowInterstitial(const std::string& placement, std::function<void()> onClose);
    bool IsShowing() const;

    int AddAdRevenueHandler(IPublisherSdk::AdRevenueHandler handler);
    void RemoveAdRevenueHandler(int id);
    size_t AdRevenueHandlerCount() const;

private:
    struct State;
    // Starts the show that ends by calling done; false when no application runs to time it.
    bool StartShowing(const std::string& what, std::function<void()> done);

    // Shared with the frame handler that ends the show, which must not outlive it.
    std::shared_ptr<State> _state;
};

}  // namespace engine
