#include "Source/Settings/BundleSettings.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

}  // namespace

std::string BundleSettings::GetIAPBundlePrefab(std::string_view storeId, bool shop,
                                               std::string_view customViewID) const {
    auto row = std::find_if(IAPBundlePrefabDictionary.begin(), IAPBundlePrefabDictionary.end(),
                            [&](const IAPBundlePrefabPair& pair) { return pair.StoreId == storeId; });
    if (row == IAPBundlePrefabDictionary.end()) {
        return {};
    }
    if (IsBlank(customViewID)) {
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
    for (const auto& row : BundleHudButtonsList) {
        if (row.Type == storeId) {
            return row.OfferButton;
        }
    }
    return BundleHudButtonsList.front().OfferButton;
}

void BundleSettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("IAPBundlePrefabDictionary", IAPBundlePrefabDictionary);
    visitor.Field("BundleHudButtonsList", BundleHudButtonsList);
    visitor.Field("CustomRewardIcons", CustomRewardIcons);
    visitor.Field("IapOverlap", IapOverlap);
}

}  // namespace game
