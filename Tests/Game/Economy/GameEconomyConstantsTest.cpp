/*
 * Pins down how an economy constant, stored as text under an id, becomes a number or a list. The
 * id is looked up first, then the text goes through integer or float parsing, and the two differ
 * on bad input: integers and list pieces fall back to zero, while a malformed single float throws
 * EconomyError, as does a float or a list whose id is missing. The last test calls the float
 * parser directly for its limits and its comma rule.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "Source/Economy/EconomyError.h"
#include "Source/Economy/EconomyNumbers.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Utils/CultureInfo.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::EconomyNumbers;
using ::testing::ElementsAre;

game::GameEconomy WithConstant(const std::string& id, const std::string& value) {
    game::GameEconomy economy;
    game::GameConstantEconomy constant;
    constant.id = id;
    constant.value = value;
    economy.Constants.push_back(constant);
    return economy;
}

class GameEconomyConstantsTest : public zktest::StaticsTest {};

// The whole id has to match, with its case and blanks, so "timer" and "Timer " find nothing. Of
// two entries with the same id the earlier one wins, and "2" can't be reached.
TEST_F(GameEconomyConstantsTest, TheFirstConstantWithExactlyThatIdIsRead) {
    game::GameEconomy economy = WithConstant("Timer", "1");
    game::GameConstantEconomy second;
    second.id = "Timer";
    second.value = "2";
    economy.Constants.push_back(second);
    EXPECT_EQ(economy.GetConstantValue("Timer"), "1");
    EXPECT_EQ(economy.GetConstantValue("timer"), std::nullopt);
    EXPECT_EQ(economy.GetConstantValue("Timer "), std::nullopt);
    EXPECT_EQ(economy.GetConstantValue("Missing"), std::nullopt);
}

TEST_F(GameEconomyConstantsTest, IntValueIsTheDecimalIntegerOrZero) {
    struct Case {
        const char* value;
        int32_t expected;
    };
    // Blanks around the number are dropped, but other leftovers make the whole value 0, so "1.5"
    // gives 0 and not 1. 2147483648 is one past the 32-bit maximum and gives 0 instead of
    // wrapping, while -2147483648 still fits.
    const Case cases[] = {
        {"12", 12},        {" 12\t", 12},
        {"-7", -7},        {"+3", 3},
        {"1.5", 0},        {"1,000", 0},
        {"abc", 0},        {"", 0},
        {"-", 0},          {"1 2", 0},
        {"0x10", 0},       {"2147483647", 2147483647},
        {"2147483648", 0}, {"-2147483648", std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(WithConstant("K", c.value).GetConstantIntValue("K"), c.expected);
    }
    EXPECT_EQ(WithConstant("K", "5").GetConstantIntValue("Missing"), 0);
}

TEST_F(GameEconomyConstantsTest, IntListHasOneEntryPerCommaPiece) {
    EXPECT_THAT(WithConstant("K", "1,2,x").GetConstantIntList("K"), ElementsAre(1, 2, 0));
    EXPECT_THAT(WithConstant("K", " 4 , -5 ").GetConstantIntList("K"), ElementsAre(4, -5));
    // Empty pieces count: "1,,3,", cut at its three commas, is "1", "", "3" and "", which gives 1,
    // 0, 3, 0. By the same rule an empty text is one empty piece.
    EXPECT_THAT(WithConstant("K", "1,,3,").GetConstantIntList("K"), ElementsAre(1, 0, 3, 0));
    EXPECT_THAT(WithConstant("K", "").GetConstantIntList("K"), ElementsAre(0));
    EXPECT_THROW(WithConstant("K", "1").GetConstantIntList("Missing"), game::EconomyError);
}

TEST_F(GameEconomyConstantsTest, FloatValueReadsTheEnglishFormWhateverTheDevicesLanguage) {
    // Russian writes the decimal sign as a comma, so a parser that followed the current culture
    // would misread "0.25".
    ASSERT_TRUE(game::CultureInfo::SetCurrent("ru-RU"));
    struct Case {
        const char* value;
        float expected;
    };
    const Case cases[] = {
        {"0.25", 0.25f}, {" -1.5 ", -1.5f}, {"+2", 2.0f},     {"1,250.5", 1250.5f},
        {"3.", 3.0f},    {".5", 0.5f},      {"1e3", 1000.0f}, {"2.5E-1", 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(WithConstant("K", c.value).GetConstantFloatValue("K"), c.expected);
    }
}

TEST_F(GameEconomyConstantsTest, FloatValueFailsWhenMissingOrMalformed) {
    // A comma may separate thousands, as in "1,250.5" above, but it can't open the number.
    for (const char* bad : {"", "abc", "0,25.1.", "1e", "1.5x", ",5", "--1", "1 000"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(WithConstant("K", bad).GetConstantFloatValue("K"), game::EconomyError);
    }
    EXPECT_THROW(WithConstant("K", "1").GetConstantFloatValue("Missing"), game::EconomyError);
}

TEST_F(GameEconomyConstantsTest, FloatListParsesEachPieceOrGivesZero) {
    EXPECT_THAT(WithConstant("K", "0.5, 2,x,1e-1").GetConstantFloatList("K"),
                ElementsAre(0.5f, 2.0f, 0.0f, 0.1f));
    EXPECT_THROW(WithConstant("K", "1").GetConstantFloatList("Missing"), game::EconomyError);
}

TEST(EconomyNumbersTest, FloatOutsideTheRangeIsInfiniteOrZero) {
    // An exponent out of range isn't malformed text: it gives infinity with the sign kept, or
    // zero, and not the nullopt of a failed parse.
    EXPECT_EQ(EconomyNumbers::ParseFloat("1e400"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(EconomyNumbers::ParseFloat("-1e400"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(EconomyNumbers::ParseFloat("1e-400"), 0.0f);
    EXPECT_EQ(EconomyNumbers::ParseFloat("1,000"), std::nullopt) << "commas only where thousands are allowed";
    EXPECT_EQ(EconomyNumbers::ParseFloat("1,000", true), 1000.0f);
}

}  // namespace
