#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "Source/Serialization/SavedDateTime.h"

namespace game {

// The use counters of one cooldown advertising offer.
struct AdsWatchModel {
    int32_t AdsUsed = 0;
    // The default value: never.
    SavedDateTime LastAdsDate;
    SavedDateTime LastFreeDate;
};

void to_json(nlohmann::ordered_json& j, const AdsWatchModel& value);
void from_json(const nlohmann::ordered_json& j, AdsWatchModel& value);

}  // namespace game
