#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Platform/AdRevenue.h"
#include "Engine/Platform/AnalyticsEvent.h"
#include "Engine/Platform/GameConfig.h"

namespace engine {

// The publisher's SDK as the game sees it: start-up, the remote game configuration, advertising, analytics
// and the rating dialog. Main thread only; every callback it is given runs on the main thread.
class IPublisherSdk {
public:
    using AdRevenueHandler = std::function<void(const std::string& adUnit, const AdRevenue& revenue)>;

    virtual ~IPublisherSdk() = default;

    // Starts the SDK. IsInitialized turns true once it is ready: at once or some frames later.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // The remote game configuration; blank texts until the SDK is initialised.
    virtual const GameConfig& GetGameConfig() const = 0;

    // Premium (the player bought no ads): the SDK keeps interstitials and the banner away.
    virtual void PremiumOn() = 0;
    virtual void PremiumOff() = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsRewardedAvailable(const std::string& placement) = 0;
    // onComplete runs once, later: true when the reward was earned, false when the video failed, was closed
    // early or was refused.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) = 0;

    virtual bool IsInterstitialAvailable(const std::string& placement, int32_t countdown) = 0;
    // True when an interstitial is shown; onClose then runs once, when it closes. False: nothing is shown
    // and onClose is not called.
    virtual bool ShowInterstitial(const std::string& placement, std::function<void()> onClose) = 0;

    // The ad-revenue notification. Returns an id for RemoveAdRevenueHandler.
    virtual int AddAdRevenueHandler(AdRevenueHandler handler) = 0;
    virtual void RemoveAdRevenueHandler(int id) = 0;

    virtual void ShowRatingDialog() = 0;

    // Analytics: each operation hands one AnalyticsEvent (see there for the names) to SendAnalyticsEvent,
    // at once.
    void ApplicationLoaded();
    void RewardedOfferShown(const std::string& placement, const std::string& extra);
    void LevelStarted(const std::string& tag, int32_t level);
    void LevelCompleted(const std::string& tag, int32_t level, int64_t score);
    void LevelFailed(const std::string& tag, int32_t level, int64_t score, const std::string& reason);
    void ChunkStarted(const std::string& name, int32_t sequenceNumber);
    void ChunkCompleted();
    void ChunkFailed();
    void TutorialStep(const std::string& tutorialName, const std::string& stepName);
    void TutorialCompleted(const std::string& tutorialName);

protected:
    virtual void SendAnalyticsEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
