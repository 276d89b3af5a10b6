#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Game/Logic/Rewards/RewardType.h"

namespace game {

// An item of the shop bought with hard currency or claimed by rewarded video.
class ShopCurrencyItemEconomy {
public:
    std::string ID;
    int32_t HardCurrencyPrice{};
    game::RewardType RewardType = game::RewardType::None;
    // The reward's parameter, for example the currency.
    std::string P1;
    // The smallest amount given.
    int32_t MinValue{};
    // Growth of the amount with the level.
    float LevelMultiplier{};
    // Free claims by rewarded video per day.
    int32_t AdsPerDay{};

    template <class Io>
    void Members(Io& io) {
        io("ID", ID);
        io("HardCurrencyPrice", HardCurrencyPrice);
        io("RewardType", RewardType);
        io("P1", P1);
        io("MinValue", MinValue);
        io("LevelMultiplier", LevelMultiplier);
        io("AdsPerDay", AdsPerDay);
    }
};

}  // namespace game
