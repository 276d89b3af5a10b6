#pragma once
// layer: leaf

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Source/Game/Logic/VersionNumber.h"
#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Serialization/SavedDateTime.h"

namespace game {

// What the game keeps about the player and the device across runs, in "generalStatistic.bin". Most members
// are only written and read back; the rating flag and the three clock-check values are used.
struct GeneralStatistic {
    static constexpr const char* ZeroIdfa = "00000000-0000-0000-0000-000000000000";

    // Stamps SessionStartTime with the device's UTC time; a loaded file keeps the time of the first record.
    GeneralStatistic();

    // When a record replaces this one, the larger count wins.
    int32_t SessionCount = 0;
    SavedDateTime SessionStartTime;
    int32_t AppRatingUsingCount = 0;
    // The player has rated the game.
    bool AppRatingUsed = false;
    OrderedDictionary<std::string, SavedDateTime> ActionTimeData;
    OrderedDictionary<std::string, bool> AvailableData;
    bool SfxMute = false;
    bool UiMute = false;
    bool MusicMute = false;
    bool IsUseCloudSave = false;
    std::optional<std::string> DeviceID;
    std::optional<std::string> ConfigsVersion;
    std::shared_ptr<VersionNumber> VirtualConfigsVersion;
    OrderedDictionary<std::string, std::optional<std::string>> GameConfigs;
    OrderedDictionary<std::string, int32_t> KeyCountData;
    // The clock check: the device's uptime in seconds, its Unix time and the trusted Unix time, recorded
    // together. 64-bit, so that neither a long uptime nor a date past 2038 breaks them. A network time of
    // 0 means none.
    int64_t EnvironmentTicks = 0;
    int64_t CurrentUnixTime = 0;
    int64_t CurrentNetworkTime = 0;
    int32_t RewardedVideoCounter = 0;
    OrderedDictionary<std::string, int32_t> QuestAdditionalCountData;
    bool IsAdvertiseTrackingEnabled = true;
    std::optional<std::string> IDFA = std::string(ZeroIdfa);
    float SpendCounter = 0;
    bool IsTestUser = false;
    double AdRevenue = 0;
    float MedianComfortPrice = 0;
    int32_t LastCloudSyncUnixTime = 0;

    // The keys, in the order they are written. Never change a key or its order: files in the field hold
    // them.
    template <class Io>
    void Members(Io& io) {
        io("SessionCount", SessionCount);
        io("SessionStartTime", SessionStartTime);
        io("AppRatingUsingCount", AppRatingUsingCount);
        io("AppRatingUsed", AppRatingUsed);
        io("ActionTimeData", ActionTimeData);
        io("AvailableData", AvailableData);
        io("SfxMute", SfxMute);
        io("UiMute", UiMute);
        io("MusicMute", MusicMute);
        io("IsUseCloudSave", IsUseCloudSave);
        io("DeviceID", DeviceID);
        io("ConfigsVersion", ConfigsVersion);
        io("VirtualConfigsVersion", VirtualConfigsVersion);
        io("GameConfigs", GameConfigs);
        io("KeyCountData", KeyCountData);
        io("EnvironmentTicks", EnvironmentTicks);
        io("CurrentUnixTime", CurrentUnixTime);
        io("CurrentNetworkTime", CurrentNetworkTime);
        io("RewardedVideoCounter", RewardedVideoCounter);
        io("QuestAdditionalCountData", QuestAdditionalCountData);
        io("IsAdvertiseTrackingEnabled", IsAdvertiseTrackingEnabled);
        io("IDFA", IDFA);
        io("SpendCounter", SpendCounter);
        io("IsTestUser", IsTestUser);
        io("AdRevenue", AdRevenue);
        io("MedianComfortPrice", MedianComfortPrice);
        io("LastCloudUnixTime", LastCloudSyncUnixTime);
    }
};

}  // namespace game
