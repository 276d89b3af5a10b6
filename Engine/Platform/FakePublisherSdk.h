#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Platform/IPublisherSdk.h"

namespace engine {

// Test double: the configuration is whatever the test sets, and initialising either completes at once or
// waits until the test calls CompleteInitialization (an SDK that never answers when it is not called).
//
// Ads answer inside the call as the test scripts them: Succeed (the reward is earned, the interstitial
// shows and closes), Fail (no reward; the interstitial is not shown), Cancel (closed early: no reward; the
// interstitial shows and closes) or NeverAnswer (the callback is held until the test answers it, if ever).
// Every call but analytics is recorded in Calls; analytics events in Events.
class FakePublisherSdk : public IPublisherSdk {
public:
    enum class AdAnswer { Succeed, Fail, Cancel, NeverAnswer };

    // Given out from the first call on, initialised or not.
    GameConfig Config;
    // When false, Initialize only records the call.
    bool InitializesAtOnce = true;

    bool RewardedAvailable = true;
    bool InterstitialAvailable = true;
    AdAnswer RewardedAnswer = AdAnswer::Succeed;
    AdAnswer InterstitialAnswer = AdAnswer::Succeed;

    // In order, as "PremiumOn", "ShowRewarded(placement)", "IsInterstitialAvailable(placement, 0)"...
    std::vector<std::string> Calls;
    std::vector<AnalyticsEvent> Events;
    bool Premium = false;
    bool BannerShown = false;

    void Initialize() override {
        ++_initializeCalls;
        if (InitializesAtOnce) {
            _initialized = true;
        }
    }
    bool IsInitialized() const override { return _initialized; }
    const GameConfig& GetGameConfig() const override {
        ++_configReads;
        return Config;
    }

    void CompleteInitialization() { _initialized = true; }
    int InitializeCalls() const { return _initializeCalls; }
    int ConfigReads() const { return _configReads; }

    void PremiumOn() override;
    void PremiumOff() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsRewardedAvailable(const std::string& placement) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) override;
    bool IsInterstitialAvailable(const std::string& placement, int32_t countdown) override;
    bool ShowInterstitial(const std::string& placement, std::function<void()> onClose) override;
    int AddAdRevenueHandler(AdRevenueHandler handler) override;
    void RemoveAdRevenueHandler(int id) override;
    void ShowRatingDialog() override;

    // Answers the rewarded video held by NeverAnswer; false when none is held.
    bool AnswerHeldRewarded(bool rewarded);
    // Closes the interstitial held by NeverAnswer; false when none is held.
    bool CloseHeldInterstitial();
    bool HasHeldRewarded() const { return static_cast<bool>(_heldRewarded); }
    // Calls every ad-revenue handler.
    void RaiseAdRevenue(const std::string& adUnit, const AdRevenue& revenue);
    size_t AdRevenueHandlerCount() const { return _revenueHandlers.size(); }

protected:
    void SendAnalyticsEvent(const AnalyticsEvent& event) override { Events.push_back(event); }

private:
    bool _initialized = false;
    int _initializeCalls = 0;
    mutable int _configReads = 0;
    std::function<void(bool)> _heldRewarded;
    std::function<void()> _heldInterstitial;
    std::map<int, AdRevenueHandler> _revenueHandlers;
    int _nextRevenueId = 1;
};

}  // namespace engine
