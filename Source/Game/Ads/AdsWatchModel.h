#pragma once
// layer: leaf

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "Source/Utils/DateTime.h"

namespace game {

// The use counters of one cooldown advertising offer.
struct AdsWatchModel {
    int32_t AdsUsed = 0;
    // DateTime's minimum: never.
    DateTime LastAdsDate = DateTime::min();
    DateTime LastFreeDate = DateTime::min();
};

void to_json(nlohmann::ordered_json& j, const AdsWatchModel& value);
void from_json(const nlohmann::ordered_json& j, AdsWatchModel& value);

}  // namespace game
