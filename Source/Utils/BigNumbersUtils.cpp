/*
 * Writes a number as plain "en-US" digits, picks a scale and suffix by the length of that text,
 * and formats the scaled number in the current culture. The overloads differ in how they make the
 * digits; GetConvertedNumberString does the shortening and calls itself at most once, when
 * rounding lifts a number into the next row.
 */
#include "Source/Utils/BigNumbersUtils.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Utils/CultureInfo.h"

namespace game {

namespace {

constexpr int ShortenFrom = 5;
constexpr int KeptCharacters = 6;
constexpr int LongestRow = 25;

// Characters, not bytes: a UTF-8 continuation byte does not start one.
size_t CharacterCount(std::string_view text) {
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Cuts where the next character starts, so the last kept one keeps its continuation
            // bytes.
            if (seen == count) {
                return text.substr(0, i);
            }
            ++seen;
        }
    }
    return text;
}

}  // namespace

// From length 7 on the denominators fit the six kept characters, not the whole number: 12345678
// keeps 123456, and 123456 / 10000 gives 12.3M.
const std::map<int, BigNumbersUtils::ConversionData>& BigNumbersUtils::ConversionDatas() {
    // From 7 characters on, three rows per suffix: 1.23, 12.3 and 123 of it.
    static const std::map<int, ConversionData> rows = {
        {1, {1, "N0", ""}},         {2, {1, "N0", ""}},        {3, {1, "N0", ""}},
        {4, {1, "N0", ""}},         {5, {1000, "N1", "K"}},    {6, {1000, "N0", "K"}},
        {7, {100000, "N2", "M"}},   {8, {10000, "N1", "M"}},   {9, {1000, "N0", "M"}},
        {10, {100000, "N2", "B"}},  {11, {10000, "N1", "B"}},  {12, {1000, "N0", "B"}},
        {13, {100000, "N2", "Q"}},  {14, {10000, "N1", "Q"}},  {15, {1000, "N0", "Q"}},
        {16, {100000, "N2", "A"}},  {17, {10000, "N1", "A"}},  {18, {1000, "N0", "A"}},
        {19, {100000, "N2", "aa"}}, {20, {10000, "N1", "aa"}}, {21, {1000, "N0", "aa"}},
        {22, {100000, "N2", "bb"}}, {23, {10000, "N1", "bb"}}, {24, {1000, "N0", "bb"}},
        {25, {100000, "N2", "cc"}},
    };
    return rows;
}

std::string BigNumbersUtils::GetNumberWithLiteralAppendix(int64_t value) {
    return GetConvertedNumberString(CultureInfo::EnUs().FormatInteger(value));
}

std::string BigNumbersUtils::GetNumberWithLiteralAppendix(int32_t value) {
    return GetConvertedNumberString(CultureInfo::EnUs().FormatInteger(value));
}

std::string BigNumbersUtils::GetNumberWithLiteralAppendix(float value) {
    // Rounded before the length is taken: 9999.5 becomes "10000", five characters, and reads
    // 10.0K.
    return GetConvertedNumberString(CultureInfo::EnUs().FormatFixed(value, 0));
}

std::string BigNumbersUtils::GetConvertedNumberString(std::string_view numberString) {
    size_t length = CharacterCount(numberString);
    if (length < ShortenFrom) {
        return std::string(numberString);
    }
    // A float can have 39 digits, for which at() would throw without the clamp.
    const ConversionData& row = ConversionDatas().at(static_cast<int>(std::min<size_t>(length, LongestRow)));
    std::string_view kept = FirstCharacters(numberString, KeptCharacters);
    std::optional<int64_t> parsed = CultureInfo::EnUs().ParseInteger(kept);
    // An infinite float ends here: "Infinity" is long enough to shorten but does not parse.
    if (!parsed) {
        engine::Log::Warning(fmt::format("Can't shorten '{}': it is not a whole number", numberString));
        return std::string(numberString);
    }
    // Six characters stay below 2^24, so the cast to float is exact.
    float quotient = static_cast<float>(*parsed) / row.Denominator;
    int decimals = row.Format.size() > 1 ? row.Format[1] - '0' : 0;
    CultureInfo::RoundedDigits rounded = CultureInfo::Round(quotient, decimals);

    // A quotient that rounds to a thousand of its suffix ("1,000K") is written by the next row ("1.00M"),
    // as the number one digit longer; there is none past the longest. Any other rounding stays in its row:
    // 9999999 gives "10.00M", 99999 gives "100.0K".
    if (rounded.Integer.size() > 3 && length < LongestRow) {
        // 999999 gives 999.999, which rounds to 1000, so "1000000" is shortened instead and its
        // quotient of 1 ends the recursion. No minus is lost: it would take one of the six
        // characters, and five digits give at most 99.999 here, which rounds to 100.
        return GetConvertedNumberString("1" + std::string(length, '0'));
    }
    return CultureInfo::Current().FormatNumber(rounded) + row.Appendix;
}

}  // namespace game
