/*
 * Checks how numbers are shortened to a few digits and a letter suffix. A table keyed by the
 * length of the number's text supplies a denominator, a number format and a suffix, and the first
 * test pins that table while the later ones pin the texts that come out of it. Integers, floats
 * and ready-made digit strings are expected to follow the same rows. The decimal sign comes from
 * the current culture, which is shared state, so most expectations here hold only while that
 * culture writes a point.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Source/Utils/BigNumbersUtils.h"
#include "Source/Utils/CultureInfo.h"
#include "Tests/Support/EngineTest.h"

using game::BigNumbersUtils;
using game::CultureInfo;

namespace {

class BigNumbersUtilsTest : public zktest::StaticsTest {};

TEST_F(BigNumbersUtilsTest, TheRowsAreTheTwentyFiveOfTheTable) {
    struct Row {
        int Length;
        float Denominator;
        const char* Format;
        const char* Appendix;
    };
    const Row expected[] = {
        {1, 1, "N0", ""},         {2, 1, "N0", ""},         {3, 1, "N0", ""},         {4, 1, "N0", ""},
        {5, 1000, "N1", "K"},     {6, 1000, "N0", "K"},     {7, 100000, "N2", "M"},   {8, 10000, "N1", "M"},
        {9, 1000, "N0", "M"},     {10, 100000, "N2", "B"},  {11, 10000, "N1", "B"},   {12, 1000, "N0", "B"},
        {13, 100000, "N2", "Q"},  {14, 10000, "N1", "Q"},   {15, 1000, "N0", "Q"},    {16, 100000, "N2", "A"},
        {17, 10000, "N1", "A"},   {18, 1000, "N0", "A"},    {19, 100000, "N2", "aa"}, {20, 10000, "N1", "aa"},
        {21, 1000, "N0", "aa"},   {22, 100000, "N2", "bb"}, {23, 10000, "N1", "bb"},  {24, 1000, "N0", "bb"},
        {25, 100000, "N2", "cc"},
    };
    // Finding 25 different lengths in a table of exactly 25 rows also proves that there is no
    // extra row.
    const auto& rows = BigNumbersUtils::ConversionDatas();
    ASSERT_EQ(rows.size(), 25u);
    for (const Row& row : expected) {
        SCOPED_TRACE(row.Length);
        // Stops the test on a missing length, as at() below would throw instead of naming the row.
        ASSERT_TRUE(rows.contains(row.Length));
        const auto& data = rows.at(row.Length);
        EXPECT_EQ(data.Denominator, row.Denominator);
        EXPECT_EQ(data.Format, row.Format);
        EXPECT_EQ(data.Appendix, row.Appendix);
    }
}

// The expected texts fit a quotient made from the first six characters only. 1234567 has seven
// characters, so 123456 / 100000 = 1.23456, written with two decimals as 1.23M. Cutting the text
// is what lets one small denominator serve lengths 7, 10, 13 and so on. Up to four characters the
// number is written whole and without a group separator.
TEST_F(BigNumbersUtilsTest, WholeNumbersShortenByTheirLength) {
    struct Case {
        int64_t Value;
        const char* Expected;
    };
    // With the sign counted, -1234 is five characters long and uses the K row, while 1234 stays
    // whole. -123456 has seven characters, is cut to -12345 and divided by 100000, which gives
    // -0.12M.
    const Case cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "10.0K"},
        {12345, "12.3K"},
        {99949, "99.9K"},
        {100000, "100K"},
        {123456, "123K"},
        {1000000, "1.00M"},
        {1234567, "1.23M"},
        {12345678, "12.3M"},
        {123456789, "123M"},
        {1234567890, "1.23B"},
        {1234567890123, "1.23Q"},
        {1234567890123456, "1.23A"},
        {std::numeric_limits<int64_t>::max(), "9.22aa"},
        // The minus sign counts as a character.
        {-1234, "-1.2K"},
        {-9999, "-10.0K"},
        {-12345, "-12K"},
        {-99999, "-100K"},
        {-123456, "-0.12M"},
        {-1234567, "-1.2M"},
        {std::numeric_limits<int64_t>::min(), "-9.2aa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(c.Value), c.Expected);
    }
}

// Rows with decimals may round up to 10.00 or 100.0 and keep their suffix, but a quotient that
// rounds to 1000 moves to the next row. For 999500 the quotient is 999.5, which rounds to 1000 and
// becomes 1.00M, while 999499 gives 999.499 and stays 999K.
TEST_F(BigNumbersUtilsTest, OnlyAQuotientRoundingToAThousandIsWrittenByTheNextRow) {
    struct Case {
        int64_t Value;
        const char* Expected;
    };
    const Case cases[] = {
        // Rounding up within the row stays there.
        {99999, "100.0K"},
        {99995, "100.0K"},
        {9999999, "10.00M"},
        {9995100, "10.00M"},
        {9994999, "9.99M"},
        {99999999, "100.0M"},
        {9999999999, "10.00B"},
        // A thousand of a suffix is the next suffix.
        {999999, "1.00M"},
        {999500, "1.00M"},
        {999499, "999K"},
        {999999999, "1.00B"},
        {999999999999999999, "1.00aa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(c.Value), c.Expected);
    }
    // A run of nines as long as a whole-number row reads as the power of ten above it.
    int64_t nines = 99999;
    // Starts at five nines and appends one per pass. The end at 18 digits keeps nines + 1, which
    // is 10 to the 18th, within int64_t.
    for (int digits = 6; digits <= 18; ++digits) {
        nines = nines * 10 + 9;
        // Only lengths 6, 9, 12, 15 and 18 have the N0 format with a denominator of 1000, where a
        // run of nines rounds up to a full thousand.
        if (digits % 3 != 0) {
            continue;
        }
        SCOPED_TRACE(nines);
        EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(nines),
                  BigNumbersUtils::GetNumberWithLiteralAppendix(nines + 1));
    }
}

TEST_F(BigNumbersUtilsTest, LongTextsKeepTheRowOfTwentyFive) {
    struct Case {
        std::string Text;
        const char* Expected;
    };
    // Texts longer than 25 characters use the last row as well, so 26 digits still read as 1.23cc
    // and the size beyond that row is not shown. 24 nines round to 1000bb and therefore move up to
    // 1.00cc.
    const Case cases[] = {
        {"1234567890123456789012345", "1.23cc"},
        // No row follows the longest, so its quotient stays as it rounds.
        {std::string(25, '9'), "10.00cc"},
        {std::string(24, '9'), "1.00cc"},
        {"12345678901234567890123456", "1.23cc"},
        {"1" + std::string(39, '0'), "1.00cc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(BigNumbersUtils::GetConvertedNumberString(c.Text), c.Expected);
    }
}

TEST_F(BigNumbersUtilsTest, IntsAndFloatsGoThroughTheSameShortening) {
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(int32_t{12345}), "12.3K");
    // 2147483647 has ten characters, so 214748 / 100000 = 2.14748 rounds to 2.15. The minimum has
    // eleven with its sign, and -21474 / 10000 gives -2.1.
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(std::numeric_limits<int32_t>::max()), "2.15B");
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(std::numeric_limits<int32_t>::min()), "-2.1B");
    // Floats are written without decimals first, halves away from zero.
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(2.5f), "3");
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(-0.4f), "0");
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(12345.6f), "12.3K");
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(1.5e6f), "1.50M");
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(999999.f), "1.00M");
}

TEST_F(BigNumbersUtilsTest, TheQuotientIsWrittenInTheCurrentCulture) {
    // Nothing in this test sets the culture back, so the tests that expect a decimal point must
    // start under a culture that writes one.
    ASSERT_TRUE(CultureInfo::SetCurrent("ru-RU"));
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(int64_t{12345}), "12,3K");
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(int64_t{1234567}), "1,23M");
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(int64_t{999999}), "1,00M");
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(int64_t{9999}), "9999");
    // The number itself is always read in "en-US", whatever the culture.
    EXPECT_EQ(BigNumbersUtils::GetConvertedNumberString("-1234"), "-1,2K");
}

TEST_F(BigNumbersUtilsTest, ATextThatIsNotAWholeNumberComesBackAsItIs) {
    engine::LogCapture logs;
    for (const char* text : {"12a45", "1,234", "Infinity", "12.345", "abc"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BigNumbersUtils::GetConvertedNumberString(text), text);
    }
    // Counted before the float calls below, so it covers just the five texts of the loop, one of
    // which comes back without a warning.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 4u);
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(std::numeric_limits<float>::infinity()),
              "Infinity");
    EXPECT_EQ(BigNumbersUtils::GetNumberWithLiteralAppendix(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

}  // namespace
