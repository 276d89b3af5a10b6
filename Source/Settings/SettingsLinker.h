#pragma once

#include "Engine/Scene/Ref.h"

namespace game {

class GameplaySettings;
class IconsSettings;
class ColorSettings;
class AudioSettings;
class BundleSettings;
class FeatureUnlockSettings;

// The settings assets, each loaded on first use by its class name and cached; reached through
// Get::Settings. Each gives none while its resource is missing.
class SettingsLinker {
public:
    virtual ~SettingsLinker() = default;

    engine::Ref<game::GameplaySettings> GameplaySettings() const;
    engine::Ref<game::IconsSettings> IconsSettings() const;
    engine::Ref<game::ColorSettings> ColorSettings() const;
    engine::Ref<AudioSettings> Audio() const;
    engine::Ref<game::BundleSettings> BundleSettings() const;
    engine::Ref<FeatureUnlockSettings> FeatureUnlocks() const;
};

}  // namespace game
