/*
 * Plays clips by telling the audio backend when a sound starts or stops, while keeping its own
 * clock of how far each sound has come. Enabled sources stand in a shared list, and a frame hook
 * runs StepAll over it to advance the clocks and then update the backend. Each source remembers
 * its slot in that list, so leaving it needs no search. Play and PlayOnce do nothing until the
 * source is enabled.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Application/FrameStageHook.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(AudioSource);

namespace {

// The enabled sources in the order they were enabled; holes are nullptr until the step compacts them.
std::vector<AudioSource*>& Running() {
    static std::vector<AudioSource*> running;
    return running;
}

FrameStageHook& Hook() {
    static FrameStageHook hook(FrameStage::Audio, [] {
        // The application is looked up at each step because this static hook can outlive one and
        // be registered with the next.
        if (Application* app = Application::Current()) {
            AudioSource::StepAll(app->GetTime().UnscaledDeltaTime);
        }
    });
    return hook;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("AudioSource", [] { AudioSource::ResetStatics(); });

}  // namespace

AudioVoice AudioSource::Voice(const AudioClip& clip, double start, float volume, bool loop, bool once) const {
    AudioVoice voice;
    voice.SourceId = GetInstanceId();
    voice.SourceName = GetSceneObject().Name();
    voice.Clip = &clip;
    voice.Output = _output.Get();
    voice.StartTime = start;
    voice.Volume = volume;
    voice.Pitch = Pitch;
    voice.Loop = loop;
    voice.SpatialBlend = SpatialBlend;
    voice.Position = GetTransform().Position();
    voice.Once = once;
    return voice;
}

void AudioSource::Play() {
    AudioClip* clip = _clip.Get();
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    _playing = true;
    // The time may stem from a longer clip: at 5 seconds, switching to a 3-second clip starts at
    // 3.
    _time = std::clamp(_time, 0.0, clip->Length());
    Audio::Backend().Play(Voice(*clip, _time, Volume, Loop, false));
}

void AudioSource::Stop() {
    _playing = false;
    _time = 0;
    // Cleared together with the clip's state, so IsPlaying is false as soon as Stop returns.
    _onceVoices.clear();
    Audio::Backend().Stop(GetInstanceId(), GetSceneObject().Name());
}

void AudioSource::PlayOnce(AudioClip* clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    // Remaining counts clip seconds, not real ones, since Advance scales its step by the pitch.
    _onceVoices.push_back({Ref<AudioClip>(clip), clip->Length()});
    Audio::Backend().Play(Voice(*clip, 0, Volume * volumeScale, false, true));
}

void AudioSource::SetTime(double seconds) {
    double length = _clip ? _clip->Length() : 0.0;
    _time = std::clamp(seconds, 0.0, length);
}

void AudioSource::Advance(double delta) {
    // A negative pitch counts as 0, so the clock stands still instead of running back. A frame of
    // 0.02 s at pitch 1.5 advances 0.03 s.
    double step = delta * std::max(0.0f, Pitch);
    if (_playing) {
        AudioClip* clip = _clip.Get();
        double length = clip ? clip->Length() : 0.0;
        _time += step;
        if (!clip) {
            _playing = false;
            _time = 0;
        } else if (_time >= length) {
            // A zero-length clip can't loop, as fmod by 0 gives NaN; it ends at once instead.
            if (Loop && length > 0) {
                // Keeps the overshoot, so the loop doesn't drift: a 2-second clip reaching 2.2
                // goes on from 0.2. It also holds when one step spans several loops.
                _time = std::fmod(_time, length);
            } else {
                // At its natural end a clip just goes quiet here; no Stop is sent to the backend.
                _playing = false;
                _time = 0;
            }
        }
    }
    for (auto& shot : _onceVoices) {
        shot.Remaining -= step;
    }
    // A sound whose clip has been destroyed is dropped too, even with time remaining.
    std::erase_if(_onceVoices, [](const OnceVoice& s) { return s.Remaining <= 0 || !s.Clip.IsAlive(); });
}

void AudioSource::OnEnable() {
    auto& running = Running();
    _slot = static_cast<int>(running.size());
    running.push_back(this);
    // Asked on each enable, so the step is registered again after the application has changed.
    Hook().Ensure();
}

void AudioSource::OnDisable() {
    // Without this check, disabling a silent source would still send the backend a Stop.
    if (IsPlaying()) {
        Stop();
    }
    auto& running = Running();
    // The slot may be stale after ResetStatics, with the list shorter or another source in that
    // place, so it must still hold this source. The entry is set to nullptr rather than erased,
    // because erasing would shift the others away from their slots.
    if (_slot >= 0 && static_cast<size_t>(_slot) < running.size() && running[static_cast<size_t>(_slot)] == this) {
        running[static_cast<size_t>(_slot)] = nullptr;
    }
    _slot = -1;
}

void AudioSource::OnDestroy() {
    // Harmless after an earlier disable: that cleared the sounds and set the slot to -1.
    OnDisable();
}

void AudioSource::StepAll(double unscaledDelta) {
    auto& running = Running();
    // The count is taken first, and entries are read by index, so a source appended during the
    // pass would wait for the next step and couldn't invalidate the loop.
    size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        if (AudioSource* source = running[i]) {
            source->Advance(unscaledDelta);
        }
    }
    // Closes the holes in place, keeping the order and renumbering the slots: [A, nullptr, C]
    // becomes [A, C], with C moving from slot 2 to 1.
    size_t kept = 0;
    for (size_t i = 0; i < running.size(); ++i) {
        if (AudioSource* source = running[i]) {
            source->_slot = static_cast<int>(kept);
            running[kept++] = source;
        }
    }
    running.resize(kept);

    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    // Without a listener the backend gets the default position and no rotation.
    if (AudioListener* listener = AudioListener::Current()) {
        position = listener->GetTransform().Position();
        rotation = listener->GetTransform().Rotation();
    }
    Audio::Backend().Update(unscaledDelta, position, rotation);
}

void AudioSource::ResetStatics() {
    Running().clear();
}

void AudioSource::Fields(FieldVisitor& visitor) {
    // References are stored as resource paths: the strings are filled from the live objects for
    // writing, and turned back into objects when reading.
    std::string clip = _clip ? _clip->Path() : std::string();
    visitor.Field("Clip", clip);
    std::string output = _output ? _output->Path() : std::string();
    visitor.Field("Output", output);
    if (visitor.IsReading()) {
        // Cleared first, so a failed load leaves no clip rather than the previous one.
        _clip = nullptr;
        if (!clip.empty()) {
            try {
                _clip = AudioClip::LoadAsset(clip);
            } catch (const std::exception& e) {
                Log::Error(fmt::format("Audio source: the clip '{}' is refused: {}", clip, e.what()));
            }
            if (!_clip) {
                Log::Error(fmt::format("Audio source: the clip '{}' could not be loaded", clip));
            }
        }
        // An empty path gives no output without logging.
        _output = MixerGroup::Find(output);
    }
    visitor.Field("Volume", Volume);
    visitor.Field("Pitch", Pitch);
    visitor.Field("Loop", Loop);
    visitor.Field("SpatialBlend", SpatialBlend);
}

}  // namespace engine
