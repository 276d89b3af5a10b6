#pragma once
// layer: leaf

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "Source/Game/DailyReward/RewardItemState.h"
#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Utils/DateTime.h"

namespace game {

// The saved daily-reward calendar.
struct DailyRewardModel {
    bool IsIntroduced = false;
    // The local date-time of the last day change handled; DateTime's minimum: never.
    DateTime LastDate = DateTime::min();
    // By day number.
    OrderedDictionary<int32_t, RewardItemState> MainStates;
    OrderedDictionary<int32_t, RewardItemState> ExtraStates;
};

void to_json(nlohmann::ordered_json& j, const DailyRewardModel& value);
void from_json(const nlohmann::ordered_json& j, DailyRewardModel& value);

}  // namespace game
