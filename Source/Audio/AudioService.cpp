/*
 * Plays clips on pooled sources routed to mixer groups, and keeps the mute state of each group in
 * line with the saved progress. Init records the mixer's volumes as the levels to return to, then
 * OnStart mutes the groups without saving. The saved choices are applied when EventProgressLoaded
 * arrives and again at each later change of the audio output. Shell-based Play calls check their
 * input and end in the overload that takes a clip, which spawns and sets up the source.
 */
#include "Source/Audio/AudioService.h"

#include <fmt/format.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math/MathJson.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Audio/AudioCameraProjectionUtil.h"
#include "Source/Core/Pools/ObjectPoolExtensions.h"
#include "Source/Game/Get.h"
#include "Source/Settings/AudioSettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Source/Storage/EventProgressLoaded.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

std::string Text(engine::Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace

AudioService::~AudioService() {
    // The listener captures this service and must not outlive it. The handle is unset if Init
    // never ran.
    if (_outputListener) {
        engine::Audio::RemoveOutputListener(_outputListener);
    }
}

// Looked up at each use and not cached. Without settings it is null; volumes then read as 0 and
// writes are dropped.
engine::Ref<engine::AudioMixer> AudioService::Mixer() {
    engine::Ref<AudioSettings> settings = Get::Settings().Audio();
    return settings ? settings->GetMixer() : nullptr;
}

float AudioService::MasterVolume() const {
    float value = 0;
    if (engine::Ref<engine::AudioMixer> mixer = Mixer()) {
        mixer->GetFloat(EXP_PARAM_MASTER_VOL, value);
    }
    return value;
}

// Changes the mixer only: nothing is saved, and the groups' mute states are untouched.
void AudioService::SetMasterVolume(float volume) {
    if (engine::Ref<engine::AudioMixer> mixer = Mixer()) {
        mixer->SetFloat(EXP_PARAM_MASTER_VOL, volume);
    }
}

// The mixer parameter that holds the group's volume, or null for Undefined and for values outside
// the enum; callers have to check.
const char* AudioService::GetParamByGroup(AudioGroup group) {
    switch (group) {
        case AudioGroup::Music:
            return EXP_PARAM_MUSIC_VOL;
        case AudioGroup::Sfx:
            return EXP_PARAM_SFX_VOL;
        case AudioGroup::UI:
            return EXP_PARAM_UI_VOL;
        case AudioGroup::Undefined:
            break;
    }
    return nullptr;
}

void AudioService::Init() {
    _progressService = Get::Service<ProgressService>();
    // Values 0 and 4 have no mixer parameter and get a mute entry only; for 1 to 3 the volume is
    // recorded as well.
    for (int32_t g = 0; g <= 4; ++g) {
        auto group = static_cast<AudioGroup>(g);
        _mutes[g] = false;
        if (const char* param = GetParamByGroup(group)) {
            // This has to come before the first mute, or MUTE_VOLUME would be recorded as the
            // level to return to.
            _initialVolumes[param] = GetVolume(group);
        }
    }
    _outputListener =
        engine::Audio::AddOutputListener([this](bool) { OnAudioOutputChanged(); });
    Subscribe([this](const EventProgressLoaded&) {
        // Set before the update, and from here on output changes reapply the saved choices as
        // well.
        _progressLoaded = true;
        UpdateSoundSettings();
    });
}

void AudioService::OnStart() {
    Service::OnStart();
    // The last argument is false because this silence is temporary; saving it would replace the
    // player's own choice.
    ToggleMute(AudioGroup::Music, true, false);
    ToggleMute(AudioGroup::Sfx, true, false);
    ToggleMute(AudioGroup::UI, true, false);
}

void AudioService::OnAudioOutputChanged() {
    // Before the progress is loaded the saved choices are not known yet: the groups stay muted.
    if (_progressLoaded) {
        UpdateSoundSettings();
    }
}

// Sets the given state and does not flip it. If Init recorded -5 for Music, muting sets
// MUTE_VOLUME and unmuting sets -5 again; a group without a recorded volume would go to 0.
void AudioService::ToggleMute(AudioGroup group, bool mute, bool save) {
    if (group == AudioGroup::Undefined) {
        return;
    }
    _mutes[static_cast<int32_t>(group)] = mute;
    float initial = 0;
    if (const char* param = GetParamByGroup(group)) {
        if (auto it = _initialVolumes.find(param); it != _initialVolumes.end()) {
            initial = it->second;
        }
    }
    SetVolume(group, mute ? MUTE_VOLUME : initial);
    if (!save) {
        return;
    }
    // The mute state and the mixer have already changed by now, so a missing progress costs only
    // the saving, not the effect.
    ProgressData* progress = _progressService ? _progressService->ProgressData() : nullptr;
    if (!progress) {
        engine::Log::Warning("AudioService: there is no progress to keep the mute setting in");
        return;
    }
    if (group == AudioGroup::Music) {
        progress->MusicMute = mute;
    } else if (group == AudioGroup::Sfx || group == AudioGroup::UI) {
        progress->SfxMute = mute;
    }
    _progressService->SaveProgress(true);
}

void AudioService::UpdateSoundSettings() {
    ProgressData* progress = _progressService ? _progressService->ProgressData() : nullptr;
    if (!progress) {
        engine::Log::Warning("AudioService: there is no progress to read the mute settings from");
        return;
    }
    // Both flags are copied before the first toggle, because toggling with save on writes to this
    // same progress data.
    bool music = progress->MusicMute;
    bool sfx = progress->SfxMute;
    ToggleMute(AudioGroup::Music, music, true);
    ToggleMute(AudioGroup::Sfx, sfx, true);
    // UI has no saved flag of its own and follows the one for Sfx.
    ToggleMute(AudioGroup::UI, sfx, true);
}

// A group without an entry counts as not muted, which holds for every group before Init.
bool AudioService::GetMute(AudioGroup group) const {
    auto it = _mutes.find(static_cast<int32_t>(group));
    return it != _mutes.end() && it->second;
}

// Returns 0 when the group has no parameter or there is no mixer, which a caller cannot tell from
// a real volume of 0.
float AudioService::GetVolume(AudioGroup group) const {
    float value = 0;
    const char* param = GetParamByGroup(group);
    engine::Ref<engine::AudioMixer> mixer = Mixer();
    if (param && mixer) {
        mixer->GetFloat(param, value);
    }
    return value;
}

void AudioService::SetVolume(AudioGroup group, float volume) {
    const char* param = GetParamByGroup(group);
    engine::Ref<engine::AudioMixer> mixer = Mixer();
    if (param && mixer) {
        mixer->SetFloat(param, volume);
    }
}

// The mixer group that the sound is routed to. Null, for Undefined or without settings, is passed
// on to the source shell as it is.
engine::MixerGroup* AudioService::OutputOf(AudioGroup group) const {
    engine::Ref<AudioSettings> settings = Get::Settings().Audio();
    if (!settings) {
        return nullptr;
    }
    switch (group) {
        case AudioGroup::Music:
            return settings->GetGroupMusic();
        case AudioGroup::Sfx:
            return settings->GetGroupFX();
        case AudioGroup::UI:
            return settings->GetGroupUI();
        case AudioGroup::Undefined:
            break;
    }
    return nullptr;
}

AudioSourceShell* AudioService::Play(engine::AudioClip* clip, engine::Vector3 position, AudioGroup group, bool loop,
                                     float volume, bool audio3D, bool projectForCamera) {
    // Projected before the spawn, so the source appears at the final position straight away.
    if (projectForCamera) {
        position = AudioCameraProjectionUtil::GetProjectedPos(position);
    }
    engine::Ref<AudioSettings> settings = Get::Settings().Audio();
    engine::Ref<engine::SceneObject> prefabObject = settings ? settings->GetSourcePrefab() : nullptr;
    // The template is only read here; what plays is the pooled instance spawned from it.
    const AudioSourceShell* prefab = prefabObject ? prefabObject->GetComponent<AudioSourceShell>() : nullptr;
    if (!prefab) {
        engine::Log::Error("AudioService: the audio settings give no AudioSourceShell template; nothing plays");
        return nullptr;
    }
    AudioSourceShell* shell = ObjectPoolExtensions::Spawn(*prefab, position);
    if (!shell) {
        return nullptr;
    }
    // A pooled source may still carry the values of its last sound, so loop, volume and blend are
    // written on every play.
    if (engine::AudioSource* source = shell->Source.Get()) {
        source->Loop = loop;
        source->Volume = volume;
        // Set before the start, so the backend starts the sound already placed.
        source->SpatialBlend = audio3D ? 1.0f : 0.0f;
    }
    // Comes last, once the source is fully set up. The caller gets the shell back and can use it
    // to follow or release the sound.
    shell->Play(clip, OutputOf(group));
    return shell;
}

// Checks the shell and then its clip; either one missing is logged with the position and gives
// null.
AudioSourceShell* AudioService::Play(const AudioClipShell* shell, engine::Vector3 position) {
    if (!shell) {
        engine::Log::Error(fmt::format("No shell set, could not play audio at pos {0}.", Text(position)));
        return nullptr;
    }
    engine::AudioClip* clip = shell->Clip.Get();
    if (!clip) {
        engine::Log::Error(
            fmt::format("No clip set for audio clip shell {0}! Position: {1}", shell->GetName(), Text(position)));
        return nullptr;
    }
    // The final false turns projection off: the sound plays exactly at the position given.
    return Play(clip, position, shell->Group, shell->IsLooping, shell->VolumeMult, shell->Spacial3d, false);
}

// Plays at the world origin. Projection is on, but a point at height 0 is not shifted, so the
// origin stays the origin.
AudioSourceShell* AudioService::Play(const AudioClipShell* shell) {
    if (shell && !shell->Clip.Get()) {
        engine::Log::Error("No clip set for audio clip shell " + shell->GetName() + "!");
        return nullptr;
    }
    if (!shell) {
        // A null shell goes to the overload with a position, which logs the error and returns
        // null.
        return Play(shell, engine::Vector3::Zero());
    }
    return Play(shell->Clip.Get(), engine::Vector3::Zero(), shell->Group, shell->IsLooping, shell->VolumeMult,
                shell->Spacial3d, true);
}

}  // namespace game
