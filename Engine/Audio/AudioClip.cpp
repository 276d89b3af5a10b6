/*
 * Makes clips from WAVE resources and shares them through a map that owns each loaded clip under
 * its normalized path. LoadAsset looks there first and parses the file only on a miss; clips made
 * directly with Create never enter the map.
 */
#include "Engine/Audio/AudioClip.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "Engine/Audio/Wav.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Resources/ResourcePath.h"
#include "Engine/Resources/Resources.h"

namespace engine {

namespace {

std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Loaded() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> loaded;
    return loaded;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("AudioClip", [] { AudioClip::Reset(); });

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, double length, int sampleRate, int channels) {
    auto clip = std::unique_ptr<AudioClip>(new AudioClip());
    clip->_name = std::move(name);
    // A negative or NaN length fails the comparison and becomes 0.
    clip->_length = length > 0 ? length : 0;
    clip->_sampleRate = sampleRate;
    clip->_channels = channels;
    return clip;
}

Ref<AudioClip> AudioClip::LoadAsset(std::string_view path) {
    std::string normalized = ResourcePath::Normalize(path);
    auto& loaded = Loaded();
    // The key is normalized, so two spellings that normalize alike share one clip. Failures are
    // not stored, and the next call tries the file again.
    if (auto it = loaded.find(normalized); it != loaded.end()) {
        return Ref<AudioClip>(it->second.get());
    }
    std::optional<std::string> bytes = Resources::LoadText(normalized, ".wav");
    if (!bytes) {
        return nullptr;
    }
    std::string error;
    std::optional<WavInfo> info = ParseWav(*bytes, &error);
    if (!info) {
        Log::Error(fmt::format("Audio clip {}.wav can't be read: {}", normalized, error));
        return nullptr;
    }
    auto clip = Create(ResourcePath::FileName(normalized), info->Length(), info->SampleRate, info->Channels);
    clip->_path = normalized;
    // Taken before the move below empties the pointer.
    Ref<AudioClip> result(clip.get());
    loaded.emplace(normalized, std::move(clip));
    return result;
}

void AudioClip::Reset() {
    // The clips are destroyed when this local goes out of scope, after the shared map is already
    // empty.
    auto doomed = std::move(Loaded());
    Loaded().clear();
}

}  // namespace engine
