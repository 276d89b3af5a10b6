/*
 * Follows characters from spawn or restore through damage and death to their removal, and checks
 * what is announced, listed, logged and pooled on the way. Death has two stages: a killing hit
 * leaves the character listed while it dies, and the destroy comes half a second later. The tests
 * therefore step the world past that delay before they count events. After a destroy they use a
 * character's address only as a key to its recorded events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelsEconomy.h"
#include "Source/Game/Battle/UnitStats.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

using game::EnemyCharacter;
using game::HeroCharacter;
using game::LogicRef;
using game::StatType;
using game::UnitType;

class CharacterLifecycleTest : public zktest::BattleWorldTest {
protected:
    // Listening starts once the level is up, so the events recorded come from what the test does.
    void SetUp() override {
        StartLevel(1000);
        Events.Listen();
    }

    // Far from each other and from the gate, so that nobody fights on their own.
    static constexpr engine::Vector3 HeroSpot{-3, 0, 2};
    static constexpr engine::Vector3 EnemySpot{3, 0, 13};

    zktest::CharacterEvents Events;
};

// The reference dies with the enemy, so the events are looked up by an address taken beforehand
// and never followed afterwards.
TEST_F(CharacterLifecycleTest, AKilledEnemyIsAnnouncedOnceAndDestroyedHalfASecondLater) {
    EnemyCharacter& enemy = Enemy("Goblin", EnemySpot);
    const game::ICharacter* id = &enemy;
    const int64_t hitFrame = engine::Time::FrameCount();
    std::vector<float> seen;
    enemy.ViewOrigin.Health.AddListener([&seen](const float& health) { seen.push_back(health); });

    // The hit is 7 more than the health left, which makes the first value the listener sees -7.
    enemy.ApplyDamage(enemy.Health() + 7, true);
    enemy.ApplyDamage(5, true);  // dying: ignored

    EXPECT_EQ(seen, (std::vector<float>{-7.0f, 0.0f})) << "listeners see the overkill, then 0";
    // The announcement belongs to the frame of the hit itself, not to the later destroy.
    EXPECT_EQ(Events.Of(id).ToBeDestroyed, std::vector<int64_t>{hitFrame});
    EXPECT_TRUE(Events.Of(id).Destroyed.empty());
    EXPECT_EQ(Level().EnemiesOnLevel.size(), 1u) << "a dying enemy stays listed";

    // 29 steps are about 0.48 s and two more make about 0.52 s, so the destroy is pinned to either
    // side of the half second.
    Step(29);
    EXPECT_TRUE(Events.Of(id).Destroyed.empty()) << "not before 0.5 s";
    Step(2);
    ASSERT_EQ(Events.Of(id).Destroyed.size(), 1u);
    EXPECT_FALSE(Events.Of(id).ListedAtDestroy) << "the last enemy's destroy comes with an empty list";
    EXPECT_TRUE(Level().EnemiesOnLevel.empty());
    EXPECT_EQ(Characters().CharacterCount(), 0u);
    // Another second, in which a repeated destroy or announcement would show up.
    Step(60);
    EXPECT_EQ(Events.Of(id).Destroyed.size(), 1u);
    EXPECT_EQ(Events.Of(id).ToBeDestroyed.size(), 1u);
}

TEST_F(CharacterLifecycleTest, AKilledHeroIsDestroyedOnceWithoutTheEnemyAnnouncement) {
    HeroCharacter& hero = Hero(UnitType::Swordsman, HeroSpot);
    const game::ICharacter* id = &hero;
    EXPECT_EQ(Level().UnitsCount.Get(UnitType::Swordsman), 1);
    hero.ApplyDamage(1000, false);
    // 40 steps are about 0.67 s, past the half-second delay. The unit count must drop along with
    // the list.
    Step(40);
    EXPECT_TRUE(Events.Of(id).ToBeDestroyed.empty());
    ASSERT_EQ(Events.Of(id).Destroyed.size(), 1u);
    EXPECT_FALSE(Events.Of(id).ListedAtDestroy);
    EXPECT_EQ(Level().UnitsCount.Get(UnitType::Swordsman), 0);
}

// Every way of ending a character twice: each ends it once, announces it once and leaves no pending destroy
// behind that finds it later.
TEST_F(CharacterLifecycleTest, EveryDoubleEndDestroysOnce) {
    // End finishes both characters in one particular way. The loop then calls Destroy on whichever
    // is still referenced, and the same final state is expected from each case.
    struct Case {
        const char* Name;
        std::function<void(HeroCharacter&, EnemyCharacter&)> End;
    };
    const std::vector<Case> cases = {
        {"Destroy twice",
         [](HeroCharacter& h, EnemyCharacter& e) {
             h.Destroy();
             e.Destroy();
             // Both are gone from the lists now; a second call must find nothing to do.
         }},
        {"a forced destroy of a dying hero and a dying enemy",
         [](HeroCharacter& h, EnemyCharacter& e) {
             h.ApplyDamage(1000, true);
             e.ApplyDamage(1000, true);
             h.ForceDestroy();
             e.ForceDestroy();
         }},
        {"the level's end while the delayed destroys are pending",
         [](HeroCharacter& h, EnemyCharacter& e) {
             h.ApplyDamage(1000, true);
             e.ApplyDamage(1000, true);
             // Ends the level with both characters dying. The steps that follow run past the time
             // their delayed destroys were due.
             game::Get::LevelViewVars().Clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RestartFieldWorld();
        StartLevel(1000);
        // Events are keyed by address, and a new character may get the address of one from an
        // earlier case, so old records must go before listening again.
        Events = {};
        Events.Listen();
        HeroCharacter& hero = Hero(UnitType::Archer, HeroSpot);
        EnemyCharacter& enemy = Enemy("Orc", EnemySpot);
        const game::ICharacter* heroId = &hero;
        const game::ICharacter* enemyId = &enemy;
        // These references test false once their character is gone, which lets the second Destroy
        // below be tried without touching a dead object.
        LogicRef<HeroCharacter> heroRef(&hero);
        LogicRef<EnemyCharacter> enemyRef(&enemy);
        c.End(hero, enemy);
        if (heroRef) {
            heroRef->Destroy();
        }
        if (enemyRef) {
            enemyRef->Destroy();
        }
        // 1.5 s, three times the destroy delay, so a destroy left pending would have run by now.
        Step(90);
        EXPECT_EQ(Events.Of(heroId).Destroyed.size(), 1u);
        EXPECT_EQ(Events.Of(enemyId).Destroyed.size(), 1u);
        // An upper bound, since an enemy destroyed outright need not have been announced as dying.
        EXPECT_LE(Events.Of(enemyId).ToBeDestroyed.size(), 1u);
        EXPECT_EQ(Characters().CharacterCount(), 0u);
        EXPECT_TRUE(Level().HeroesOnLevel.empty());
        EXPECT_TRUE(Level().EnemiesOnLevel.empty());
        EXPECT_EQ(ViewsOut(), 0u) << "views and widgets back in their pools";
    }
}

TEST_F(CharacterLifecycleTest, DamageAtZeroHealthDoesNothing) {
    EnemyCharacter& enemy = Enemy("Goblin", EnemySpot);
    enemy.ApplyDamage(1000, true);
    Logs().Clear();
    int changes = 0;
    // Added after the killing hit, so only a change made by the second hit would be counted.
    enemy.ViewOrigin.Health.AddListener([&changes](const float&) { ++changes; });
    enemy.ApplyDamage(3, true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Logs().Entries().size(), 0u);
}

// A Goblin starts with 20 health: the first hit leaves 18, the second 16. The second must still
// take health although its line is not written.
TEST_F(CharacterLifecycleTest, TheHitLineIsWrittenOnlyWhenInformationIsLogged) {
    EnemyCharacter& enemy = Enemy("Goblin", EnemySpot);
    enemy.ApplyDamage(2, false);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Unit Goblin receives 2 damage, health left 18"));
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    Logs().Clear();
    enemy.ApplyDamage(2, false);
    EXPECT_EQ(enemy.Health(), 16);
    EXPECT_EQ(Logs().Entries().size(), 0u);
    // The level is set through a static call and not on the fixture, so it is put back for
    // whatever runs next.
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

TEST_F(CharacterLifecycleTest, ASavedHeroComesBackOnlyWithHealthLeft) {
    struct Case {
        float Saved;
        bool Back;
    };
    // NAN is listed because each ordered comparison with it is false: a check that refuses health
    // at or below 0 would let it through, while one that demands health above 0 refuses it.
    for (const Case c : {Case{25, true}, Case{0, false}, Case{-3, false}, Case{NAN, false}}) {
        SCOPED_TRACE(c.Saved);
        HeroCharacter* hero = Characters().RestoreHeroUnit(UnitType::Swordsman, HeroSpot, c.Saved);
        EXPECT_EQ(hero != nullptr, c.Back);
        if (hero) {
            EXPECT_EQ(hero->Health(), c.Saved);
            // Removes the hero before the next case, so that the list is empty at the end
            // whichever cases brought one back.
            hero->Destroy();
        }
    }
    EXPECT_TRUE(Level().HeroesOnLevel.empty());
}

TEST_F(CharacterLifecycleTest, RecordsThatCannotMakeACharacterAreRefusedWithALogLine) {
    // Taken by reference, because the spawns below must see the edited records.
    auto& units = game::Get::GameEconomy().PlayerUnits;
    auto& enemies = game::Get::LevelsEconomy().Enemies;
    // No Mage record; an Orc whose Health stat is gone.
    std::erase_if(units, [](const game::UnitEconomy& r) { return r.UnitId == "Mage"; });
    // The Orc record itself stays, so its spawn fails on the health, which reads as 0 when the
    // stat is missing. Dragon, further down, has no record at all.
    for (game::UnitEconomy& record : enemies) {
        if (record.UnitId == "Orc") {
            std::erase_if(record.Stats,
                          [](const game::StatValueData& s) { return s.StatType == StatType::Health; });
        }
    }
    EXPECT_EQ(Characters().SpawnHeroUnit(UnitType::Mage, HeroSpot), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Cannot find hero economy for unit type: Mage"));
    game::WaveEnemySetup setup;
    setup.EnemyId = "Orc";
    EXPECT_EQ(Characters().SpawnEnemyUnit(setup, EnemySpot), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'Orc' has a Health of 0"));
    setup.EnemyId = "Dragon";
    EXPECT_EQ(Characters().SpawnEnemyUnit(setup, EnemySpot), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Cannot find enemy economy for enemy ID: Dragon"));
    // A refused spawn must leave nothing behind, neither a counted character nor a view taken from
    // its pool.
    EXPECT_EQ(Characters().CharacterCount(), 0u);
    EXPECT_EQ(ViewsOut(), 0u);
}

// The last argument picks the class, true for melee. Setting 0.2 and then 0.5 must read as 0.5,
// not as a sum of 0.7.
TEST_F(CharacterLifecycleTest, BonusesReplaceEachOtherKeepToTheirClassAndEndWithTheLevel) {
    HeroCharacter& archer = Hero(UnitType::Archer, HeroSpot);
    Characters().SetStatPowerUp(StatType::Attack, 0.2f, true);
    Characters().SetStatPowerUp(StatType::Attack, 0.5f, true);
    HeroCharacter& swordsman = Hero(UnitType::Swordsman, HeroSpot);
    EXPECT_FLOAT_EQ(swordsman.StatPowerUp(StatType::Attack), 0.5f)
        << "the newest replaces, later spawns take it";
    EXPECT_FLOAT_EQ(archer.StatPowerUp(StatType::Attack), 0.0f) << "a melee bonus leaves ranged heroes alone";

    // Ends the level; the archer and the swordsman are not used after this.
    game::Get::LevelViewVars().Clear();
    EXPECT_FLOAT_EQ(Characters().StatPowerUp(StatType::Attack, true), 0.0f);
    LoadLevel();
    Step();
    HeroCharacter& next = Hero(UnitType::Swordsman, HeroSpot);
    EXPECT_FLOAT_EQ(next.StatPowerUp(StatType::Attack), 0.0f) << "the next level starts without it";
}

TEST_F(CharacterLifecycleTest, EnemiesAliveCountsThoseWithHealthLeft) {
    EXPECT_EQ(Characters().EnemiesAlive(), 0u);
    EnemyCharacter& first = Enemy("Goblin", EnemySpot);
    Enemy("Goblin", {-3, 0, 13});
    EXPECT_EQ(Characters().EnemiesAlive(), 2u);
    // The dying enemy leaves the alive count at once but keeps its place in the level's list, so
    // the two numbers differ until it is destroyed.
    first.ApplyDamage(1000, false);
    EXPECT_EQ(Characters().EnemiesAlive(), 1u) << "a dying enemy is no longer alive";
    EXPECT_EQ(Level().EnemiesOnLevel.size(), 2u);
}

}  // namespace
