/*
 * Builds store items from the shop table's offers; each call allocates new ones, so two calls
 * share no item objects.
 */
#include "Source/Economy/ShopEconomy.h"

#include "Source/Shop/IAPItemInfo.h"

namespace game {

std::vector<std::shared_ptr<IAPItemInfo>> ShopEconomy::GetAllItems() const {
    std::vector<std::shared_ptr<IAPItemInfo>> items;
    items.reserve(IapsEconomy.size());
    for (const auto& offer : IapsEconomy) {
        items.push_back(std::make_shared<IAPItemInfo>(offer));
    }
    return items;
}

}  // namespace game
