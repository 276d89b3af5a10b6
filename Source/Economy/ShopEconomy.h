#pragma once

#include <memory>
#include <vector>

#include "Source/Economy/EconomyConfig.h"
#include "Source/Economy/EconomyJson.h"
#include "Source/Shop/IapEconomyData.h"
#include "Source/Shop/ShopCurrencyItemEconomy.h"

namespace game {

class IAPItemInfo;

// The shop economy table: the offers and bundles, and the currency items. Always built in.
class ShopEconomy : public EconomyConfig {
public:
    std::vector<IapEconomyData> IapsEconomy;
    std::vector<ShopCurrencyItemEconomy> ShopCurrencyEconomy;

    // A new store item for each offer, in order.
    std::vector<std::shared_ptr<IAPItemInfo>> GetAllItems() const;

    template <class Io>
    void Members(Io& io) {
        io("IapsEconomy", IapsEconomy);
        io("ShopCurrencyEconomy", ShopCurrencyEconomy);
    }
};

}  // namespace game
