/*
 * Checks the number formatting, rounding and integer parsing of the culture type, and the setting
 * that holds the current culture. Formatting is tested on cultures taken directly or by name, so
 * those tests do not depend on the current one. The rounding cases pin the digits, and the
 * separator cases then pin what is put between them.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Source/Utils/CultureInfo.h"
#include "Tests/Support/EngineTest.h"

using game::CultureInfo;

namespace {

// Stored as UTF-8, this one separator takes two bytes, so byte lengths and character counts of the
// expected texts differ.
const std::string Nbsp = "\u00A0";

class CultureInfoTest : public zktest::StaticsTest {};

TEST_F(CultureInfoTest, RoundingTakesHalvesAwayFromZeroOnTheExactValue) {
    struct Case {
        double Value;
        int Decimals;
        const char* Expected;
    };
    // 0.49999999999999994 is the double just below one half; adding 0.5 and cutting off the
    // decimals would wrongly give 1. 999.9996 carries into a fourth whole digit, so grouping has
    // to come after rounding. A negative value that rounds to zero loses its sign, and 1e21 is too
    // large to pass through a 64-bit integer.
    const Case cases[] = {
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        // 1.005 is stored a little below itself.
        {1.005, 2, "1.00"},
        {0.49999999999999994, 0, "0"},
        {999.9996, 3, "1,000.000"},
        {9.999, 0, "10"},
        {-0.4, 0, "0"},
        {-0.0, 2, "0.00"},
        {0, 3, "0.000"},
        {1e21, 0, "1,000,000,000,000,000,000,000"},
        {1234567.891, 2, "1,234,567.89"},
        {123.0, 1, "123.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(CultureInfo::EnUs().FormatNumber(c.Value, c.Decimals), c.Expected);
    }
}

TEST_F(CultureInfoTest, EachCultureHasItsOwnSeparators) {
    struct Case {
        const char* Culture;
        std::string Expected;
    };
    const Case cases[] = {
        {"en-US", "-1,234,567.89"},
        {"ru-RU", "-1" + Nbsp + "234" + Nbsp + "567,89"},
        {"uk-UA", "-1" + Nbsp + "234" + Nbsp + "567,89"},
        {"de-DE", "-1.234.567,89"},
        {"fr-FR", "-1\u202F234\u202F567,89"},
        {"ja-JP", "-1,234,567.89"},
        {"", "-1,234,567.89"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Culture);
        const CultureInfo* culture = CultureInfo::Find(c.Culture);
        ASSERT_NE(culture, nullptr);
        EXPECT_EQ(culture->FormatNumber(-1234567.891, 2), c.Expected);
    }
    // FormatFixed uses the culture's decimal sign but no group separators, unlike FormatNumber
    // above.
    EXPECT_EQ(CultureInfo::RuRu().FormatFixed(-1234567.891, 1), "-1234567,9");
    EXPECT_EQ(CultureInfo::EnUs().FormatFixed(2.5, 0), "3");
}

TEST_F(CultureInfoTest, TheCurrentCultureIsASettingThatStartsAsEnUs) {
    EXPECT_EQ(CultureInfo::Current().Name, "en-US");
    EXPECT_TRUE(CultureInfo::SetCurrent("ru-RU"));
    EXPECT_EQ(CultureInfo::Current().Name, "ru-RU");
    EXPECT_EQ(CultureInfo::Current().TwoLetterLanguageName, "ru");
    engine::LogCapture logs;
    // Names are exact.
    EXPECT_FALSE(CultureInfo::SetCurrent("en-us"));
    EXPECT_FALSE(CultureInfo::SetCurrent("xx-XX"));
    // A refused name leaves the earlier culture in place.
    EXPECT_EQ(CultureInfo::Current().Name, "ru-RU");
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2u);
    CultureInfo::Reset();
    EXPECT_EQ(CultureInfo::Current().Name, "en-US");
}

TEST_F(CultureInfoTest, SpecialValuesAndBadDecimals) {
    EXPECT_EQ(CultureInfo::EnUs().FormatNumber(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(CultureInfo::EnUs().FormatNumber(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
    EXPECT_EQ(CultureInfo::EnUs().FormatFixed(std::numeric_limits<double>::infinity(), 0), "Infinity");
    EXPECT_THROW(CultureInfo::Round(1, -1), std::out_of_range);
    EXPECT_THROW(CultureInfo::Round(1, CultureInfo::MaxDecimals + 1), std::out_of_range);
    // Round has no digits to return for NaN and throws, whereas the format methods above write it
    // as a word.
    EXPECT_THROW(CultureInfo::Round(std::nan(""), 0), std::domain_error);
    // MaxDecimals itself is still accepted, and the fraction is padded with zeros to the full
    // count: a 5 and 98 zeros make 99 digits.
    EXPECT_EQ(CultureInfo::Round(1.5, CultureInfo::MaxDecimals).Fraction, "5" + std::string(98, '0'));
}

TEST_F(CultureInfoTest, IntegersWriteAndParseExactly) {
    // The minimum has no positive counterpart in int64_t, so its digits cannot be had by simply
    // negating it.
    EXPECT_EQ(CultureInfo::EnUs().FormatInteger(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(CultureInfo::EnUs().FormatInteger(0), "0");
    struct Case {
        const char* Text;
        std::optional<int64_t> Expected;
    };
    // Outer spaces, one sign and leading zeros are accepted. A value one past the maximum gives no
    // result instead of wrapping, and group separators are refused, so grouped output of
    // FormatNumber cannot be read back here. U+0661 is an Arabic-Indic digit: only ASCII digits
    // count.
    const Case cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"+7", 7},
        {"-0", 0},
        {"-12345", -12345},
        {"007", 7},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"1,000", std::nullopt},
        {"--1", std::nullopt},
        {"1 2", std::nullopt},
        {"\u0661", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(CultureInfo::EnUs().ParseInteger(c.Text), c.Expected);
    }
}

}  // namespace
