#pragma once

#include <string>

#include "Source/Core/Settings/SettingsScriptableObject.h"

namespace game {

// Where sounds go: the mixer, its output groups and the pooled audio source every sound is spawned from.
// The mixer and the source template are held by resource path, the groups by name; empty is none.
class AudioSettings : public SettingsScriptableObject<AudioSettings> {
public:
    static constexpr const char* MenuEntry = "Settings/AudioSettings";

    std::string Mixer;
    std::string GroupUI;
    std::string GroupFX;
    std::string GroupMusic;
    std::string SourcePrefab;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
