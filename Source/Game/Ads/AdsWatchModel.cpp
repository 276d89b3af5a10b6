/*
 * Converts the watch counters to and from save JSON.
 */
#include "Source/Game/Ads/AdsWatchModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const AdsWatchModel& value) {
    j = SaveJson::object();
    WriteMember(j, "AdsUsed", value.AdsUsed);
    // The date keys differ from the field names, so a key changed here must change in from_json
    // and Members too.
    WriteMember(j, "LastAdsUserDate", value.LastAdsDate);
    WriteMember(j, "LastFreeUserDate", value.LastFreeDate);
}

void from_json(const SaveJson& j, AdsWatchModel& value) {
    ReadMember(j, "AdsUsed", value.AdsUsed);
    ReadMember(j, "LastAdsUserDate", value.LastAdsDate);
    ReadMember(j, "LastFreeUserDate", value.LastFreeDate);
}

}  // namespace game
