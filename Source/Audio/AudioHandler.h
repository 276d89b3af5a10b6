#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Audio/AudioClipShell.h"
#include "Source/Audio/AudioMonoSpawner.h"
#include "Source/Audio/AudioPair.h"
#include "Source/Audio/AudioSourceShell.h"
#include "Source/Core/Events/SubscriptionToken.h"
#include "Source/Core/Singletons/MonoSingleton.h"

namespace game {

class AudioService;

// The keyed sounds of the game: each key names the spawner that plays it. Plays the sound of every
// EventAudioTrigger on the view bus.
class AudioHandler : public MonoSingleton<AudioHandler> {
public:
    // The service, looked up on first use and kept.
    game::AudioService* AudioService();

    // Plays the sound registered for the key: the spawner of the first pair with that key. A key that no
    // pair has is logged once and plays nothing.
    void Play(std::string_view key);
    AudioSourceShell* Play(const AudioClipShell* shell, engine::Vector3 position);
    // The music: the spawner playing now lets its sounds go, the key's spawner plays and becomes the music.
    void PlayBGM(std::string_view key);

    std::vector<AudioPair>& Pairs() { return _audioPairList; }
    AudioMonoSpawner* CurrentBgm() const { return _currentBgm.Get(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    AudioMonoSpawner* Find(std::string_view key) const;

    std::vector<AudioPair> _audioPairList;
    game::AudioService* _audioService = nullptr;
    engine::Ref<AudioMonoSpawner> _currentBgm;
    SubscriptionToken _triggerToken;
    std::vector<std::string> _reportedKeys;
};

}  // namespace game
