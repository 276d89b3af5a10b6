#pragma once

#include <cstdint>

namespace game {

// How often one store product was bought.
struct IapPurchaseHistoryModel {
    int32_t PurchaseCount = 0;

    template <class Io>
    void Members(Io& io) {
        io("PC", PurchaseCount);
    }
};

}  // namespace game
