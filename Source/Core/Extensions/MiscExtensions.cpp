#include "Source/Core/Extensions/MiscExtensions.h"

namespace game {

namespace {

// The length in bytes of the UTF-8 sequence that starts with this byte, and the 16-bit units of its
// character; a byte that starts no valid sequence counts as one unit on its own.
struct Utf8Step {
    size_t Bytes;
    int Units;
};

Utf8Step StepAt(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || i + length > s.size()) {
        return {1, 1};
    }
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            return {1, 1};
        }
    }
    return {length, length == 4 ? 2 : 1};
}

}  // namespace

engine::Color MiscExtensions::SetAlpha(engine::Color color, float a) {
    return color.WithAlpha(a);
}

std::string MiscExtensions::GetColorTagString(engine::Color color) {
    return "#" + color.ToHex();
}

std::string MiscExtensions::SetColorTag(std::string_view s, std::string_view color) {
    if (s.empty()) {
        return std::string(s);
    }
    std::string out;
    out.reserve(s.size() + color.size() + 16);
    out.append("<color=").append(color).append(">").append(s).append("</color>");
    return out;
}

std::string MiscExtensions::Truncate(std::string_view s, int maxLength) {
    if (maxLength < 0) {
        return {};
    }
    size_t i = 0;
    int units = 0;
    while (i < s.size()) {
        Utf8Step step = StepAt(s, i);
        if (units + step.Units > maxLength) {
            return std::string(s.substr(0, i));
        }
        units += step.Units;
        i += step.Bytes;
    }
    return std::string(s);
}

}  // namespace game
