#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector3.h"

namespace engine {

class AudioClip;
class AudioMixer;
class MixerGroup;

// What starts to sound: a source's clip, or a clip played once over what the source plays.
struct AudioVoice {
    uint64_t SourceId = 0;
    std::string SourceName;
    const AudioClip* Clip = nullptr;
    // The mixer group it plays into; nullptr for the direct output.
    const MixerGroup* Output = nullptr;
    // Where in the clip it starts, seconds.
    double StartTime = 0;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    // 0 plays flat (2D), 1 as a positioned sound (3D).
    float SpatialBlend = 0;
    Vector3 Position;
    bool Once = false;
};

// The device side of audio. The engine keeps every source's state and timing; a backend turns the calls
// below into sound. All calls come on the main thread; a backend that learns of a device change on another
// thread posts Audio::NotifyOutputChanged to the main thread (MainThread::Post).
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual void Play(const AudioVoice& voice) = 0;
    // Every voice of the source stops.
    virtual void Stop(uint64_t sourceId, const std::string& sourceName) = 0;
    virtual void SetMixerParameter(const AudioMixer& mixer, const std::string& name, float decibels) = 0;
    // Once per frame at FrameStage::Audio, after the sources advanced by `unscaledDelta` seconds: the
    // listener's placement (none: the origin, unturned).
    virtual void Update(double unscaledDelta, Vector3 listenerPosition, Quaternion listenerRotation) = 0;
};

}  // namespace engine
