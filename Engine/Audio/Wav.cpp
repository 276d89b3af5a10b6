/*
 * Locates and describes the samples in a RIFF/WAVE byte string, and builds small tone files in the
 * same layout. ParseWav walks the chunks from byte 12, fills a WavInfo at the format chunk and
 * returns it at the first data chunk; the samples are neither copied nor converted. DataOffset
 * counts from the start of the bytes given, so playing the sound still needs those bytes. Length
 * relies on SampleFrames, which derives its count from the data size and the format. Numbers are
 * read and written byte by byte, lowest first, so the host's byte order does not matter.
 */
#include "Engine/Audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The caller must make sure that four bytes are there. Each char goes through uint8_t first, or a
// byte of 0x80 and up could turn negative and spill ones into the higher bits. Bytes 44 AC 00 00
// (hex) give 44100.
uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

std::nullopt_t Fail(std::string* error, const char* why) {
    if (error) {
        *error = why;
    }
    return std::nullopt;
}

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

}  // namespace

double WavInfo::Length() const {
    int64_t frames = SampleFrames();
    return SampleRate > 0 ? static_cast<double>(frames) / SampleRate : 0.0;
}

// A frame is one sample for every channel. The division drops an incomplete last frame: 16-bit
// stereo has 4 bytes a frame, so 1003 bytes give 250 frames. An unfilled WavInfo gives 0.
int64_t WavInfo::SampleFrames() const {
    int64_t frameBytes = static_cast<int64_t>(Channels) * (BitsPerSample / 8);
    return frameBytes > 0 ? static_cast<int64_t>(DataBytes) / frameBytes : 0;
}

std::optional<WavInfo> ParseWav(std::string_view b, std::string* error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        return Fail(error, "not a RIFF/WAVE file");
    }
    WavInfo info;
    bool haveFormat = false;
    size_t at = 12;
    // Chunks: a four-letter id, a 32-bit size, the body padded to an even size.
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) {
                return Fail(error, "the format chunk is cut short");
            }
            uint16_t format = U16(b, body);
            info.Channels = U16(b, body + 2);
            info.SampleRate = static_cast<int>(U32(b, body + 4));
            info.BitsPerSample = U16(b, body + 14);
            // The extensible form keeps the real format code in the first two bytes of its
            // sub-format id, 24 bytes into the chunk. When the chunk is too short for that, the
            // code stays FormatExtensible and is refused below.
            if (format == FormatExtensible && size >= 40 && body + 26 <= b.size()) {
                format = U16(b, body + 24);
            }
            bool pcm = format == FormatPcm && (info.BitsPerSample == 8 || info.BitsPerSample == 16 ||
                                               info.BitsPerSample == 24 || info.BitsPerSample == 32);
            bool floats = format == FormatFloat && info.BitsPerSample == 32;
            if (!pcm && !floats) {
                return Fail(error, "only uncompressed PCM and 32-bit float samples are read");
            }
            info.Float = floats;
            if (info.Channels < 1 || info.Channels > 8 || info.SampleRate < 1000 || info.SampleRate > 384000) {
                return Fail(error, "the channel count or sample rate is out of range");
            }
            haveFormat = true;
        } else if (id == "data") {
            // The walk ends at the first data chunk, so a format chunk after it would never be
            // seen.
            if (!haveFormat) {
                return Fail(error, "the data comes before the format");
            }
            info.DataOffset = body;
            // A writer that never patched the size leaves it too large: the samples end with the file.
            info.DataBytes = std::min<size_t>(size, b.size() - body);
            return info;
        }
        // An odd size has one padding byte after it that the size leaves out: a body at 20 with
        // size 5 puts the next chunk at 26.
        size_t next = body + static_cast<size_t>(size) + (size & 1u);
        if (next <= at) {
            break;
        }
        at = next;
    }
    return Fail(error, haveFormat ? "there is no data chunk" : "there is no format chunk");
}

std::string EncodeToneWav(double seconds, double frequency, int sampleRate, double amplitude) {
    auto frames = static_cast<uint32_t>(std::max(0.0, std::round(seconds * sampleRate)));
    std::string out;
    out.reserve(44 + frames * 2);
    out += "RIFF";
    PutU32(out, 36 + frames * 2);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, FormatPcm);
    PutU16(out, 1);
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, frames * 2);
    double fade = 0.005 * sampleRate;
    for (uint32_t i = 0; i < frames; ++i) {
        // The smallest of the three wins: full level, the rise or the fall. At 22050 Hz fade is
        // 110.25 frames, so the first and the last sample both get about 0.009 of the amplitude. A
        // tone shorter than both fades never reaches full level.
        double envelope = std::min({1.0, (i + 1) / fade, (frames - i) / fade});
        double v = amplitude * envelope * std::sin(2 * std::numbers::pi * frequency * i / sampleRate);
        auto sample = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        PutU16(out, static_cast<uint16_t>(sample));
    }
    return out;
}

}  // namespace engine
