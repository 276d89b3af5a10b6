#pragma once
// layer: leaf

#include <cstdint>

#include "Source/Game/DailyReward/RewardItemState.h"
#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Serialization/SavedDateTime.h"

namespace game {

// The saved daily-reward calendar.
struct DailyRewardModel {
    bool IsIntroduced = false;
    // The local date-time of the last day change handled; the default value: never.
    SavedDateTime LastDate;
    // By day number.
    OrderedDictionary<int32_t, RewardItemState> MainStates;
    OrderedDictionary<int32_t, RewardItemState> ExtraStates;

    // The saved keys, in the order they are written.
    template <class Io>
    void Members(Io& io) {
        io("IN", IsIntroduced);
        io("LD", LastDate);
        io("mst", MainStates);
        io("est", ExtraStates);
    }
};

}  // namespace game
