#pragma once
// layer: leaf

#include <cstdint>
#include <memory>

#include "Source/Game/Logic/Rewards/RewardArray.h"

namespace game {

// The reward of one day of the daily-reward calendar; no table holds a list of them.
class DailyRewardEconomy {
public:
    int32_t DayIndex{};
    RewardArray Reward;

    template <class Io>
    void Members(Io& io) {
        io("DayIndex", DayIndex);
        io("Reward", Reward);
    }
};

}  // namespace game
