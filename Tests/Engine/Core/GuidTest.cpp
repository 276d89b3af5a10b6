/*
 * Pins down the text form of a Guid and how generation, parsing, ordering and hashing agree with
 * it. Most tests turn ids into text and back, so ToString and Parse check each other, while a
 * fixed sample and literal strings keep both from being wrong in the same way. Tests that need
 * repeatable ids seed the generator first.
 */
#include "Engine/Core/Guid.h"
#include "Tests/Support/EngineTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>

namespace engine {
namespace {

class GuidTest : public zktest::StaticsTest {
protected:
    // Sixteen different bytes, so any swapped pair would show in the text.
    static Guid Sample() {
        return Guid(Guid::Bytes{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc,
                                0xdd, 0xee, 0xff});
    }
};

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

TEST_F(GuidTest, ToStringIsLowercaseGroupsOfHex) {
    // The bytes are printed strictly in order. A layout that stores the first three groups
    // little-endian would start with 33221100.
    EXPECT_EQ(Sample().ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST_F(GuidTest, NewGuidIsVersionFourInCanonicalForm) {
    for (int i = 0; i < 200; ++i) {
        std::string text = Guid::NewGuid().ToString();
        ASSERT_EQ(text.size(), 36u);
        for (size_t j = 0; j < text.size(); ++j) {
            // 32 digits and 4 hyphens make 36 characters, with the hyphens after groups of 8, 4, 4
            // and 4 digits.
            if (j == 8 || j == 13 || j == 18 || j == 23) {
                ASSERT_EQ(text[j], '-') << text;
            } else {
                ASSERT_TRUE(IsLowerHex(text[j])) << text;
            }
        }
        // Character 14 opens the third group and holds the version. Character 19 opens the fourth
        // and holds the variant, whose top two bits are 10, leaving 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    }
}

TEST_F(GuidTest, NewGuidsAreDistinctAndNotEmpty) {
    std::set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        Guid guid = Guid::NewGuid();
        EXPECT_FALSE(guid.IsEmpty());
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST_F(GuidTest, SeedForTestsRepeatsTheSequence) {
    Guid::SeedForTests(77);
    Guid first = Guid::NewGuid();
    Guid second = Guid::NewGuid();
    // Seeding again restarts the sequence from its beginning, so both ids come back in the same
    // order.
    Guid::SeedForTests(77);
    EXPECT_EQ(Guid::NewGuid(), first);
    EXPECT_EQ(Guid::NewGuid(), second);
    // Without this, a generator that returned one constant would pass the checks above.
    EXPECT_NE(first, second);
    Guid::SeedForTests(78);
    EXPECT_NE(Guid::NewGuid(), first);
}

TEST_F(GuidTest, ParseRoundTripsAndAcceptsUpperCase) {
    for (int i = 0; i < 50; ++i) {
        Guid guid = Guid::NewGuid();
        // Parse returns an optional; an empty one never equals a Guid, so a refused text fails
        // here too.
        EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    }
    EXPECT_EQ(Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF"), Sample());
    EXPECT_EQ(Guid::Parse("00112233-4455-6677-8899-AaBbCcDdEeFf"), Sample());
    // All zeros is valid text. A caller tells failure by the missing value, not by an empty Guid.
    EXPECT_EQ(Guid::Parse("00000000-0000-0000-0000-000000000000"), Guid::Empty());
}

TEST_F(GuidTest, ParseRejectsEverythingElse) {
    // Many of these have the right length and fail on one character. The space and the plus sign
    // matter because number parsers such as strtoul accept them in front of digits. The last entry
    // passes its length, as the string would otherwise end at the NUL and merely be too short.
    const std::string rejected[] = {
        "",
        "00112233-4455-6677-8899-aabbccddeef",    // one digit short
        "00112233-4455-6677-8899-aabbccddeeff0",  // one digit long
        "{00112233-4455-6677-8899-aabbccddeeff}",
        "00112233445566778899aabbccddeeff",      // no hyphens
        "0011223-34455-6677-8899-aabbccddeeff",  // hyphen misplaced
        "00112233-4455-6677-8899_aabbccddeeff",
        "00112233-4455-6677-8899-aabbccddeefg",
        "00112233-4455-6677-8899-aabbccddee f",
        " 0112233-4455-6677-8899-aabbccddeeff",
        "00112233-4455-6677-8899-aabbccddeef\n",
        "+0112233-4455-6677-8899-aabbccddeeff",
        std::string("00112233-4455-6677-8899-aabbccddeef\0", 36),
    };
    for (const auto& text : rejected) {
        EXPECT_FALSE(Guid::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST_F(GuidTest, EmptyIsTheDefault) {
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_TRUE(Guid::Empty().IsEmpty());
    EXPECT_EQ(Guid(), Guid::Empty());
    EXPECT_FALSE(Sample().IsEmpty());
}

TEST_F(GuidTest, OrderFollowsTheTextAndHashFollowsEquality) {
    Guid::SeedForTests(5);
    std::set<Guid> byGuid;
    std::set<std::string> byText;
    std::unordered_set<Guid> hashed;
    for (int i = 0; i < 100; ++i) {
        Guid guid = Guid::NewGuid();
        byGuid.insert(guid);
        byText.insert(guid.ToString());
        hashed.insert(guid);
    }
    auto text = byText.begin();
    // Walks both sets side by side. The orders can agree because hyphens sit at fixed places and
    // '0' to '9' come before 'a' to 'f' in ASCII.
    for (const Guid& guid : byGuid) {
        EXPECT_EQ(guid.ToString(), *text++);
    }
    EXPECT_EQ(hashed.size(), 100u);
    for (const Guid& guid : byGuid) {
        // A copy rebuilt from text shares nothing with the original but its value, so finding it
        // shows that the hash depends on the value alone.
        Guid copy = *Guid::Parse(guid.ToString());
        EXPECT_TRUE(hashed.count(copy));
        EXPECT_EQ(std::hash<Guid>{}(copy), std::hash<Guid>{}(guid));
    }
    EXPECT_LT(Guid::Empty(), Sample());
    // std::set needs a strict order, in which nothing is less than itself.
    EXPECT_FALSE(Sample() < Sample());
}

}  // namespace
}  // namespace engine
