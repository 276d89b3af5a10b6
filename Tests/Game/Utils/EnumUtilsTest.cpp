/*
 * Checks the texts shown for unit stats and the yes-or-no questions asked about level and unit
 * types. Stat texts depend on the stat, which sets scale and decimals, and on the current culture,
 * which sets the separators.
 */
#include "Source/Utils/EnumUtils.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Source/Utils/CultureInfo.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

class EnumUtilsTest : public zktest::StaticsTest {};

TEST_F(EnumUtilsTest, StatTextsPerCulture) {
    struct Case {
        const char* culture;
        StatType type;
        float value;
        const char* text;
    };
    // Health is rounded to a whole number, MoveSpeed is multiplied by 100 and ProjectileSpeed by
    // 10 with one decimal each, and Attack and FireRange keep their scale with two decimals: 0.035
    // gives 3.5. The Russian texts are split into several literals because a \x escape takes in
    // all hex digits that follow it.
    const Case cases[] = {
        {"en-US", StatType::Health, 12345.5f, "12,346"},
        {"en-US", StatType::MoveSpeed, 0.035f, "3.5"},
        {"en-US", StatType::MoveSpeed, 12.5f, "1,250.0"},
        {"en-US", StatType::ProjectileSpeed, 1.25f, "12.5"},
        {"en-US", StatType::Attack, 1234.5f, "1,234.50"},
        {"en-US", StatType::FireRange, 0.125f, "0.13"},
        {"ru-RU", StatType::Health, 1234567,
         "1\xC2\xA0"
         "234\xC2\xA0"
         "567"},
        {"ru-RU", StatType::Attack, 1234.5f,
         "1\xC2\xA0"
         "234,50"},
        {"ru-RU", StatType::MoveSpeed, 0.035f, "3,5"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CultureInfo::SetCurrent(c.culture));
        EXPECT_EQ(EnumUtils::GetStatStringValue(c.type, c.value), c.text) << c.culture << " " << c.value;
    }
}

TEST_F(EnumUtilsTest, LevelsAndUnits) {
    EXPECT_TRUE(EnumUtils::IsDefaultLevel(LevelType::Default));
    EXPECT_TRUE(EnumUtils::IsDefaultLevel(LevelType::BossLevel));
    EXPECT_FALSE(EnumUtils::IsDefaultLevel(static_cast<LevelType>(0)));

    const std::pair<UnitType, bool> units[] = {{UnitType::Rooster, true}, {UnitType::Swordsman, true},
                                               {UnitType::Boarman, true}, {UnitType::Archer, false},
                                               {UnitType::Mage, false},   {UnitType::Cannon, false}};
    for (auto [unit, melee] : units) {
        EXPECT_EQ(EnumUtils::IsMeleeUnit(unit), melee) << static_cast<int>(unit);
    }
    engine::LogCapture logs;
    // An unknown unit is treated as melee, with an error in the log instead of an exception.
    EXPECT_TRUE(EnumUtils::IsMeleeUnit(static_cast<UnitType>(9)));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Unknown unit type: 9"));
}

}  // namespace
}  // namespace game
