#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/FieldVisitor.h"
#include "Source/Core/Settings/SettingsScriptableObject.h"
#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/Game/UI/PopupType.h"

namespace game {

struct FeatureUnlockSetting {
    FeatureContentType Type = FeatureContentType::None;
    // A tutorial module id, or a number of completed levels in decimal.
    std::string Id;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Id", Id);
    }
};

struct FeatureIconPair {
    FeatureContentType Type = FeatureContentType::None;
    // Sprite shown in the unlock popup, by resource path.
    std::string Icon;
    // The screen whose content-unlock container holds the feature.
    game::PopupType PopupType = game::PopupType::None;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Icon", Icon);
        v.Field("PopupType", PopupType);
    }
};

// When features unlock, and which of them are introduced with the unlock popup.
class FeatureUnlockSettings : public SettingsScriptableObject<FeatureUnlockSettings> {
public:
    static constexpr const char* MenuEntry = "Settings/FeatureUnlockSettings";

    // Unlock when the tutorial module of the row's Id is completed.
    std::vector<FeatureUnlockSetting> LockedByTutorial;
    // Unlock once at least the row's Id levels are completed.
    std::vector<FeatureUnlockSetting> LockedByLevel;
    std::vector<FeatureIconPair> FeaturesWithUnlockPopup;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
