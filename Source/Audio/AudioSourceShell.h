#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Pools/IMonoPoolObject.h"

namespace game {

// The pooled audio source every sound plays on (the template of AudioSettings::SourcePrefab).
class AudioSourceShell : public engine::Component, public IMonoPoolObject {
public:
    // The audio source on the same object (taken from the object when the template leaves it unset).
    engine::Ref<engine::AudioSource> Source;

    void OnSpawnFromPool() override {}
    // Stops the source.
    void OnReturnToPool() override;

    // No clip stops the source. Else the clip plays from its start into the group; a source that does not
    // loop goes back to its pool after the clip's length in game time.
    void Play(engine::AudioClip* clip, engine::MixerGroup* group);
    void Play(engine::AudioClip* clip) { Play(clip, nullptr); }

    void Awake() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::AudioSource* Resolve();
};

}  // namespace game
