/*
 * Builds display text: colour tags, formatted numbers and a test for numbered placeholders.
 * Colours pass through TruncatedChannel and HexDigits, one channel at a time. Numbers go to a
 * CultureInfo, with the requested decimals first brought into range by CheckedDecimals.
 */
#include "Source/Utils/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Source/Utils/CultureInfo.h"

namespace game {

namespace {

// Truncated toward zero; NaN reads 0 and the ends of the int range hold what lies beyond them. The product
// stays in float, so that a channel made from a byte gives that byte back.
int32_t TruncatedChannel(float channel) {
    double scaled = channel * 255.0f;
    // NaN has to leave before the clamp, which would let it through to an undefined cast.
    if (std::isnan(scaled)) {
        return 0;
    }
    // The clamp works in double because float cannot hold the largest int32_t exactly.
    scaled = std::clamp(scaled, static_cast<double>(std::numeric_limits<int32_t>::min()),
                        static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(scaled);
}

// Two digits are a minimum, not a limit: 0.5 gives 127 and 7F, but a channel of 2 gives 510 and
// 1FE.
std::string HexDigits(int32_t value) {
    // A negative channel writes its 32-bit two's complement, as a hex format of an int does.
    return fmt::format("{:02X}", static_cast<uint32_t>(value));
}

int CheckedDecimals(int numberDecimalDigits) {
    if (numberDecimalDigits < 0 || numberDecimalDigits > CultureInfo::MaxDecimals) {
        int clamped = std::clamp(numberDecimalDigits, 0, CultureInfo::MaxDecimals);
        engine::Log::Warning(fmt::format("Number decimal digits must be from 0 to {}, not {}; {} is used",
                                         CultureInfo::MaxDecimals, numberDecimalDigits, clamped));
        return clamped;
    }
    return numberDecimalDigits;
}

}  // namespace

// Drops every '#' from the colour, so "#FF0000" and "FF0000" give the same tag.
std::string StringUtils::AddColorTag(std::string_view message, std::string_view color) {
    std::string hex;
    for (char c : color) {
        if (c != '#') {
            hex += c;
        }
    }
    return fmt::format("<color=#{0}>{1}</color>", hex, message);
}

// Takes the colour first; the string called tag is the text placed between the opening and closing
// tags.
std::string StringUtils::AddColorTag(const engine::Color& color, std::string_view tag) {
    return "<color=#" + GetColorHexString(color) + ">" + std::string(tag) + "</color>";
}

std::string StringUtils::AddColorTag(std::string_view message, const engine::Color& color) {
    return "<color=#" + GetColorHexString(color) + ">" + std::string(message) + "</color>";
}

// Alpha is left out, so channels from 0 to 1 give six digits.
std::string StringUtils::GetColorHexString(const engine::Color& color) {
    return HexDigits(TruncatedChannel(color.r)) + HexDigits(TruncatedChannel(color.g)) +
           HexDigits(TruncatedChannel(color.b));
}

std::string StringUtils::GetNumberWithCommas(int32_t value, int numberDecimalDigits) {
    // Fixed conventions, whatever the device's culture.
    return CultureInfo::Invariant().FormatNumber(value, CheckedDecimals(numberDecimalDigits));
}

std::string StringUtils::GetNumberWithSpaces(int32_t value, int numberDecimalDigits) {
    return GetNumberWithSpaces(static_cast<double>(value), numberDecimalDigits);
}

std::string StringUtils::GetNumberWithSpaces(double value, int numberDecimalDigits) {
    return CultureInfo::RuRu().FormatNumber(value, CheckedDecimals(numberDecimalDigits));
}

// Goes through double, which holds every whole number exactly up to 2^53.
std::string StringUtils::GetStandardNumberWithSpaces(int64_t value) {
    return GetNumberWithSpaces(static_cast<double>(value), 0);
}

// Follows the current culture, where the other number methods here name a fixed one.
std::string StringUtils::GetNumberWithLetters(int64_t value) {
    return CultureInfo::Current().FormatInteger(value);
}

// Looks for '{', at least one digit and '}' directly after: "{0}" matches, "{}" and "{0:N}" do
// not. After a miss the search resumes one character on, so "{{0}" still matches at its second
// brace.
bool StringUtils::HasPattern(std::string_view text) {
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        size_t i = open + 1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        if (i > open + 1 && i < text.size() && text[i] == '}') {
            return true;
        }
    }
    return false;
}

// The bonus is a fraction: 0.25 becomes 25 and reads "+25%".
std::string StringUtils::GetIncomeBonusText(float bonus) {
    float percent = bonus * 100;
    return "+" + GetNumberWithSpaces(static_cast<double>(percent), 0) + "%";
}

}  // namespace game
