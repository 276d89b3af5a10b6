#pragma once
// layer: leaf

#include <cstdint>
#include <memory>
#include <string>

#include "Source/Game/Logic/Rewards/RewardArray.h"

namespace game {

// An arena record kept with the tables; no table holds it.
class ArenaEconomy {
public:
    int32_t ArenaIndex{};
    std::string Name;
    int32_t TrophyTarget{};
    int32_t WinTrophy{};
    int32_t LoseTrophy{};
    RewardArray WinRewards;
    RewardArray LoseRewards;

    template <class Io>
    void Members(Io& io) {
        io("ArenaIndex", ArenaIndex);
        io("Name", Name);
        io("TrophyTarget", TrophyTarget);
        io("WinTrophy", WinTrophy);
        io("LoseTrophy", LoseTrophy);
        io("WinRewards", WinRewards);
        io("LoseRewards", LoseRewards);
    }
};

}  // namespace game
