/*
 * Pins down the results of small helpers for floats, lists, callbacks, colours, text, times and
 * vectors, mostly at their edges: halves, zero, empty lists, null pointers and bounds out of
 * range. Many tests loop over a table of inputs and expected values, with SCOPED_TRACE naming the
 * row that failed. Tests that compare random draws seed the engine's generator first, so their
 * outcome is the same on every run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Random.h"
#include "Source/Core/Action.h"
#include "Source/Core/Extensions/ActionExtensions.h"
#include "Source/Core/Extensions/CollectionExtensions.h"
#include "Source/Core/Extensions/FloatExtensions.h"
#include "Source/Core/Extensions/MiscExtensions.h"
#include "Source/Core/Extensions/VectorExtensions.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::Color;
using engine::Vector3;
using game::CollectionExtensions;
using game::FloatExtensions;
using game::MiscExtensions;
using game::VectorExtensions;

class FloatExtensionsTest : public zktest::StaticsTest {};

TEST_F(FloatExtensionsTest, RoundToGoesToTheNearestMultipleAndHalvesToTheEvenCount) {
    struct Case {
        float F, Round, Expected;
    };
    // The tie is settled on the count of multiples, not on the result: 0.75 / 0.5 is 1.5, which
    // goes to 2 and gives 1, while 1.25 / 0.5 is 2.5, which also goes to 2 and gives 1. Away from
    // ties the nearest count wins, as 7.3 / 0.5 = 14.6 goes to 15 and gives 7.5.
    for (const Case& c : std::vector<Case>{{0.25f, 0.5f, 0},
                                           {0.75f, 0.5f, 1},
                                           {-0.75f, 0.5f, -1},
                                           {1.25f, 0.5f, 1},
                                           {2.5f, 1, 2},
                                           {3.5f, 1, 4},
                                           {-2.5f, 1, -2},
                                           {-3.5f, 1, -4},
                                           {7.3f, 0.5f, 7.5f},
                                           {12, 5, 10},
                                           {13, 5, 15},
                                           {0.1f, 0.25f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.F << " to " << c.Round);
        EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(c.F, c.Round), c.Expected);
    }
}

TEST_F(FloatExtensionsTest, ClampToDegreesGivesAnAngleFromZeroToBelow360) {
    // A plain fmod keeps the sign of its input, so negative angles need a full turn added: -450
    // leaves -90, which becomes 270. Exact turns in either direction must give 0 and not 360.
    for (auto [f, expected] : std::vector<std::pair<float, float>>{
             {-90, 270}, {720, 0}, {370, 10}, {-450, 270}, {0, 0}, {359.5f, 359.5f}, {-360, 0}}) {
        SCOPED_TRACE(f);
        EXPECT_FLOAT_EQ(FloatExtensions::ClampToDegrees(f), expected);
    }
}

TEST_F(FloatExtensionsTest, ClampsAndCleaning) {
    EXPECT_FLOAT_EQ(FloatExtensions::Clamp(-1, 0, 5), 0);
    EXPECT_FLOAT_EQ(FloatExtensions::Clamp(6, 0, 5), 5);
    EXPECT_FLOAT_EQ(FloatExtensions::Clamp(3, 0, 5), 3);
    // The second argument is the floor, so the larger of the two comes back; ClampTop mirrors this
    // with a ceiling.
    EXPECT_FLOAT_EQ(FloatExtensions::ClampBottom(1, 2), 2);
    EXPECT_FLOAT_EQ(FloatExtensions::ClampBottom(3, 2), 3);
    EXPECT_FLOAT_EQ(FloatExtensions::ClampTop(3, 2), 2);
    EXPECT_FLOAT_EQ(FloatExtensions::ClampTop(1, 2), 1);
    EXPECT_FLOAT_EQ(FloatExtensions::Clamp01(1.5f), 1);
    EXPECT_FLOAT_EQ(FloatExtensions::Clamp01(-0.5f), 0);
    EXPECT_FLOAT_EQ(FloatExtensions::CleanFloat(0.00005f), 0);
    EXPECT_FLOAT_EQ(FloatExtensions::CleanFloat(-0.00005f), 0);
    // The default limit itself is kept: only values closer to zero than 0.0001 are wiped, on both
    // sides of zero.
    EXPECT_FLOAT_EQ(FloatExtensions::CleanFloat(0.0001f), 0.0001f);
    // A second argument replaces the default limit, and 0.3 lies below 0.5.
    EXPECT_FLOAT_EQ(FloatExtensions::CleanFloat(0.3f, 0.5f), 0);
}

class CollectionExtensionsTest : public zktest::StaticsTest {
protected:
    // Each value equals its index, so a drawn value tells which position was picked.
    std::vector<int> Digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // The values drawn by many calls, from a seeded generator.
    std::set<int> Draws(int start, int end, const CollectionExtensions::Condition<int>& condition = {}) {
        // Seeded on every call, so each set depends only on the arguments and not on the draws
        // made before.
        engine::Random::InitState(7);
        std::set<int> seen;
        // The ranges tested hold at most three values, so 300 draws leave practically no chance of
        // missing one.
        for (int i = 0; i < 300; ++i) {
            seen.insert(CollectionExtensions::GetRandom(Digits, start, end, condition));
        }
        return seen;
    }
};

TEST_F(CollectionExtensionsTest, GetRandomDrawsOnlyFromTheClampedRange) {
    struct Case {
        int Start, End;
        std::set<int> Expected;
    };
    const auto even = [](const int& d) { return d % 2 == 0; };
    // The end is exclusive, so 2..5 gives 2, 3 and 4. Bounds outside the list are pulled in: -3
    // becomes 0 and 100 becomes 10. Equal bounds would make an empty range, but they give the item
    // at that index instead, as 4..4 gives 4.
    for (const Case& c :
         std::vector<Case>{{2, 5, {2, 3, 4}}, {-3, 2, {0, 1}}, {8, 100, {8, 9}}, {4, 4, {4}}, {0, 0, {0}}}) {
        SCOPED_TRACE(testing::Message() << c.Start << ".." << c.End);
        EXPECT_EQ(Draws(c.Start, c.End), c.Expected);
    }
    // With a condition the bounds index the candidates: 0, 2, 4, 6, 8.
    EXPECT_EQ(Draws(1, 3, even), (std::set<int>{2, 4}));
}

TEST_F(CollectionExtensionsTest, GetRandomWithEqualBoundsAtTheEndReadsNothingPastIt) {
    std::vector<std::shared_ptr<int>> items{std::make_shared<int>(1), std::make_shared<int>(2)};
    // Two items have the indices 0 and 1, so each of these starts lies past the end. The
    // equal-bounds rule must not read there; the result is a default shared_ptr, which is null and
    // so differs from both items.
    for (auto [start, end] : std::vector<std::pair<int, int>>{{2, 2}, {5, 9}, {3, 2}}) {
        SCOPED_TRACE(testing::Message() << start << ".." << end);
        EXPECT_EQ(CollectionExtensions::GetRandom(items, start, end), nullptr);
    }
    // Equal bounds on the last valid index still give that item.
    EXPECT_EQ(CollectionExtensions::GetRandom(items, 1, 1), items[1]);
}

TEST_F(CollectionExtensionsTest, GetRandomWithNoCandidatesGivesTheDefault) {
    std::vector<std::string> empty;
    EXPECT_EQ(CollectionExtensions::GetRandom(empty), "");
    std::vector<std::string> names{"a", "b"};
    // A condition that nothing meets is treated like an empty list, and the default of a string is
    // "".
    EXPECT_EQ(CollectionExtensions::GetRandom(names, [](const std::string& s) { return s == "z"; }), "");
    // With a single candidate the draw has one possible result, so no seed is needed.
    EXPECT_EQ(CollectionExtensions::GetRandom(names, [](const std::string& s) { return s == "b"; }), "b");
}

TEST_F(CollectionExtensionsTest, GetRandomIsTheSameForTheSameSeed) {
    auto run = [this] {
        // Seeding inside the lambda starts both runs from the same state, so the order in which
        // the two arguments are evaluated does not matter.
        engine::Random::InitState(99);
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(CollectionExtensions::GetRandom(Digits));
        }
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(CollectionExtensionsTest, SmallListHelpers) {
    std::vector<int> list{1, 2};
    // False means the value was already there, and the list compared below shows that no second 2
    // was added.
    EXPECT_FALSE(CollectionExtensions::AddIfUnique(list, 2));
    EXPECT_TRUE(CollectionExtensions::AddIfUnique(list, 3));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

    const std::vector<int>* none = nullptr;
    std::vector<int> empty;
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(&list));
    // An empty smart pointer counts as null just as a raw one does.
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(std::shared_ptr<std::vector<int>>()));

    EXPECT_EQ(CollectionExtensions::GetItemIfHasIndex(list, 2), 3);
    // One past the last index and a negative index both give the default, which for int cannot be
    // told from a stored 0.
    EXPECT_EQ(CollectionExtensions::GetItemIfHasIndex(list, 3), 0);
    EXPECT_EQ(CollectionExtensions::GetItemIfHasIndex(list, -1), 0);
}

TEST_F(CollectionExtensionsTest, GetNextIndexWrapsAtBothEnds) {
    std::vector<int> three{7, 8, 9};
    struct Case {
        int Current;
        bool Next;
        int Expected;
    };
    // The expected values are indices, not the items 7, 8 and 9. Going back from 0 must give 2,
    // whereas -1 % 3 is -1 in C++, so a bare remainder would not do.
    for (const Case& c : std::vector<Case>{{0, true, 1}, {2, true, 0}, {0, false, 2}, {2, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.Current << (c.Next ? " next" : " back"));
        EXPECT_EQ(CollectionExtensions::GetNextIndex(three, c.Current, c.Next), c.Expected);
    }
    // An empty list has no size to wrap by, so the answer is 0 whatever the current index; it is
    // not a usable index into that list.
    EXPECT_EQ(CollectionExtensions::GetNextIndex(std::vector<int>{}, 5, true), 0);
}

TEST(ActionExtensionsTest, InvokeAndClearCallsASetActionAndLeavesTheVariableAlone) {
    int calls = 0;
    game::Action<int> add([&calls](int n) { calls += n; });
    game::ActionExtensions::InvokeAndClear(add, 2);
    EXPECT_EQ(calls, 2);
    // Despite the method's name the caller's variable is still set after the call, so it could be
    // invoked again.
    EXPECT_TRUE(static_cast<bool>(add));
    game::ActionExtensions::InvokeAndClear(game::Action<int>(), 5);
    std::function<void()> empty;
    // Calling an empty std::function throws bad_function_call, so the helper has to test it before
    // invoking.
    game::ActionExtensions::InvokeAndClear(empty);
    EXPECT_EQ(calls, 2);
}

TEST(MiscExtensionsTest, ColourTags) {
    // Channels are limited to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and then 80 in hex,
    // 0.25 gives 63.75 and then 40, while 2 becomes FF and -1 becomes 00. Alpha adds no digits, as
    // the row with 0.2 shows.
    for (auto [color, expected] : std::vector<std::pair<Color, std::string>>{{Color::White(), "#FFFFFF"},
                                                                             {{1, 0.5f, 0, 0.2f}, "#FF8000"},
                                                                             {{2, -1, 0.25f, 1}, "#FF0040"},
                                                                             {Color::Black(), "#000000"}}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(MiscExtensions::GetColorTagString(color), expected);
    }
    EXPECT_EQ(MiscExtensions::SetColorTag("Hi", "#FF0000"), "<color=#FF0000>Hi</color>");
    // Empty text stays empty rather than becoming a pair of tags around nothing.
    EXPECT_EQ(MiscExtensions::SetColorTag("", "#FF0000"), "");
    EXPECT_EQ(MiscExtensions::SetAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST(MiscExtensionsTest, TruncateCountsSixteenBitUnits) {
    struct Case {
        std::string Text;
        // Zero and negative limits both give an empty string.
        int Max;
        std::string Expected;
    };
    // The text is UTF-8 but the limit is not in bytes: \xC3\xA9 is two bytes and one unit, so a
    // limit of 2 keeps three bytes. The four-byte character takes two units, so after "a" it needs
    // a limit of 3 and is dropped whole at 2. Bytes that are not valid UTF-8 count one each and
    // pass through unchanged. The literals are split before "b" because a hex escape would
    // otherwise take it as another digit.
    for (const Case& c :
         std::vector<Case>{{"abcde", 5, "abcde"},
                           {"abcde", 3, "abc"},
                           {"abcde", 9, "abcde"},
                           {"", 3, ""},
                           {"abc", 0, ""},
                           {"abc", -1, ""},
                           {"h\xC3\xA9llo", 2, "h\xC3\xA9"},
                           // A character outside the basic plane counts two and is never halved.
                           {"a\xF0\x9F\x98\x80"
                            "b",
                            2, "a"},
                           {"a\xF0\x9F\x98\x80"
                            "b",
                            3, "a\xF0\x9F\x98\x80"},
                           {"\xFF\xFEz", 2, "\xFF\xFE"}}) {
        SCOPED_TRACE(testing::Message() << c.Text << " to " << c.Max);
        EXPECT_EQ(MiscExtensions::Truncate(c.Text, c.Max), c.Expected);
    }
}

TEST(MiscExtensionsTest, GetCurrentDaySecondsDropsWholeDays) {
    using namespace std::chrono;
    EXPECT_EQ(MiscExtensions::GetCurrentDaySeconds(hours(24) + hours(2)), 7200);
    // 3 * 3600 + 4 * 60 + 5 = 11045.
    EXPECT_EQ(MiscExtensions::GetCurrentDaySeconds(hours(3) + minutes(4) + seconds(5)), 11045);
    // Fractions of a second are cut off, not rounded.
    EXPECT_EQ(MiscExtensions::GetCurrentDaySeconds(duration<double>(1.9)), 1);
    EXPECT_EQ(MiscExtensions::GetCurrentDaySeconds(hours(24 * 3)), 0);
}

TEST(VectorExtensionsTest, LengthClamps) {
    struct Case {
        Vector3 V;
        float Length;
        Vector3 Top, Bottom;
    };
    // Clamping scales the whole vector and keeps its direction: (3, 4, 0) has length 5, so a top
    // of 2 scales it by 0.4 to (1.2, 1.6, 0), and a length of 0.5 is raised to 2 by a factor of 4.
    // A zero vector has no direction to stretch along, so ClampBottom leaves it at zero, and one
    // as short as 0.000001 is not stretched to length 1 either.
    for (const Case& c : std::vector<Case>{{{3, 4, 0}, 2, {1.2f, 1.6f, 0}, {3, 4, 0}},
                                           {{0, 0, 0.5f}, 2, {0, 0, 0.5f}, {0, 0, 2}},
                                           {{0, 0, 0}, 1, {0, 0, 0}, {0, 0, 0}},
                                           {{0.000001f, 0, 0}, 1, {0.000001f, 0, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.V.x << "," << c.V.y << "," << c.V.z << " @ " << c.Length);
        EXPECT_TRUE(zktest::NearVector(VectorExtensions::ClampTop(c.V, c.Length), c.Top, 1e-5f));
        EXPECT_TRUE(zktest::NearVector(VectorExtensions::ClampBottom(c.V, c.Length), c.Bottom, 1e-5f));
    }
    // Compared exactly, since the other two components must come through untouched.
    EXPECT_EQ(VectorExtensions::SetX({1, 2, 3}, 9), (Vector3{9, 2, 3}));
    EXPECT_EQ(VectorExtensions::SetY({1, 2, 3}, 9), (Vector3{1, 9, 3}));
    EXPECT_EQ(VectorExtensions::SetZ({1, 2, 3}, 9), (Vector3{1, 2, 9}));
}

}  // namespace
