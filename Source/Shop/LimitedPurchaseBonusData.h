#pragma once

#include <cstdint>
#include <string>

#include "Source/Economy/EconomyJson.h"
#include "Source/Shop/PurchaseBonusData.h"

namespace game {

// A group of purchase bonuses with a limit.
class LimitedPurchaseBonusData {
public:
    std::string GroupId;
    int32_t Limit{};
    EconomyList<PurchaseBonusData> Iaps;

    template <class Io>
    void Members(Io& io) {
        io("GroupId", GroupId);
        io("Limit", Limit);
        io("Iaps", Iaps);
    }
};

}  // namespace game
