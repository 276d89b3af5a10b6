/*
 * Holds the names of audio assets and turns them into loaded objects on request. The mixer is
 * loaded on first need and kept, and group lookups go through it; the source prefab is requested
 * from Templates on each call.
 */
#include "Source/Settings/AudioSettings.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

void AudioSettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Mixer", Mixer);
    visitor.Field("GroupUI", GroupUI);
    visitor.Field("GroupFX", GroupFX);
    visitor.Field("GroupMusic", GroupMusic);
    visitor.Field("SourcePrefab", SourcePrefab);
}

void AudioSettings::ReportOnce(const std::string& what) const {
    // One flag serves all messages, so after the first problem later ones, even different ones,
    // are not logged.
    if (!_reported) {
        _reported = true;
        engine::Log::Error(fmt::format("{}: {}", FileName(), what));
    }
}

engine::Ref<engine::AudioMixer> AudioSettings::GetMixer() const {
    // Once loaded, the mixer stays even if the name changes. A failed load is not remembered, so
    // the next call tries again.
    if (_mixer || Mixer.empty()) {
        return _mixer;
    }
    try {
        _mixer = engine::AudioMixer::LoadAsset(Mixer);
    } catch (const std::exception& e) {
        ReportOnce(fmt::format("the mixer '{}' is refused: {}", Mixer, e.what()));
        return nullptr;
    }
    if (!_mixer) {
        ReportOnce(fmt::format("the mixer '{}' is missing", Mixer));
    }
    return _mixer;
}

engine::MixerGroup* AudioSettings::Group(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    engine::Ref<engine::AudioMixer> mixer = GetMixer();
    engine::MixerGroup* group = mixer ? mixer->FindGroup(name) : nullptr;
    // Without a mixer, GetMixer has already dealt with any report.
    if (mixer && !group) {
        ReportOnce(fmt::format("the mixer '{}' has no group '{}'", Mixer, name));
    }
    return group;
}

engine::Ref<engine::SceneObject> AudioSettings::GetSourcePrefab() const {
    if (SourcePrefab.empty()) {
        return nullptr;
    }
    // Templates logs what it can't load.
    return engine::Templates::Load(SourcePrefab);
}

}  // namespace game
