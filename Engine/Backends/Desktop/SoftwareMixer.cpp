/*
 * Decodes WAV clips to float samples and mixes the playing voices into stereo output. Play fetches
 * the clip through a cache by path, works out step and gain, and adds a voice; Mix advances the
 * voices and adds their samples to the buffer. Stop and Mix only mark voices as finished, and
 * Collect erases them later. The voice list is shared between the calling threads and guarded by
 * _mutex.
 */
#include "Engine/Backends/Desktop/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Wav.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"

namespace engine::desktop {

namespace {

// Quieter than this is silence.
constexpr float SilenceDecibels = -80;
// Pitch is kept within this range (a pitch of 0 holds the voice where it is).
constexpr float MaxPitch = 8;

// Builds the value from little-endian bytes, 1 to 4 of them. The 24-bit sample FF FF FF becomes
// 0x00FFFFFF, is shifted up by 8 and back down, and ends as -1.
int32_t SignedOf(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    }
    // Sign-extend from the top bit of the sample.
    int shift = 32 - 8 * bytes;
    return static_cast<int32_t>(v << shift) >> shift;
}

}  // namespace

std::optional<Pcm> DecodeWav(std::string_view bytes, std::string* error) {
    std::optional<WavInfo> info = ParseWav(bytes, error);
    if (!info) {
        return std::nullopt;
    }
    Pcm pcm;
    pcm.SampleRate = info->SampleRate;
    pcm.Channels = info->Channels;
    const int width = info->BitsPerSample / 8;
    const size_t count = info->DataBytes / static_cast<size_t>(width);
    pcm.Samples.reserve(count);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data()) + info->DataOffset;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + i * static_cast<size_t>(width);
        float sample = 0;
        if (info->Float) {
            std::memcpy(&sample, p, sizeof sample);
            sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        } else if (width == 1) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 maps to -1 and 255 to about
            // 0.992.
            sample = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        } else {
            // Divides by half the sample's range: at 16 bits that is 32768, so 16384 becomes 0.5
            // and -32768 becomes -1.
            sample = static_cast<float>(SignedOf(p, width)) / static_cast<float>(1u << (8 * width - 1));
        }
        pcm.Samples.push_back(sample);
    }
    // A last frame cut short is dropped.
    pcm.Samples.resize(pcm.Frames() * static_cast<size_t>(pcm.Channels));
    return pcm;
}

float GainOfDecibels(float decibels) {
    // The cut gives true silence instead of a tiny gain, and covers NaN and both infinities too.
    if (!std::isfinite(decibels) || decibels <= SilenceDecibels) {
        return 0;
    }
    // Amplitude decibels: 0 gives 1, -20 gives 0.1 and -6 about 0.5.
    return std::pow(10.0f, decibels / 20.0f);
}

SoftwareMixer::SoftwareMixer(int outputRate) : _outputRate(std::max(outputRate, 1)) {}

float SoftwareMixer::GroupGain(const MixerGroup* group) {
    return group ? GainOfDecibels(group->GetMixer().GroupAttenuation(*group)) : 1.0f;
}

std::shared_ptr<const Pcm> SoftwareMixer::ClipOf(const AudioVoice& voice) {
    if (!voice.Clip || voice.Clip->Path().empty()) {
        return nullptr;
    }
    const std::string& path = voice.Clip->Path();
    if (auto it = _clips.find(path); it != _clips.end()) {
        return it->second;
    }
    // The empty entry stays if loading fails, so later plays of this path return nullptr without
    // another load or warning. The cache is used outside the lock, so Play calls must not overlap.
    std::shared_ptr<const Pcm>& cached = _clips[path];
    std::string error = "it is missing";
    std::optional<std::string> bytes = Resources::LoadText(path, ".wav");
    std::optional<Pcm> pcm = bytes ? DecodeWav(*bytes, &error) : std::nullopt;
    if (!pcm || pcm->Frames() == 0) {
        Log::Warning(fmt::format("Audio clip {} can't be played: {}", path, pcm ? "it has no samples" : error));
        return nullptr;
    }
    cached = std::make_shared<const Pcm>(std::move(*pcm));
    return cached;
}

