#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/FieldVisitor.h"
#include "Source/Core/SerializableDictionary/SerializableDictionary.h"
#include "Source/Core/Settings/SettingsScriptableObject.h"
#include "Source/Settings/IconPairs.h"

namespace game {

// Templates are held by resource path; empty is none.

// Custom view id to the bundle view template.
class CustomBundleViewContainerDictionary : public SerializableDictionary<std::string, std::string> {
public:
    using SerializableDictionary::SerializableDictionary;
};

// The view templates of one bundle offer.
struct IAPBundlePrefabPair {
    std::string StoreId;
    // Used when the caller does not ask for the shop's view.
    std::string BundlePrefab;
    std::string BundlePrefabShop;
    game::CustomBundleViewContainerDictionary CustomBundleViewContainerDictionary;

    void Fields(engine::FieldVisitor& v) {
        v.Field("StoreId", StoreId);
        v.Field("BundlePrefab", BundlePrefab);
        v.Field("BundlePrefabShop", BundlePrefabShop);
        v.Field("CustomBundleViewContainerDictionary", CustomBundleViewContainerDictionary);
    }
};

// The offer button template of one store id.
struct BundleHudButtonPair {
    std::string Type;
    std::string OfferButton;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("OfferButton", OfferButton);
    }
};

// Which offers one offer overlaps.
struct BundleOverlapData {
    std::string IapId;
    std::vector<std::string> OverlappedIAPs;

    void Fields(engine::FieldVisitor& v) {
        v.Field("IapId", IapId);
        v.Field("OverlappedIAPs", OverlappedIAPs);
    }
};

// The shop's bundle view templates and offer buttons by store id.
class BundleSettings : public SettingsScriptableObject<BundleSettings> {
public:
    static constexpr const char* MenuEntry = "Settings/BundleSettings";

    // Searched by store id (a list despite its name).
    std::vector<IAPBundlePrefabPair> IAPBundlePrefabDictionary;
    // The first row is the fallback.
    std::vector<BundleHudButtonPair> BundleHudButtonsList;
    std::vector<IdIconPair> CustomRewardIcons;
    std::vector<BundleOverlapData> IapOverlap;

    // The view template of the offer: the shop's or the plain one, or the custom view's when a custom view
    // id (not blank) is given. None for a store id that no row has and for a custom view id that the row
    // lacks.
    std::string GetIAPBundlePrefab(std::string_view storeId, bool shop,
                                   std::string_view customViewID = {}) const;

    // The offer button of the store id's row, else the first row's; none (logged) when the list is empty.
    std::string GetBundleButton(std::string_view storeId) const;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
