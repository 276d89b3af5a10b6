#include "Engine/Core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonTextTest, NestingIgnoresBracketsInsideStrings) {
    struct Case {
        const char* Text;
        int Depth;
    };
    const Case cases[] = {
        {"1", 0},
        {"{}", 1},
        {R"({"a":[1,{"b":[]}]})", 4},
        {R"(["[[[[", "\"{{{"])", 1},
        {R"({"k\\":[[]]})", 3},  // an escaped backslash does not swallow the closing quote
        {"]]]][", 1},            // stray closers never go below zero
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonText::NestingDepth(c.Text), c.Depth) << c.Text;
    }
}

TEST(JsonTextTest, ParseRefusesTextDeeperThanTheLimitAndReadsTheLimitItself) {
    EXPECT_NO_THROW(JsonText::Parse<nlohmann::json>(Nested(JsonText::MaxDepth)));
    EXPECT_THROW(JsonText::Parse<nlohmann::json>(Nested(JsonText::MaxDepth + 1)), JsonDepthError);
    // The hostile case: far too deep to copy or write back without overflowing the stack.
    EXPECT_THROW(JsonText::Parse<nlohmann::ordered_json>(Nested(100000)), JsonDepthError);
    EXPECT_THROW(JsonText::Parse<nlohmann::json>("{\"a\":"), nlohmann::json::parse_error);
}

TEST(JsonTextTest, ExcerptIsShortPrintableAndCutsOnlyBetweenCharacters) {
    EXPECT_EQ(JsonText::Excerpt("abc"), "abc");
    EXPECT_EQ(JsonText::Excerpt("a\nb\x01", 10), "a\\x0ab\\x01");
    EXPECT_EQ(JsonText::Excerpt(std::string(200, 'x'), 5), "xxxxx...");
    // "é" is two bytes: the cut comes after it, never between them.
    EXPECT_EQ(JsonText::Excerpt("ab\xc3\xa9yz", 3), "ab\xc3\xa9...");
}

}  // namespace
}  // namespace engine
