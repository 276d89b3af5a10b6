#pragma once

#include <vector>

#include "Engine/Resources/AssetRef.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Audio/AudioClipShell.h"
#include "Source/Audio/AudioSourceShell.h"

namespace game {

class AudioService;

// Plays a sound (one shell, or one drawn from a list) where it stands, on a pooled source, and can take the
// sources it started back.
class AudioMonoSpawner : public engine::Component {
public:
    engine::AssetRef<AudioClipShell> Shell;
    std::vector<engine::AssetRef<AudioClipShell>> RandomShells;
    bool PlayOnAwake = false;
    bool PlayOnEnable = true;
    bool ReleaseSoundsOnDisable = true;
    bool ExcludePreviousSoundFromRandom = false;
    bool AttachAsChild = false;

    void PlaySound();
    void ReleaseSounds();
    bool HasSpawnedSources() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    AudioClipShell* ChooseShell();
    void Forget(const AudioSourceShell* source);

    std::vector<engine::Ref<AudioSourceShell>> _spawnedSources;
    AudioService* _audioService = nullptr;
    engine::AssetRef<AudioClipShell> _shell;
};

}  // namespace game
