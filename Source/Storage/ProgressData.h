#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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

// The root of the player's saved progress, kept in "progress.bin". Members are written in this order under
// their keys. Nested records are shared: a copy of the struct shares them,
// StorageUtils::CloneObjectSerializable copies them too.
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
};

void to_json(nlohmann::ordered_json& j, const ProgressData& value);
void from_json(const nlohmann::ordered_json& j, ProgressData& value);

}  // namespace game
