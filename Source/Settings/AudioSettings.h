#pragma once

#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Settings/SettingsScriptableObject.h"

namespace game {

// Where sounds go: the mixer, its output groups and the pooled audio source every sound is spawned from.
// The mixer ("Audio/MainMixer") and the source template ("Prefabs/Audio/AudioSourceShell") are held by
// resource path, the groups by their names in the mixer; empty is none. What is named but can't be found is
// logged once per asset.
class AudioSettings : public SettingsScriptableObject<AudioSettings> {
public:
    static constexpr const char* MenuEntry = "Settings/AudioSettings";

    std::string Mixer;
    std::string GroupUI;
    std::string GroupFX;
    std::string GroupMusic;
    std::string SourcePrefab;

    // The mixer, or none.
    engine::Ref<engine::AudioMixer> GetMixer() const;
    // The output groups, or nullptr.
    engine::MixerGroup* GetGroupUI() const { return Group(GroupUI); }
    engine::MixerGroup* GetGroupFX() const { return Group(GroupFX); }
    engine::MixerGroup* GetGroupMusic() const { return Group(GroupMusic); }
    // The template's prototype, or none; its pooled component is the caller's to take.
    engine::Ref<engine::SceneObject> GetSourcePrefab() const;

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::MixerGroup* Group(const std::string& name) const;
    void ReportOnce(const std::string& what) const;

    mutable engine::Ref<engine::AudioMixer> _mixer;
    mutable bool _reported = false;
};

}  // namespace game
