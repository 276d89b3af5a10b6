/*
 * Checks which icon id stands for each currency, resource and unit, with -1 for a value that has
 * none. Across the three tests the ids 0 to 9 each occur once, so an id for a new entry must not
 * repeat one of them.
 */
#include <gtest/gtest.h>

#include "Source/Utils/FontUtils.h"

using game::CurrencyType;
using game::FontUtils;
using game::ResourceType;
using game::UnitType;

namespace {

TEST(FontUtilsTest, CurrencyGlyphs) {
    EXPECT_EQ(FontUtils::GetIconIdForCurrency(CurrencyType::Soft), 2);
    // A named value may lack an icon too, not just a number outside the enumeration.
    EXPECT_EQ(FontUtils::GetIconIdForCurrency(CurrencyType::Hard), -1);
    EXPECT_EQ(FontUtils::GetIconIdForCurrency(static_cast<CurrencyType>(9)), -1);
}

TEST(FontUtilsTest, ResourceGlyphs) {
    struct Case {
        ResourceType Resource;
        int Expected;
    };
    // Water has id 0, so callers must test for -1 and not for zero.
    const Case cases[] = {
        {ResourceType::Water, 0},
        {ResourceType::Wood, 5},
        {ResourceType::Iron, 6},
        {ResourceType::None, -1},
        {static_cast<ResourceType>(4), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Resource));
        EXPECT_EQ(FontUtils::GetIconIdForResource(c.Resource), c.Expected);
    }
}

TEST(FontUtilsTest, UnitGlyphs) {
    struct Case {
        UnitType Unit;
        int Expected;
    };
    const Case cases[] = {
        {UnitType::Rooster, 3},
        {UnitType::Swordsman, 7},
        {UnitType::Boarman, 8},
        {UnitType::Archer, 4},
        {UnitType::Mage, 9},
        {UnitType::Cannon, 1},
        {static_cast<UnitType>(0), -1},
        {static_cast<UnitType>(7), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Unit));
        EXPECT_EQ(FontUtils::GetIconIdForUnit(c.Unit), c.Expected);
    }
}

}  // namespace
