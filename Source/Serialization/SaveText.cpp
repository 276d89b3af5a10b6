#include "Source/Serialization/SaveText.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace game::savetext {

namespace {

// Bytes that need a look: controls, the quote and the backslash are escaped; the lead byte of a multi-byte
// character is checked before the character joins the run copied as it stands.
constexpr std::array<bool, 256> MakeSpecial() {
    std::array<bool, 256> special{};
    for (int c = 0; c < 256; ++c) {
        special[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    }
    return special;
}

constexpr std::array<bool, 256> Special = MakeSpecial();

// The length of the well-formed UTF-8 character at text[i], or 0 when the bytes there are not one
// (overlong forms, surrogates, code points past U+10FFFF, cut sequences).
size_t CharacterLength(std::string_view text, size_t i) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const size_t rest = text.size() - i;
    auto at = [&](size_t k) { return static_cast<uint8_t>(text[i + k]); };
    auto continuation = [](uint8_t b) { return (b & 0xC0) == 0x80; };
    if (lead >= 0xC2 && lead <= 0xDF) {
        return rest >= 2 && continuation(at(1)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (rest < 3 || !continuation(at(1)) || !continuation(at(2))) {
            return 0;
        }
        if ((lead == 0xE0 && at(1) < 0xA0) || (lead == 0xED && at(1) > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (rest < 4 || !continuation(at(1)) || !continuation(at(2)) || !continuation(at(3))) {
            return 0;
        }
        if ((lead == 0xF0 && at(1) < 0x90) || (lead == 0xF4 && at(1) > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

constexpr char Hex[] = "0123456789abcdef";

}  // namespace

void AppendString(std::string& out, std::string_view text) {
    const size_t start = out.size();
    out.push_back('"');
    size_t run = 0;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (!Special[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const size_t length = CharacterLength(text, i);
            if (length == 0) {
                // Malformed UTF-8: the library's own replacement rules decide the bytes.
                out.resize(start);
                out += nlohmann::json(std::string(text))
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                return;
            }
            // Copied as it stands, with the run.
            i += length;
            continue;
        }
        out.append(text.data() + run, i - run);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\r':
                out.append("\\r");
                break;
            default: {
                const char escape[] = {'\\', 'u', '0', '0', Hex[c >> 4], Hex[c & 0xF]};
                out.append(escape, sizeof escape);
                break;
            }
        }
        ++i;
        run = i;
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

void AppendDouble(std::string& out, double value) {
    char buffer[64];
    char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

}  // namespace game::savetext
