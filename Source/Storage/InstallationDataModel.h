#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Shop/ManagerOfferType.h"
#include "Source/Storage/IapHistoryModel.h"
#include "Source/Storage/IapPurchaseHistoryModel.h"

namespace game {

// Purchase bookkeeping of the installation, kept in "installation_data.bin". Members are written in this
// order under their keys.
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
};

void to_json(nlohmann::ordered_json& j, const InstallationDataModel& value);
void from_json(const nlohmann::ordered_json& j, InstallationDataModel& value);

}  // namespace game