void SoftwareMixer::Play(const AudioVoice& voice) {
    // Loading happens before the lock is taken, so Mix never waits for a file to be read or
    // decoded.
    std::shared_ptr<const Pcm> clip = ClipOf(voice);
    if (!clip) {
        return;
    }
    Voice v;
    v.Source = voice.SourceId;
    v.Once = voice.Once;
    v.Clip = clip;
    float pitch = std::isfinite(voice.Pitch) ? std::clamp(voice.Pitch, 0.0f, MaxPitch) : 1.0f;
    // Clip frames to advance per output frame: a 44100 Hz clip on a 48000 Hz output steps by
    // 0.91875, or 1.8375 at pitch 2.
    v.Step = static_cast<double>(clip->SampleRate) / _outputRate * pitch;
    double start = std::isfinite(voice.StartTime) ? std::max(voice.StartTime, 0.0) : 0.0;
    v.Position = start * clip->SampleRate;
    v.Volume = std::isfinite(voice.Volume) ? std::max(voice.Volume, 0.0f) : 0.0f;
    v.Gain = GroupGain(voice.Output);
    v.Loop = voice.Loop;
    v.Output = const_cast<MixerGroup*>(voice.Output);
    std::lock_guard lock(_mutex);
    if (!v.Once) {
        // The source's own clip starts again: the one it played before stops.
        for (Voice& old : _voices) {
            if (old.Source == v.Source && !old.Once) {
                old.Finished = true;
            }
        }
    }
    _voices.push_back(std::move(v));
}

void SoftwareMixer::Stop(uint64_t sourceId) {
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices) {
        // Unlike a restart in Play, this ends the source's one-shot voices as well.
        if (v.Source == sourceId) {
            v.Finished = true;
        }
    }
}

void SoftwareMixer::MixerChanged(const AudioMixer& mixer) {
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices) {
        MixerGroup* group = v.Output.Get();
        if (group && &group->GetMixer() == &mixer) {
            // The gain is stored in the voice, so Mix needs no access to mixer groups; it has to
            // be refreshed here when the mixer changes.
            v.Gain = GroupGain(group);
        }
    }
}

void SoftwareMixer::Collect() {
    std::lock_guard lock(_mutex);
    std::erase_if(_voices, [](const Voice& v) { return v.Finished; });
}

size_t SoftwareMixer::VoiceCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.Finished; }));
}

void SoftwareMixer::Mix(float* out, int frames) {
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices) {
        if (v.Finished) {
            continue;
        }
        const Pcm& clip = *v.Clip;
        const auto length = static_cast<double>(clip.Frames());
        const auto channels = static_cast<size_t>(clip.Channels);
        const float gain = v.Volume * v.Gain;
        for (int f = 0; f < frames; ++f) {
            // Checked before each read, so the index below stays inside the clip.
            if (v.Position >= length) {
                if (!v.Loop) {
                    v.Finished = true;
                    break;
                }
                // Keeps the overshoot, so the loop stays in time: 101.5 in a clip of 100 frames
                // goes on at 1.5. ClipOf turns away clips without frames, so length is not 0.
                v.Position = std::fmod(v.Position, length);
            }
            auto at = static_cast<size_t>(v.Position);
            // After the last frame a loop blends into the first one, while a single play holds the
            // last.
            size_t next = at + 1 < clip.Frames() ? at + 1 : (v.Loop ? 0 : at);
            auto t = static_cast<float>(v.Position - static_cast<double>(at));
            auto sample = [&](size_t frame, size_t channel) {
                // A mono clip gives its one channel to both sides; channels past the second are
                // not read.
                return clip.Samples[frame * channels + std::min(channel, channels - 1)];
            };
            for (size_t c = 0; c < 2; ++c) {
                // Linear interpolation: position 2.25 takes three quarters of frame 2 and a
                // quarter of frame 3.
                float s = sample(at, c) + (sample(next, c) - sample(at, c)) * t;
                out[2 * f + static_cast<int>(c)] += s * gain;
            }
            v.Position += v.Step;
        }
    }
    // Clamped only after all voices are summed, so 0.8 + 0.7 - 0.6 comes out as 0.9 and not as
    // 0.4.
    for (int i = 0; i < 2 * frames; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace engine::desktop
