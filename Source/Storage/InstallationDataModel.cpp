/*
 * Maps the purchase bookkeeping to and from a JSON object, one key per field. Writing replaces
 * whatever the target held with a new object, and reading fills an existing record field by field.
 * The key texts must agree in to_json, from_json and Members.
 */
#include "Source/Storage/InstallationDataModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const InstallationDataModel& value) {
    j = SaveJson::object();
    WriteMember(j, "InstallationId", value.InstallationId);
    WriteMember(j, "IapPurchaseHistoryData", value.IapPurchaseHistoryData);
    WriteMember(j, "BundleExpiredHistoryData", value.BundleExpiredHistoryData);
    WriteMember(j, "EventsPurchases", value.EventsPurchases);
    WriteMember(j, "ChestPurchaseData", value.ChestPurchaseData);
    WriteMember(j, "LastBuyID", value.LastBuyID);
    WriteMember(j, "LastBuySubId", value.LastBuySubId);
    WriteMember(j, "Managers", value.Managers);
    // New fields go at the same place in both functions and in Members, so that the written order
    // stays the declared one.
    WriteMember(j, "LastTenIaps", value.LastTenIaps);
}

void from_json(const SaveJson& j, InstallationDataModel& value) {
    ReadMember(j, "InstallationId", value.InstallationId);
    ReadMember(j, "IapPurchaseHistoryData", value.IapPurchaseHistoryData);
    ReadMember(j, "BundleExpiredHistoryData", value.BundleExpiredHistoryData);
    ReadMember(j, "EventsPurchases", value.EventsPurchases);
    ReadMember(j, "ChestPurchaseData", value.ChestPurchaseData);
    ReadMember(j, "LastBuyID", value.LastBuyID);
    ReadMember(j, "LastBuySubId", value.LastBuySubId);
    ReadMember(j, "Managers", value.Managers);
    ReadMember(j, "LastTenIaps", value.LastTenIaps);
}

}  // namespace game
