/*
 * Plays one clip at a time on the engine audio source of the same object. Awake, Play and
 * OnReturnToPool all reach that source through Resolve, which keeps what it finds in Source for
 * later calls.
 */
#include "Source/Audio/AudioSourceShell.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Extensions/CoroutineExtensions.h"
#include "Source/Core/Pools/ObjectPoolExtensions.h"

namespace game {

ZK_REGISTER_COMPONENT(AudioSourceShell);

// Searches again on each call while Source is empty. The result is null when the object has no
// audio source, so Play and OnReturnToPool test it.
engine::AudioSource* AudioSourceShell::Resolve() {
    if (!Source) {
        Source = GetComponent<engine::AudioSource>();
    }
    return Source.Get();
}

void AudioSourceShell::Awake() {
    Resolve();
}

void AudioSourceShell::OnReturnToPool() {
    if (engine::AudioSource* source = Resolve()) {
        source->Stop();
    }
}

void AudioSourceShell::Play(engine::AudioClip* clip, engine::MixerGroup* group) {
    engine::AudioSource* source = Resolve();
    if (!source) {
        engine::Log::Error("AudioSourceShell has no audio source on its object", this);
        return;
    }
    if (!clip) {
        source->Stop();
        return;
    }
    source->SetOutput(group);
    source->SetClip(clip);
    source->SetTime(0);
    source->Play();
    // Loop is read at this moment: a clip of length 2.5 books its Release after a delay of 2.5, a
    // looping source books none.
    if (!source->Loop) {
        CoroutineExtensions::After(this, static_cast<float>(clip->Length()),
                                   [this] { ObjectPoolExtensions::Release(this); });
    }
}

void AudioSourceShell::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Source", Source);
}

}  // namespace game
