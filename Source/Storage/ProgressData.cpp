/*
 * Maps the root progress record to and from one JSON object, with nested records such as the
 * current level stored inside it. Several keys are shorter than their fields, so a key can't be
 * derived from the field name. A key changed in only one direction would be written under one name
 * and looked up under another.
 */
#include "Source/Storage/ProgressData.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const ProgressData& value) {
    j = SaveJson::object();
    WriteMember(j, "UserID", value.UserID);
    WriteMember(j, "LevelIdIncremental", value.LevelIdIncremental);
    // "CLM" holds the snapshot of the level in progress, while the similar "CL" below holds the
    // ids of won levels.
    WriteMember(j, "CLM", value.CurrentLevelModel);
    WriteMember(j, "CL", value.CompletedLevels);
    WriteMember(j, "Cur", value.Currencies);
    WriteMember(j, "Tokens", value.Tokens);
    WriteMember(j, "CompletedTutorModules", value.CompletedTutorModules);
    WriteMember(j, "LAV", value.LastAppVersion);
    // The stored flag means muted, although the key doesn't say so: true under "Sfx" or "Music" is
    // silence.
    WriteMember(j, "Sfx", value.SfxMute);
    WriteMember(j, "Music", value.MusicMute);
    WriteMember(j, "UserTotalPlayTime", value.UserTotalPlayTime);
    WriteMember(j, "RateUs", value.IsRateUsShowed);
    WriteMember(j, "TutorInfo", value.IsTutorInfoShowed);
    WriteMember(j, "ActiveIapsModel", value.ActiveIapsModel);
    WriteMember(j, "ActionEventUnixTime", value.ActionEventUnixTime);
    WriteMember(j, "AdsWatched", value.AdsWatchedData);
    WriteMember(j, "DailyReward", value.DailyReward);
    WriteMember(j, "UnlockedFeatures", value.UnlockedFeatures);
    WriteMember(j, "KeyValueData", value.KeyValueData);
    WriteMember(j, "Managers", value.Managers);
    WriteMember(j, "HeroUpgradeAds", value.HeroUpgradeAds);
}

// Fills the given record in place; it does not reset the record first.
void from_json(const SaveJson& j, ProgressData& value) {
    ReadMember(j, "UserID", value.UserID);
    ReadMember(j, "LevelIdIncremental", value.LevelIdIncremental);
    ReadMember(j, "CLM", value.CurrentLevelModel);
    ReadMember(j, "CL", value.CompletedLevels);
    ReadMember(j, "Cur", value.Currencies);
    ReadMember(j, "Tokens", value.Tokens);
    ReadMember(j, "CompletedTutorModules", value.CompletedTutorModules);
    ReadMember(j, "LAV", value.LastAppVersion);
    ReadMember(j, "Sfx", value.SfxMute);
    ReadMember(j, "Music", value.MusicMute);
    ReadMember(j, "UserTotalPlayTime", value.UserTotalPlayTime);
    ReadMember(j, "RateUs", value.IsRateUsShowed);
    ReadMember(j, "TutorInfo", value.IsTutorInfoShowed);
    ReadMember(j, "ActiveIapsModel", value.ActiveIapsModel);
    ReadMember(j, "ActionEventUnixTime", value.ActionEventUnixTime);
    ReadMember(j, "AdsWatched", value.AdsWatchedData);
    // A freshly made ProgressData already holds a default DailyRewardModel before this read.
    ReadMember(j, "DailyReward", value.DailyReward);
    ReadMember(j, "UnlockedFeatures", value.UnlockedFeatures);
    ReadMember(j, "KeyValueData", value.KeyValueData);
    ReadMember(j, "Managers", value.Managers);
    ReadMember(j, "HeroUpgradeAds", value.HeroUpgradeAds);
}

}  // namespace game
