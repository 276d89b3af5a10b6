#pragma once

#include <map>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Audio/AudioClipShell.h"
#include "Source/Audio/AudioGroup.h"
#include "Source/Audio/AudioSourceShell.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

class ProgressService;

// Owns the mute state of the three mixer groups, keeps the player's music and sound choices in the progress
// record, and plays clips on pooled audio sources. Every group is muted from the start until the saved
// progress is loaded; from then on the saved choices apply.
class AudioService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};

    static constexpr const char* EXP_PARAM_MASTER_VOL = "MasterVolume";
    static constexpr const char* EXP_PARAM_MUSIC_VOL = "MusicVolume";
    static constexpr const char* EXP_PARAM_SFX_VOL = "SfxVolume";
    static constexpr const char* EXP_PARAM_UI_VOL = "UIVolume";
    // The attenuation of a muted group, decibels.
    static constexpr float MUTE_VOLUME = -1000;

    AudioService() = default;
    ~AudioService() override;

    // The mixer of the audio settings, or none.
    static engine::Ref<engine::AudioMixer> Mixer();
    // "MasterVolume" on the mixer (0 when it has none).
    float MasterVolume() const;
    void SetMasterVolume(float volume);

    void Init() override;
    void OnStart() override;

    void ToggleMute(AudioGroup group, bool mute, bool save);
    void UpdateSoundSettings();
    bool GetMute(AudioGroup group) const;
    // The group parameter on the mixer; 0 when the mixer lacks it.
    float GetVolume(AudioGroup group) const;
    void SetVolume(AudioGroup group, float volume);
    // nullptr for Undefined and any other value.
    static const char* GetParamByGroup(AudioGroup group);

    // The started source, or nullptr.
    AudioSourceShell* Play(engine::AudioClip* clip, engine::Vector3 position, AudioGroup group, bool loop,
                           float volume, bool audio3D, bool projectForCamera);
    AudioSourceShell* Play(engine::AudioClip* clip, engine::Vector3 position, AudioGroup group) {
        return Play(clip, position, group, false, 1, false, true);
    }
    AudioSourceShell* Play(engine::AudioClip* clip, engine::Vector3 position) {
        return Play(clip, position, AudioGroup::Undefined, false, 1, false, true);
    }
    AudioSourceShell* Play(engine::AudioClip* clip) { return Play(clip, engine::Vector3::Zero()); }
    AudioSourceShell* Play(const AudioClipShell* shell, engine::Vector3 position);
    AudioSourceShell* Play(const AudioClipShell* shell);

private:
    engine::MixerGroup* OutputOf(AudioGroup group) const;
    void OnAudioOutputChanged();

    std::map<std::string, float> _initialVolumes;
    std::map<int32_t, bool> _mutes;
    ProgressService* _progressService = nullptr;
    int _outputListener = 0;
    bool _progressLoaded = false;
};

}  // namespace game
