/*
 * Makes, prints, parses and hashes 128-bit ids. NewGuid draws from one generator shared by the
 * process and guarded by its mutex, seeding it from the device on first use unless SeedForTests
 * came first. ToString and Parse mirror each other and touch no shared state.
 */
#include "Engine/Core/Guid.h"

#include <mutex>
#include <random>

#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937_64 engine;
    bool seeded = false;
};

// A function-local static is built on first call, so ids can be made even while other files'
// statics are still being initialised.
Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

// Fills the whole engine state from the device, not one 64-bit word: ids double as keys.
void SeedFromDevice(std::mt19937_64& engine) {
    std::random_device device;
    std::array<uint32_t, 16> words{};
    for (auto& word : words) {
        word = device();
    }
    std::seed_seq sequence(words.begin(), words.end());
    engine.seed(sequence);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsHyphenAt(size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

constexpr size_t TextLength = 36;

[[maybe_unused]] const bool Registered =
    StaticReset::Register("Guid", [] { Guid::Reset(); }, ResetPhase::Foundation);

}  // namespace

Guid Guid::NewGuid() {
    Bytes bytes{};
    {
        auto& g = TheGenerator();
        std::lock_guard lock(g.mutex);
        if (!g.seeded) {
            SeedFromDevice(g.engine);
            g.seeded = true;
        }
        // Two 64-bit draws fill the 16 bytes, lowest byte first by shifting, so a given seed
        // yields the same ids whatever the machine's byte order.
        for (size_t i = 0; i < bytes.size(); i += 8) {
            uint64_t word = g.engine();
            for (size_t j = 0; j < 8; ++j) {
                bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
            }
        }
    }
    // Only the top bits are replaced: a byte 6 of 0xAB becomes 0x4B, and a byte 8 of 0xFF becomes
    // 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

void Guid::SeedForTests(uint64_t seed) {
    auto& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    g.engine.seed(seed);
    // Marking the engine seeded keeps the next NewGuid from replacing this seed with device
    // entropy.
    g.seeded = true;
}

// Only clears the flag; the device is read when the next NewGuid finds it unset.
void Guid::Reset() {
    auto& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    g.seeded = false;
}

std::string Guid::ToString() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(TextLength);
    for (size_t i = 0; i < _bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(Digits[_bytes[i] >> 4]);
        text.push_back(Digits[_bytes[i] & 0x0F]);
    }
    return text;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != TextLength) {
        return std::nullopt;
    }
    Bytes bytes{};
    size_t nibble = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenAt(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        int value = HexValue(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        // The first digit of a pair goes to the high half: '4' then 'b' gives 0x40, then 0x4B.
        // Hyphens don't advance nibble, so the 32 remaining characters fill exactly 16 bytes.
        bytes[nibble / 2] = static_cast<uint8_t>(bytes[nibble / 2] | (value << ((nibble % 2 == 0) ? 4 : 0)));
        ++nibble;
    }
    return Guid(bytes);
}

}  // namespace engine

size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
    // FNV-1a over the bytes: cheap, and the random bytes already spread well.
    uint64_t hash = 14695981039346656037ULL;
    for (uint8_t byte : guid.GetBytes()) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return static_cast<size_t>(hash);
}
