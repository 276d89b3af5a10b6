#pragma once
// layer: leaf

#include <memory>
#include <string>

#include "Source/Game/Logic/Rewards/RewardArray.h"

namespace game {

// A bonus granted with a purchase of a store product.
class PurchaseBonusData {
public:
    std::string StoreId;
    RewardArray Reward;
    std::string AnalyticsSubID;

    template <class Io>
    void Members(Io& io) {
        io("StoreId", StoreId);
        io("Reward", Reward);
        io("AnalyticsSubID", AnalyticsSubID);
    }
};

}  // namespace game
