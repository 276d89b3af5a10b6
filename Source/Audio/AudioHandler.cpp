/*
 * Turns sound keys into spawner calls: the key is searched in the pair list and the spawner found
 * plays the sound. Keys come from direct calls or from EventAudioTrigger, which is listened to
 * from Init until OnDestroy. A sound given as a shell bypasses the list and goes to AudioService.
 */
#include "Source/Audio/AudioHandler.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Audio/AudioService.h"
#include "Source/Audio/EventAudioTrigger.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Get.h"

namespace game {

ZK_REGISTER_COMPONENT(AudioHandler);

game::AudioService* AudioHandler::AudioService() {
    // A failed lookup is not remembered: while the pointer is null, each call tries again.
    if (!_audioService) {
        _audioService = Get::Service<game::AudioService>();
    }
    return _audioService;
}

void AudioHandler::Init() {
    MonoSingleton<AudioHandler>::Init();
    _triggerToken = ViewEventBus::Subscribe([this](const EventAudioTrigger& e) { Play(e.Key); });
}

void AudioHandler::OnDestroy() {
    // The bus would call a handler that is gone.
    ViewEventBus::Unsubscribe(_triggerToken);
    _triggerToken = {};
    MonoSingleton<AudioHandler>::OnDestroy();
}

AudioMonoSpawner* AudioHandler::Find(std::string_view key) const {
    for (const AudioPair& pair : _audioPairList) {
        if (pair.Key == key) {
            // The first match ends the search even if its Source is null, so a later pair with the
            // same key is never tried.
            return pair.Source.Get();
        }
    }
    return nullptr;
}

void AudioHandler::Play(std::string_view key) {
    AudioMonoSpawner* spawner = Find(key);
    if (!spawner) {
        // Remembering the key keeps a sound requested over and over from filling the log. A pair
        // whose spawner is null is reported here too.
        if (std::find(_reportedKeys.begin(), _reportedKeys.end(), key) == _reportedKeys.end()) {
            _reportedKeys.emplace_back(key);
            engine::Log::Warning(fmt::format("AudioHandler: no sound is registered for the key '{}'", key), this);
        }
        return;
    }
    spawner->PlaySound();
}

AudioSourceShell* AudioHandler::Play(const AudioClipShell* shell, engine::Vector3 position) {
    game::AudioService* service = AudioService();
    return service ? service->Play(shell, position) : nullptr;
}

void AudioHandler::PlayBGM(std::string_view key) {
    if (AudioMonoSpawner* current = _currentBgm.Get()) {
        current->ReleaseSounds();
    }
    // An unknown key leaves no current music, and unlike Play this logs nothing.
    _currentBgm = Find(key);
    if (AudioMonoSpawner* next = _currentBgm.Get()) {
        next->PlaySound();
    }
}

void AudioHandler::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_audioPairList", _audioPairList);
}

}  // namespace game
