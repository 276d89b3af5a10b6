#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Shop/PurchaseBonusData.h"

namespace game {

// A group of purchase bonuses with a limit.
class LimitedPurchaseBonusData {
public:
    std::string GroupId;
    int32_t Limit{};
    std::vector<PurchaseBonusData> Iaps;

    template <class Io>
    void Members(Io& io) {
        io("GroupId", GroupId);
        io("Limit", Limit);
        io("Iaps", Iaps);
    }
};

}  // namespace game
