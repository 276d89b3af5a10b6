#include "Source/Serialization/Base64.h"

#include <array>
#include <cstdint>

#include "Source/Serialization/TextUnits.h"

namespace game {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) {
        entry = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    }
    return table;
}

constexpr std::array<int8_t, 256> DecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    Writer writer(out);
    for (char byte : bytes) {
        writer.Push(static_cast<uint8_t>(byte));
    }
    writer.Finish();
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    while (!text.empty() && TextUnits::IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && TextUnits::IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int fill = 0;
        uint32_t block = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Fill only closes the last block, in its last one or two places.
                if (!last || k < 2) {
                    return std::nullopt;
                }
                ++fill;
                block <<= 6;
                continue;
            }
            if (fill > 0) {
                return std::nullopt;
            }
            const int8_t value = DecodeTable[static_cast<uint8_t>(c)];
            if (value < 0) {
                return std::nullopt;
            }
            block = (block << 6) | static_cast<uint32_t>(value);
        }
        out.push_back(static_cast<char>((block >> 16) & 0xFF));
        if (fill < 2) {
            out.push_back(static_cast<char>((block >> 8) & 0xFF));
        }
        if (fill < 1) {
            out.push_back(static_cast<char>(block & 0xFF));
        }
    }
    return out;
}

void Base64::Writer::EmitBlock() {
    if (_used + 4 > ChunkSize) {
        _out.append(_chunk, _used);
        _used = 0;
    }
    const uint32_t block = _block;
    _chunk[_used] = Alphabet[(block >> 18) & 0x3F];
    _chunk[_used + 1] = Alphabet[(block >> 12) & 0x3F];
    _chunk[_used + 2] = Alphabet[(block >> 6) & 0x3F];
    _chunk[_used + 3] = Alphabet[block & 0x3F];
    _used += 4;
    _block = 0;
    _count = 0;
}

void Base64::Writer::Finish() {
    const int count = _count;
    if (count > 0) {
        _block <<= 8 * (3 - count);
        EmitBlock();
        // One byte fills two characters, two bytes three; the rest of the block is fill.
        _chunk[_used - 1] = '=';
        if (count == 1) {
            _chunk[_used - 2] = '=';
        }
    }
    _out.append(_chunk, _used);
    _used = 0;
}

}  // namespace game
