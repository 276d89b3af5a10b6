#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace game {

// How often one store product was bought.
struct IapPurchaseHistoryModel {
    int32_t PurchaseCount = 0;
};

void to_json(nlohmann::ordered_json& j, const IapPurchaseHistoryModel& value);
void from_json(const nlohmann::ordered_json& j, IapPurchaseHistoryModel& value);

}  // namespace game
