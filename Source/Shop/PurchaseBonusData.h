#pragma once

#include <memory>
#include <string>

#include "Source/Economy/EconomyJson.h"
#include "Source/Game/Logic/Rewards/RewardArray.h"

namespace game {

// A bonus granted with a purchase of a store product.
class PurchaseBonusData {
public:
    std::string StoreId;
    std::shared_ptr<RewardArray> Reward = std::make_shared<RewardArray>();
    std::string AnalyticsSubID;

    template <class Io>
    void Members(Io& io) {
        io("StoreId", StoreId);
        io("Reward", Reward);
        io("AnalyticsSubID", AnalyticsSubID);
    }
};

}  // namespace game
