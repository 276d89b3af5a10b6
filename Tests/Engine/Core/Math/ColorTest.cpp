/*
 * Checks Color's conversions to and from hex text and its blending helpers. Parsed colours are
 * compared as Color32 bytes, so the channels behind them need not match bit for bit. Output is
 * tested both from float channels and by sending hex text through FromHex and back.
 */
#include "Engine/Core/Math/Color.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathColorTest, FromHexParsesGoodInput) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {{"#FF8000", {255, 128, 0, 255}},
                          {"ff8000", {255, 128, 0, 255}},
                          {"#00000080", {0, 0, 0, 128}},
                          {"12aBcD34", {0x12, 0xAB, 0xCD, 0x34}}};
    for (const Case& c : cases) {
        auto color = Color::FromHex(c.text);
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_EQ(color->ToColor32(), c.expected) << c.text;
    }
    EXPECT_EQ(*Color::FromHex("#FFFFFF"), Color::White());
    EXPECT_EQ(*Color::FromHex("00000000"), Color::Clear());
}

TEST(MathColorTest, FromHexRefusesBadInput) {
    // "0x123456" and "12345-" have accepted lengths, 8 and 6, so only a check of every character
    // can refuse them.
    for (const char* bad : {"", "#", "#FFF", "FFFFF", "#FFFFFFF", "#FFFFFFFFF", "GG0000", "#12 456",
                            "##123456", "0x123456", "12345-", "+12345"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(MathColorTest, ToHexIsUppercaseAndClamped) {
    // 0.5 * 255 is 127.5, which rounds to 128, or 80 in hex. The 0.25 alpha below gives 63.75, so
    // 64, or 40 in hex.
    EXPECT_EQ((Color{1, 0.5f, 0, 1}).ToHex(), "FF8000");
    EXPECT_EQ((Color{1, 0.5f, 0, 0.25f}).ToHexRGBA(), "FF800040");
    EXPECT_EQ((Color{2, -1, 0.0f, 1}).ToHex(), "FF0000");
    for (const char* hex : {"1A2B3C4D", "00FF7F80", "FFFFFFFF"}) {
        EXPECT_EQ(Color::FromHex(hex)->ToHexRGBA(), hex);
    }
}

TEST(MathColorTest, LerpAndAlpha) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3), Color::White());
    EXPECT_EQ(Color::Red().WithAlpha(0.5f), (Color{1, 0, 0, 0.5f}));
    EXPECT_NE(Color::Red(), Color::Red().WithAlpha(0.5f));
}

}  // namespace
}  // namespace engine
