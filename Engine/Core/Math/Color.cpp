/*
 * Converts between float colours, byte colours and hex text. FromHex gathers four bytes and widens
 * them through Color32, and both text writers narrow through ToColor32 first, so hex text carries
 * byte precision only.
 */
#include "Engine/Core/Math/Color.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    // NaN would pass through the clamp untouched.
    if (std::isnan(channel))
        return 0;
    // Rounds instead of truncating: 0.5 becomes 127.5 and then 128, so Gray() prints as 808080.
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 255 because a six-digit string fills only the first three entries and must
    // come out opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]);
        int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // The pair "8F" gives 8 * 16 + 15 = 143.
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
}

std::string Color::ToHex() const {
    Color32 c = ToColor32();
    return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string Color::ToHexRGBA() const {
    Color32 c = ToColor32();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

Color32 Color::ToColor32() const {
    return Color32::FromColor(*this);
}

Color Color::FromColor32(Color32 c) {
    return c.ToColor();
}

Color32 Color32::FromColor(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace engine
