/*
 * Starts sounds at a scene object's position and tracks the pooled sources playing them. PlaySound
 * picks a shell, has AudioService play it and records the source. A release handler on the source
 * calls Forget, so the list also shrinks when something else sends the source back to the pool.
 * ReleaseSounds hands back what is still listed, and runs whenever the component is disabled.
 */
#include "Source/Audio/AudioMonoSpawner.h"

#include <algorithm>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Audio/AudioService.h"
#include "Source/Core/Extensions/CollectionExtensions.h"
#include "Source/Core/Pools/ObjectPoolExtensions.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Get.h"

namespace game {

ZK_REGISTER_COMPONENT(AudioMonoSpawner);

// A non-empty RandomShells takes precedence over Shell. The choice stays in _shell, where the next
// call finds it as the previous sound.
AudioClipShell* AudioMonoSpawner::ChooseShell() {
    if (!RandomShells.empty()) {
        CollectionExtensions::Condition<engine::AssetRef<AudioClipShell>> condition;
        if (ExcludePreviousSoundFromRandom) {
            // Taken before _shell is overwritten and captured by value, so the condition compares
            // with the last sound and not the new one. With A and B listed and B played last, only
            // A passes.
            const AudioClipShell* previous = _shell.Get();
            condition = [previous](const engine::AssetRef<AudioClipShell>& shell) {
                return shell.Get() != previous;
            };
        }
        _shell = CollectionExtensions::GetRandom(RandomShells, condition);
    } else {
        _shell = Shell;
    }
    return _shell.Get();
}

void AudioMonoSpawner::PlaySound() {
    AudioClipShell* shell = ChooseShell();
    if (!_audioService) {
        _audioService = Get::Service<AudioService>();
    }
    if (!_audioService) {
        return;
    }
    AudioSourceShell* source = _audioService->Play(shell, GetTransform().Position());
    // Null means that nothing was started, for example because the shell or its clip is missing,
    // so there is nothing to track.
    if (!source) {
        return;
    }
    if (AttachAsChild) {
        source->GetTransform().SetParent(&GetTransform(), false);
    }
    // The spawner may be gone by the time the source comes back.
    engine::Ref<AudioMonoSpawner> self(this);
    ObjectPoolExtensions::AddOnReleaseHandler(source, [self](IMonoPoolObject* released) {
        if (AudioMonoSpawner* spawner = self.Get()) {
            spawner->Forget(dynamic_cast<const AudioSourceShell*>(released));
        }
    });
    _spawnedSources.emplace_back(source);
}

// Finding no entry is normal: ReleaseSounds takes a source off the list before releasing it, and
// the handler then has nothing left to remove.
void AudioMonoSpawner::Forget(const AudioSourceShell* source) {
    auto it = std::find_if(_spawnedSources.begin(), _spawnedSources.end(),
                           [source](const engine::Ref<AudioSourceShell>& s) { return s.Get() == source; });
    if (it != _spawnedSources.end()) {
        _spawnedSources.erase(it);
    }
}

void AudioMonoSpawner::ReleaseSounds() {
    // The flag governs every caller, AudioHandler::PlayBGM included, and not just OnDisable.
    if (!ReleaseSoundsOnDisable) {
        return;
    }
    while (!_spawnedSources.empty()) {
        engine::Ref<AudioSourceShell> source = _spawnedSources.front();
        // Removed before the release, since releasing can call Forget, which erases from this same
        // list. Taking the front until the list is empty leaves no iterator to be invalidated.
        _spawnedSources.erase(_spawnedSources.begin());
        if (AttachAsChild) {
            // Reparenting under the pool is not allowed while the spawner's object is being switched off.
            CoroutineHelper::NextUpdate([source] {
                // Resolved again here, as the source may be gone by the next update.
                if (AudioSourceShell* shell = source.Get()) {
                    ObjectPoolExtensions::Release(shell);
                }
            });
        } else if (AudioSourceShell* shell = source.Get()) {
            ObjectPoolExtensions::Release(shell);
        }
    }
}

// Already false right after ReleaseSounds has emptied the list, although attached sources go back
// to the pool only at the next update.
bool AudioMonoSpawner::HasSpawnedSources() const {
    return !_spawnedSources.empty();
}

// Independent of PlayOnEnable: with both flags set, Awake and OnEnable each start a sound.
void AudioMonoSpawner::Awake() {
    if (PlayOnAwake) {
        PlaySound();
    }
}

void AudioMonoSpawner::OnEnable() {
    if (PlayOnEnable) {
        PlaySound();
    }
}

void AudioMonoSpawner::OnDisable() {
    ReleaseSounds();
}

void AudioMonoSpawner::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Shell", Shell);
    visitor.Field("RandomShells", RandomShells);
    visitor.Field("PlayOnAwake", PlayOnAwake);
    visitor.Field("PlayOnEnable", PlayOnEnable);
    visitor.Field("ReleaseSoundsOnDisable", ReleaseSoundsOnDisable);
    visitor.Field("ExcludePreviousSoundFromRandom", ExcludePreviousSoundFromRandom);
    visitor.Field("AttachAsChild", AttachAsChild);
}

}  // namespace game
