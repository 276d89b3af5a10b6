#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Game/Ads/AdsWatchModel.h"
#include "Source/Game/Ads/CooldownAdsOfferType.h"
#include "Source/Game/DailyReward/DailyRewardModel.h"
#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Shop/ActiveIapModel.h"
#include "Source/Shop/ManagerOfferType.h"
#include "Source/Storage/LevelModel.h"

namespace game {

// The root of the player's saved progress, kept in "progress.bin". Nested records are shared: a copy of the
// struct shares them, StorageUtils::CloneObjectSerializable copies them too.
struct ProgressData {
    // The player's id, a GUID text made with a new record.
    std::optional<std::string> UserID;
    // The running number of the level to play.
    int32_t LevelIdIncremental = 0;
    // The snapshot of the level in progress; absent between levels.
    std::shared_ptr<LevelModel> CurrentLevelModel;
    // Ids of won levels.
    std::vector<int32_t> CompletedLevels;
    OrderedDictionary<CurrencyType, int32_t> Currencies;
    OrderedDictionary<TokenType, int32_t> Tokens;
    // Names of finished tutorial modules, in order of completion.
    std::vector<std::string> CompletedTutorModules;
    // The application version that last ran.
    std::optional<std::string> LastAppVersion;
    bool SfxMute = false;
    bool MusicMute = false;
    // Seconds of game time played in total.
    int64_t UserTotalPlayTime = 0;
    bool IsRateUsShowed = false;
    bool IsTutorInfoShowed = false;
    std::vector<std::shared_ptr<ActiveIapModel>> ActiveIapsModel;
    // Named moments as Unix seconds.
    OrderedDictionary<std::string, int64_t> ActionEventUnixTime;
    OrderedDictionary<CooldownAdsOfferType, std::shared_ptr<AdsWatchModel>> AdsWatchedData;
    std::shared_ptr<DailyRewardModel> DailyReward = std::make_shared<DailyRewardModel>();
    std::vector<FeatureContentType> UnlockedFeatures;
    OrderedDictionary<std::string, std::string> KeyValueData;
    std::vector<ManagerOfferType> Managers;
    OrderedDictionary<int32_t, std::shared_ptr<AdsWatchModel>> HeroUpgradeAds;

    // The keys, in the order they are written.
    template <class Io>
    void Members(Io& io) {
        io("UserID", UserID);
        io("LevelIdIncremental", LevelIdIncremental);
        io("CLM", CurrentLevelModel);
        io("CL", CompletedLevels);
        io("Cur", Currencies);
        io("Tokens", Tokens);
        io("CompletedTutorModules", CompletedTutorModules);
        io("LAV", LastAppVersion);
        io("Sfx", SfxMute);
        io("Music", MusicMute);
        io("UserTotalPlayTime", UserTotalPlayTime);
        io("RateUs", IsRateUsShowed);
        io("TutorInfo", IsTutorInfoShowed);
        io("ActiveIapsModel", ActiveIapsModel);
        io("ActionEventUnixTime", ActionEventUnixTime);
        io("AdsWatched", AdsWatchedData);
        io("DailyReward", DailyReward);
        io("UnlockedFeatures", UnlockedFeatures);
        io("KeyValueData", KeyValueData);
        io("Managers", Managers);
        io("HeroUpgradeAds", HeroUpgradeAds);
    }
};

}  // namespace game
