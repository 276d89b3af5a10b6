#pragma once
// layer: leaf

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Source/Game/Logic/Rewards/RewardArray.h"
#include "Source/Shop/BundleType.h"
#include "Source/Shop/OfferConditions.h"

namespace game {

// One offer of the shop: a store product, its reward and price, and the rules that open, close and remind it.
// The condition lists and their record names spell "Condition" with a Cyrillic capital Es (U+0421), as the
// authored tables do.
class IapEconomyData {
public:
    int32_t Id{};
    // The store product id; every other record refers to the offer by it.
    std::string StoreId;
    std::string CustomStoreId;
    std::string Name;
    bool IsActive{};
    bool IsConsumable{};
    bool IsPopupOffer{};
    bool IsForcedPopup{};
    bool IconPresentationShown{};
    game::BundleType BundleType = game::BundleType::Regular;
    std::vector<std::string> BundlePlace;
    std::string HUDIconPlace;
    int32_t Priority{};
    // All must pass for the offer to open.
    std::vector<OpenСondition> OpenСonditions;
    // Any one closes the offer.
    std::vector<CloseCondition> CloseСonditions;
    std::vector<game::ReminderСondition> ReminderСondition;
    RewardArray Reward;
    // In the default currency.
    float Price{};
    std::string PromotionText;

    template <class Io>
    void Members(Io& io) {
        io("Id", Id);
        io("StoreId", StoreId);
        io("CustomStoreId", CustomStoreId);
        io("Name", Name);
        io("IsActive", IsActive);
        io("IsConsumable", IsConsumable);
        io("IsPopupOffer", IsPopupOffer);
        io("IsForcedPopup", IsForcedPopup);
        io("IconPresentationShown", IconPresentationShown);
        io("BundleType", BundleType);
        io("BundlePlace", BundlePlace);
        io("HUDIconPlace", HUDIconPlace);
        io("Priority", Priority);
        io("OpenСonditions", OpenСonditions);
        io("CloseСonditions", CloseСonditions);
        io("ReminderСondition", ReminderСondition);
        io("Reward", Reward);
        io("Price", Price);
        io("PromotionText", PromotionText);
    }
};

}  // namespace game
