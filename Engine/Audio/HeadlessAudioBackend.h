#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Audio/IAudioBackend.h"

namespace engine {

// Plays nothing and records every play, stop and mixer parameter change, for tests.
class HeadlessAudioBackend final : public IAudioBackend {
public:
    enum class Kind { Play, PlayOnce, Stop, SetParameter };

    struct Record {
        Kind What = Kind::Play;
        uint64_t SourceId = 0;
        std::string Source;
        // The clip's path, or its name for a clip made in code.
        std::string Clip;
        // The output group's path ("Audio/MainMixer:Sfx"), or empty.
        std::string Output;
        float Volume = 1;
        bool Loop = false;
        float SpatialBlend = 0;
        std::string Parameter;
        float Value = 0;
    };

    void Play(const AudioVoice& voice) override;
    void Stop(uint64_t sourceId, const std::string& sourceName) override;
    void SetMixerParameter(const AudioMixer& mixer, const std::string& name, float decibels) override;
    void Update(double unscaledDelta, Vector3 listenerPosition, Quaternion listenerRotation) override;

    const std::vector<Record>& Records() const { return _records; }
    size_t Count(Kind kind) const;
    void Clear() { _records.clear(); }

    Vector3 ListenerPosition() const { return _listenerPosition; }
    Quaternion ListenerRotation() const { return _listenerRotation; }

private:
    std::vector<Record> _records;
    Vector3 _listenerPosition;
    Quaternion _listenerRotation = Quaternion::Identity();
};

}  // namespace engine
