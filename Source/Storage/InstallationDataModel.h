#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Shop/ManagerOfferType.h"
#include "Source/Storage/IapHistoryModel.h"
#include "Source/Storage/IapPurchaseHistoryModel.h"

namespace game {

// Purchase bookkeeping of the installation, kept in "installation_data.bin".
struct InstallationDataModel {
    std::optional<std::string> InstallationId;
    // Per store product.
    OrderedDictionary<std::string, std::shared_ptr<IapPurchaseHistoryModel>> IapPurchaseHistoryData;
    // Per bundle.
    OrderedDictionary<std::string, std::shared_ptr<IapHistoryModel>> BundleExpiredHistoryData;
    std::vector<std::string> EventsPurchases;
    // Chest purchase counts by name.
    OrderedDictionary<std::string, int32_t> ChestPurchaseData;
    std::optional<std::string> LastBuyID;
    std::optional<std::string> LastBuySubId;
    std::vector<ManagerOfferType> Managers;
    std::vector<std::string> LastTenIaps;

    // The keys, in the order they are written.
    template <class Io>
    void Members(Io& io) {
        io("InstallationId", InstallationId);
        io("IapPurchaseHistoryData", IapPurchaseHistoryData);
        io("BundleExpiredHistoryData", BundleExpiredHistoryData);
        io("EventsPurchases", EventsPurchases);
        io("ChestPurchaseData", ChestPurchaseData);
        io("LastBuyID", LastBuyID);
        io("LastBuySubId", LastBuySubId);
        io("Managers", Managers);
        io("LastTenIaps", LastTenIaps);
    }
};

}  // namespace game
