#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Scene/Ref.h"

namespace engine::desktop {

// The samples of a clip as floats in [-1, 1], channel by channel within each frame.
struct Pcm {
    int SampleRate = 0;
    int Channels = 0;
    std::vector<float> Samples;

    size_t Frames() const { return Channels > 0 ? Samples.size() / static_cast<size_t>(Channels) : 0; }
};

// Decodes a WAVE file that ParseWav reads; nullopt, with the reason in `error`, when it can't.
std::optional<Pcm> DecodeWav(std::string_view bytes, std::string* error = nullptr);

// Linear gain of a level in decibels; at -80 dB and below (the mute level among them) silence.
float GainOfDecibels(float decibels);

// Mixes the voices the engine plays into stereo at the output's rate: each voice at its volume times the
// gain of its mixer group (the sum of the group's and its parents' parameters), resampled by its clip's rate
// and its pitch. Positioned sounds play flat. Play, Stop, SetMixerParameter and Collect come on the main
// thread, Mix on the audio device's thread.
class SoftwareMixer {
public:
    explicit SoftwareMixer(int outputRate);

    // Clips are read from their resource path once; one made in code, missing or unreadable plays nothing
    // (logged once).
    void Play(const AudioVoice& voice);
    void Stop(uint64_t sourceId);
    // The gains of the voices playing into that mixer follow its parameters.
    void MixerChanged(const AudioMixer& mixer);
    // Lets go of the voices that played to their end.
    void Collect();
    size_t VoiceCount() const;

    // Adds `frames` stereo frames of sound (left, right, ...) over silence.
    void Mix(float* out, int frames);

private:
    // What the device's thread reads and moves.
    struct Voice {
        uint64_t Source = 0;
        bool Once = false;
        std::shared_ptr<const Pcm> Clip;
        double Position = 0;
        double Step = 1;
        float Volume = 1;
        float Gain = 1;
        bool Loop = false;
        bool Finished = false;
        // Main thread only.
        Ref<MixerGroup> Output;
    };

    std::shared_ptr<const Pcm> ClipOf(const AudioVoice& voice);
    static float GroupGain(const MixerGroup* group);

    const int _outputRate;
    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    std::map<std::string, std::shared_ptr<const Pcm>, std::less<>> _clips;
};

}  // namespace engine::desktop
