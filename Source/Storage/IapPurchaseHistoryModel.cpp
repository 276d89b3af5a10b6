/*
 * Converts a product's purchase count to and from a JSON object whose one key is "PC", matching
 * Members.
 */
#include "Source/Storage/IapPurchaseHistoryModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const IapPurchaseHistoryModel& value) {
    j = SaveJson::object();
    WriteMember(j, "PC", value.PurchaseCount);
}

void from_json(const SaveJson& j, IapPurchaseHistoryModel& value) {
    ReadMember(j, "PC", value.PurchaseCount);
}

}  // namespace game
