#pragma once
// layer: leaf

#include <memory>
#include <string>

#include "Source/Shop/IapEconomyData.h"

namespace game {

// One store product as the shop shows it: an offer record with the price and currency code the store
// reports. It reads the offer where its table holds it: the economy tables are kept for the run.
class IAPItemInfo {
public:
    explicit IAPItemInfo(const IapEconomyData& item) : _item(&item), LocalizePrice(item.Price) {}

private:
    const IapEconomyData* _item;

public:
    std::string SubId;
    // The price in the player's store currency.
    float LocalizePrice{};
    std::string CurrencyCode = "$";
    // Sprite resource path; empty is none.
    std::string Icon;
    // The store price of the offer's CustomStoreId product.
    float CustomeIdLocalizePrice{};

    const IapEconomyData& Item() const { return *_item; }
    const std::string& StoreId() const { return _item->StoreId; }
    const std::string& Name() const { return _item->Name; }
    const std::string& CustomStoreId() const { return _item->CustomStoreId; }
    float Price() const { return _item->Price; }
    bool IsConsumable() const { return _item->IsConsumable; }
    game::BundleType BundleType() const { return _item->BundleType; }
    const game::RewardArray& RewardArray() const { return _item->Reward; }
    const std::string& PromotionText() const { return _item->PromotionText; }
    bool IsActive() const { return _item->IsActive; }
};

}  // namespace game
