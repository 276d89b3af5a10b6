#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The facts of a RIFF/WAVE file that playing it needs: its format and where its samples are.
struct WavInfo {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    // 32-bit float samples; else whole numbers (8-bit unsigned, wider signed).
    bool Float = false;
    size_t DataOffset = 0;
    size_t DataBytes = 0;

    // Seconds of sound.
    double Length() const;
    int64_t SampleFrames() const;
};

// Reads the header of uncompressed PCM (8, 16, 24 or 32 bits) or 32-bit float WAVE data. nullopt, with the
// reason in `error`, when it is not such a file or is cut short.
std::optional<WavInfo> ParseWav(std::string_view bytes, std::string* error = nullptr);

// A mono 16-bit WAVE file of a sine tone, faded in and out over 5 ms so that it does not click.
std::string EncodeToneWav(double seconds, double frequency, int sampleRate = 22050, double amplitude = 0.3);

}  // namespace engine
