#include "Source/Serialization/Base64.h"

#include <array>
#include <cstdint>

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
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t block = (static_cast<uint8_t>(bytes[i]) << 16) |
                               (static_cast<uint8_t>(bytes[i + 1]) << 8) | static_cast<uint8_t>(bytes[i + 2]);
        out.push_back(Alphabet[(block >> 18) & 0x3F]);
        out.push_back(Alphabet[(block >> 12) & 0x3F]);
        out.push_back(Alphabet[(block >> 6) & 0x3F]);
        out.push_back(Alphabet[block & 0x3F]);
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        const uint32_t block = static_cast<uint8_t>(bytes[i]) << 16;
        out.push_back(Alphabet[(block >> 18) & 0x3F]);
        out.push_back(Alphabet[(block >> 12) & 0x3F]);
        out.append("==");
    } else if (rest == 2) {
        const uint32_t block =
            (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8);
        out.push_back(Alphabet[(block >> 18) & 0x3F]);
        out.push_back(Alphabet[(block >> 12) & 0x3F]);
        out.push_back(Alphabet[(block >> 6) & 0x3F]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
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

}  // namespace game
