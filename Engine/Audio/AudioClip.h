#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Ref.h"

namespace engine {

// A sound, loaded by resource path from a WAVE file ("Audio/Clips/victory" is
// Resources/Audio/Clips/victory.wav). Headless, only its facts are kept (length, rate, channels); a real
// backend reads the samples from the same file. Loaded clips are shared and kept until Reset.
class AudioClip : public Object {
public:
    // A clip made in code (tests, generated sounds); it has no path.
    static std::unique_ptr<AudioClip> Create(std::string name, double length, int sampleRate = 22050,
                                             int channels = 1);

    // The clip at the path; none when the file is missing (quietly) or is not a WAVE file it can read
    // (logged). A refused path throws ResourceError.
    static Ref<AudioClip> LoadAsset(std::string_view path);
    static void Reset();

    std::string GetName() const override { return _name; }
    // The resource path it was loaded from; empty for a clip made in code.
    const std::string& Path() const { return _path; }
    // Seconds.
    double Length() const { return _length; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }

private:
    std::string _name;
    std::string _path;
    double _length = 0;
    int _sampleRate = 0;
    int _channels = 0;
};

}  // namespace engine
