#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Platform/AnalyticsJournal.h"
#include "Engine/Platform/IPublisherSdk.h"
#include "Engine/Platform/LocalAds.h"

namespace engine {

// The SDK stand-in that runs offline. Initialising is immediate and reads the remote configuration from
// "remote_config.json" in the data folder when that file exists: a JSON object whose members GameEconomy,
// LevelsEconomy and ShopEconomy hold the texts (a JSON object or array there is taken as its JSON text) and
// Interstitial_start_timer the seconds of play before interstitials (a value that is not a 32-bit whole
// number is logged and stays 0). Without the file every text is blank; a file that cannot be read or parsed
// is logged as an error and every text stays blank.
//
// Advertising plays offline as LocalAds tells; analytics events go to "analytics.jsonl" in the data folder
// (AnalyticsJournal); the rating dialog is only logged.
class LocalPublisherSdk : public IPublisherSdk {
public:
    static constexpr const char* RemoteConfigFileName = "remote_config.json";

    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    const GameConfig& GetGameConfig() const override { return _gameConfig; }

    // Where the remote configuration is read from.
    static std::filesystem::path RemoteConfigPath();
    // The configuration held by the file at the path, under the rules above.
    static GameConfig ReadRemoteConfig(const std::filesystem::path& path);

    void PremiumOn() override { _ads.SetPremium(true); }
    void PremiumOff() override { _ads.SetPremium(false); }
    void ShowBanner() override { _ads.ShowBanner(); }
    void HideBanner() override { _ads.HideBanner(); }
    bool IsRewardedAvailable(const std::string&) override { return _ads.IsRewardedAvailable(); }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) override {
        _ads.ShowRewarded(placement, std::move(onComplete));
    }
    bool IsInterstitialAvailable(const std::string&, int32_t) override {
        return _ads.IsInterstitialAvailable();
    }
    bool ShowInterstitial(const std::string& placement, std::function<void()> onClose) override {
        return _ads.ShowInterstitial(placement, std::move(onClose));
    }
    int AddAdRevenueHandler(AdRevenueHandler handler) override {
        return _ads.AddAdRevenueHandler(std::move(handler));
    }
    void RemoveAdRevenueHandler(int id) override { _ads.RemoveAdRevenueHandler(id); }
    // Offline there is no store page to rate on.
    void ShowRatingDialog() override {
        Log::Info("The rating dialog would open here; offline it is skipped");
    }

    const LocalAds& Ads() const { return _ads; }

protected:
    void SendAnalyticsEvent(const AnalyticsEvent& event) override { _journal.Append(event); }

private:
    LocalAds _ads;
    AnalyticsJournal _journal;
    bool _initialized = false;
    GameConfig _gameConfig;
};

}  // namespace engine
