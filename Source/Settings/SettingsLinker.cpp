/*
 * Forwards each accessor to the Asset() of the matching settings class and keeps no state of its
 * own. The header only declares the settings classes, so their full definitions are included here
 * for the template calls.
 */
#include "Source/Settings/SettingsLinker.h"

#include "Source/Settings/AudioSettings.h"
#include "Source/Settings/BundleSettings.h"
#include "Source/Settings/ColorSettings.h"
#include "Source/Settings/FeatureUnlockSettings.h"
#include "Source/Settings/GameplaySettings.h"
#include "Source/Settings/IconsSettings.h"

namespace game {

// Inside the class this method's name hides the settings class, hence the game:: prefix. Audio()
// needs none because its name differs from its type.
engine::Ref<game::GameplaySettings> SettingsLinker::GameplaySettings() const {
    return SettingsScriptableObject<game::GameplaySettings>::Asset();
}

engine::Ref<game::IconsSettings> SettingsLinker::IconsSettings() const {
    return SettingsScriptableObject<game::IconsSettings>::Asset();
}

engine::Ref<game::ColorSettings> SettingsLinker::ColorSettings() const {
    return SettingsScriptableObject<game::ColorSettings>::Asset();
}

engine::Ref<AudioSettings> SettingsLinker::Audio() const {
    return SettingsScriptableObject<AudioSettings>::Asset();
}

engine::Ref<game::BundleSettings> SettingsLinker::BundleSettings() const {
    return SettingsScriptableObject<game::BundleSettings>::Asset();
}

engine::Ref<FeatureUnlockSettings> SettingsLinker::FeatureUnlocks() const {
    return SettingsScriptableObject<FeatureUnlockSettings>::Asset();
}

}  // namespace game
