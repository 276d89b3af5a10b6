/*
 * Pins down the exact strings that StringUtils builds: colour tags, grouped numbers, bonus
 * percentages and plain digits, and what counts as a numbered placeholder. Grouped numbers come in
 * two styles, one with commas and a decimal point, the other with no-break spaces and a decimal
 * comma. Halves, truncated fractions and the smallest integers have cases of their own, because a
 * change in the arithmetic would show there first.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Color.h"
#include "Source/Utils/CultureInfo.h"
#include "Source/Utils/FontUtils.h"
#include "Source/Utils/StringUtils.h"
#include "Tests/Support/EngineTest.h"

using game::StringUtils;

namespace {

// U+00A0, the group separator of "ru-RU".
const std::string Nbsp = "\u00A0";

class StringUtilsTest : public zktest::StaticsTest {};

TEST_F(StringUtilsTest, ColourTagsWrapTheMessage) {
    const engine::Color orange{1, 0.5f, 0, 0.25f};
    EXPECT_EQ(StringUtils::AddColorTag("Hi", "#FF0000"), "<color=#FF0000>Hi</color>");
    // Each # in the given string is dropped before a single one is put in front. The four digits
    // left are passed on as they are.
    EXPECT_EQ(StringUtils::AddColorTag("Hi", "##FF#00"), "<color=#FF00>Hi</color>");
    EXPECT_EQ(StringUtils::AddColorTag(orange, "tag"), "<color=#FF7F00>tag</color>");
    EXPECT_EQ(StringUtils::AddColorTag("msg", orange), "<color=#FF7F00>msg</color>");
    EXPECT_EQ(StringUtils::AddColorTag(42, engine::Color::Blue()), "<color=#0000FF>42</color>");
    EXPECT_EQ(StringUtils::AddColorTag(7, "00FF00"), "<color=#00FF00>7</color>");
    EXPECT_EQ(game::FontUtils::AddNotEnoughColorTag("12"), "<color=#FF6969>12</color>");
}

TEST_F(StringUtilsTest, ColourHexTruncatesEachChannelAndLeavesAlphaOut) {
    struct Case {
        engine::Color Color;
        const char* Expected;
    };
    // A channel is multiplied by 255 and cut, not rounded: 0.5 gives 127 (7F), 0.999 gives 254
    // (FE) and 0.004 gives 1 (01). A channel of 2 gives 510, three digits (1FE), and -0.1 gives
    // -25, whose 32-bit pattern takes eight (FFFFFFE7).
    const Case cases[] = {
        {{0, 0, 0, 0}, "000000"},
        {{1, 1, 1, 1}, "FFFFFF"},
        {{0.5f, 0.999f, 0.004f, 1}, "7FFE01"},
        // Every byte comes back from its own fraction.
        {*engine::Color::FromHex("FF6969"), "FF6969"},
        {*engine::Color::FromHex("0A1B2C"), "0A1B2C"},
        // Beyond 0 to 1 the digits are what an int's hex gives.
        {{2, 0, 0, 1}, "1FE0000"},
        {{-0.1f, 0, 0, 1}, "FFFFFFE70000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(StringUtils::GetColorHexString(c.Color), c.Expected);
    }
    // Dividing by 255 and multiplying again in floating point must not end just below the byte, or
    // the cut would lose one. All 256 values are tried, and the first two digits are the red
    // channel.
    for (int byte = 0; byte < 256; ++byte) {
        float channel = static_cast<float>(byte) / 255.0f;
        EXPECT_EQ(StringUtils::GetColorHexString({channel, channel, channel, 1}).substr(0, 2),
                  fmt::format("{:02X}", byte));
    }
}

TEST_F(StringUtilsTest, NumbersWithCommasTakeTheirDecimalsWhateverTheCulture) {
    // This culture groups by no-break spaces, so commas in the results show that the current
    // culture has no say. ASSERT stops the test if the culture cannot be set, since the rest would
    // then prove nothing.
    ASSERT_TRUE(game::CultureInfo::SetCurrent("ru-RU"));
    EXPECT_EQ(StringUtils::GetNumberWithCommas(1234567, 0), "1,234,567");
    EXPECT_EQ(StringUtils::GetNumberWithCommas(1234567, 2), "1,234,567.00");
    EXPECT_EQ(StringUtils::GetNumberWithCommas(-1234, 1), "-1,234.0");
    EXPECT_EQ(StringUtils::GetNumberWithCommas(999, 0), "999");
    // The magnitude 2147483648 does not fit in an int32, so the sign cannot be split off by
    // negating in that type.
    EXPECT_EQ(StringUtils::GetNumberWithCommas(INT32_MIN, 0), "-2,147,483,648");
}

TEST_F(StringUtilsTest, DecimalsOutOfRangeAreLoggedAndClamped) {
    engine::LogCapture logs;
    // Here -1 is raised to 0 and, below, 1000 is lowered to 99; each call logs one warning, which
    // makes the 2 counted at the end.
    EXPECT_EQ(StringUtils::GetNumberWithCommas(5, -1), "5");
    EXPECT_EQ(StringUtils::GetNumberWithSpaces(5, 1000), "5," + std::string(99, '0'));
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(StringUtilsTest, NumbersWithSpacesGroupByNoBreakSpaces) {
    EXPECT_EQ(StringUtils::GetNumberWithSpaces(1234567, 0), "1" + Nbsp + "234" + Nbsp + "567");
    EXPECT_EQ(StringUtils::GetNumberWithSpaces(-1234, 0), "-1" + Nbsp + "234");
    EXPECT_EQ(StringUtils::GetNumberWithSpaces(999, 0), "999");
    // Halves go away from zero: 1234.5 becomes 1235, 2.5 becomes 3 and not the even 2, and -2.5
    // becomes -3.
    EXPECT_EQ(StringUtils::GetNumberWithSpaces(1234.5, 0), "1" + Nbsp + "235");
    EXPECT_EQ(StringUtils::GetNumberWithSpaces(2.5, 0), "3");
    EXPECT_EQ(StringUtils::GetNumberWithSpaces(-2.5, 0), "-3");
    EXPECT_EQ(StringUtils::GetNumberWithSpaces(1234.56, 1), "1" + Nbsp + "234,6");
    // Through a double: beyond 2^53 the value is the nearest double.
    EXPECT_EQ(StringUtils::GetStandardNumberWithSpaces(9007199254740993),
              "9" + Nbsp + "007" + Nbsp + "199" + Nbsp + "254" + Nbsp + "740" + Nbsp + "992");
}

TEST_F(StringUtilsTest, IncomeBonusIsAPercentage) {
    EXPECT_EQ(StringUtils::GetIncomeBonusText(0.15f), "+15%");
    // 0.125 * 100 is 12.5, and the half again goes up. Large bonuses are grouped like other
    // numbers, as 12345 is below.
    EXPECT_EQ(StringUtils::GetIncomeBonusText(0.125f), "+13%");
    EXPECT_EQ(StringUtils::GetIncomeBonusText(0), "+0%");
    EXPECT_EQ(StringUtils::GetIncomeBonusText(123.45f), "+12" + Nbsp + "345%");
}

TEST_F(StringUtilsTest, NumberWithLettersIsPlainDigits) {
    EXPECT_EQ(StringUtils::GetNumberWithLetters(1234567), "1234567");
    EXPECT_EQ(StringUtils::GetNumberWithLetters(-42), "-42");
    EXPECT_EQ(StringUtils::GetNumberWithLetters(INT64_MIN), "-9223372036854775808");
}

TEST_F(StringUtilsTest, HasPatternFindsANumberedPlaceholder) {
    struct Case {
        const char* Text;
        bool Expected;
    };
    // A match is an opening brace, one or more digits and a closing brace, with nothing else
    // between. The search goes on past {x} to find {1}, and doubled braces are no escape, so {{0}}
    // counts, while a placeholder with a format, {0:N0}, does not.
    const Case cases[] = {
        {"{0}", true}, {"Day {12} of", true}, {"{x}{1}", true}, {"{{0}}", true},
        {"", false},   {"{}", false},         {"{a}", false},   {"{0", false},
        {"0}", false}, {"{ 0}", false},       {"{-1}", false},  {"{0:N0}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(StringUtils::HasPattern(c.Text), c.Expected);
    }
}

}  // namespace
