/*
 * Plays sound by letting SDL's audio thread pull 48 kHz stereo float samples from a SoftwareMixer.
 * Open starts the audio subsystem, gives the backend's address to the device as callback data and
 * then unpauses it, after which Fill runs on SDL's thread. Play, Stop and SetMixerParameter reach
 * the same mixer, whose own lock keeps the two sides apart. Update has to be called regularly,
 * because it removes finished voices.
 */
#include "Engine/Backends/Desktop/SdlAudioBackend.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace engine::desktop {

namespace {

constexpr int Rate = 48000;
constexpr int BufferFrames = 1024;

}  // namespace

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(fmt::format("No sound: SDL audio can't start ({})", SDL_GetError()));
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = Rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = BufferFrames;
    want.callback = &SdlAudioBackend::Fill;
    // The device is opened paused: the callback runs only once the backend is complete.
    auto backend = std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend(0, Rate));
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Warning(fmt::format("No sound: no audio output can be opened ({})", SDL_GetError()));
        // The backend still holds device 0 here, so its destructor skips its own quit and this
        // call alone balances the init.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->_device = device;
    Log::Info(fmt::format("Sound through SDL audio ({}, {} Hz)", SDL_GetCurrentAudioDriver(), have.freq));
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(uint32_t device, int rate)
    : _device(device), _rate(rate), _mixer(std::make_unique<SoftwareMixer>(rate)) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (_device != 0) {
        // Closing comes first: it ends the callbacks before _mixer, which Fill uses, is destroyed.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::Fill(void* self, uint8_t* stream, int bytes) {
    // Mix adds to what the buffer holds, so it has to start as silence.
    std::memset(stream, 0, static_cast<size_t>(bytes));
    if (self) {
        // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames.
        static_cast<SdlAudioBackend*>(self)->_mixer->Mix(reinterpret_cast<float*>(stream),
                                                          bytes / static_cast<int>(2 * sizeof(float)));
    }
}

void SdlAudioBackend::Play(const AudioVoice& voice) {
    _mixer->Play(voice);
}

void SdlAudioBackend::Stop(uint64_t sourceId, const std::string&) {
    _mixer->Stop(sourceId);
}

void SdlAudioBackend::SetMixerParameter(const AudioMixer& mixer, const std::string&, float) {
    _mixer->MixerChanged(mixer);
}

void SdlAudioBackend::Update(double, Vector3, Quaternion) {
    _mixer->Collect();
}

}  // namespace engine::desktop
