/*
 * Finds bundle view templates and offer buttons by store id through a first-match scan, so of two
 * rows with the same id the earlier one wins. An unknown store id gives an empty path for a view,
 * but the first row's button for a button.
 */
#include "Source/Settings/BundleSettings.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Serialization/TextUnits.h"
#include "Source/Settings/SettingsRows.h"

namespace game {

std::string BundleSettings::GetIAPBundlePrefab(std::string_view storeId, bool shop,
                                               std::string_view customViewID) const {
    const IAPBundlePrefabPair* row =
        FindFirstRow(IAPBundlePrefabDictionary, &IAPBundlePrefabPair::StoreId, storeId);
    if (!row) {
        return {};
    }
    // Once a custom id is given, the shop flag has no effect and a miss does not fall back to the
    // row's plain templates.
    if (TextUnits::IsBlank(customViewID)) {
        return shop ? row->BundlePrefabShop : row->BundlePrefab;
    }
    const std::string* custom = row->CustomBundleViewContainerDictionary.Find(std::string(customViewID));
    return custom ? *custom : std::string();
}

std::string BundleSettings::GetBundleButton(std::string_view storeId) const {
    if (BundleHudButtonsList.empty()) {
        engine::Log::Warning("BundleSettings has no offer buttons; none for " + std::string(storeId));
        return {};
    }
    const BundleHudButtonPair* row = FindFirstRow(BundleHudButtonsList, &BundleHudButtonPair::Type, storeId);
    // front() relies on the empty check above. With rows A and B, asking for C gives A's button.
    return (row ? *row : BundleHudButtonsList.front()).OfferButton;
}

void BundleSettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("IAPBundlePrefabDictionary", IAPBundlePrefabDictionary);
    visitor.Field("BundleHudButtonsList", BundleHudButtonsList);
    visitor.Field("CustomRewardIcons", CustomRewardIcons);
    visitor.Field("IapOverlap", IapOverlap);
}

}  // namespace game
