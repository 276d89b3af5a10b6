#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Backends/Desktop/SoftwareMixer.h"

namespace engine::desktop {

// The engine's sounds through SDL audio: the default output device, fed by a SoftwareMixer on SDL's audio
// thread. Opening needs SDL's audio subsystem, which it starts and stops itself.
class SdlAudioBackend final : public IAudioBackend {
public:
    // The open backend, or nullptr when SDL has no audio output here (logged).
    static std::shared_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(const AudioVoice& voice) override;
    void Stop(uint64_t sourceId, const std::string& sourceName) override;
    void SetMixerParameter(const AudioMixer& mixer, const std::string& name, float decibels) override;
    void Update(double unscaledDelta, Vector3 listenerPosition, Quaternion listenerRotation) override;

    SoftwareMixer& Mixer() { return *_mixer; }
    int OutputRate() const { return _rate; }

private:
    SdlAudioBackend(uint32_t device, int rate);
    static void Fill(void* self, uint8_t* stream, int bytes);

    uint32_t _device;
    int _rate;
    std::unique_ptr<SoftwareMixer> _mixer;
};

}  // namespace engine::desktop
