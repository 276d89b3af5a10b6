#include <gtest/gtest.h>

#include <vector>

#include "Tests/Game/Battle/BattleWorld.h"

namespace {

using game::EnemyCharacter;
using game::HeroCharacter;
using game::UnitType;

class TargetTieTest : public zktest::BattleWorldTest {};

// Only a strictly shorter path takes an enemy off its choice: at the same path length the gate, or the hero
// listed first, stays its target.
TEST_F(TargetTieTest, AtTheSamePathLengthTheGateOrTheEarlierHeroStays) {
    struct Case {
        const char* Name;
        std::vector<engine::Vector3> Heroes;  // an empty place stands for the gate's aim
        // The hero chosen, by its place in the list; -1 for the gate.
        int Chosen;
    };
    const engine::Vector3 nearer{1.5f, 0, 5};
    const std::vector<Case> cases = {
        {"a hero on the gate's aim", {{}}, -1},
        {"two heroes on one spot", {nearer, nearer}, 0},
        {"a nearer hero after a hero on the gate's aim", {{}, nearer}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RestartFieldWorld();
        StartLevel(1000);
        std::vector<HeroCharacter*> heroes;
        for (const engine::Vector3 at : c.Heroes) {
            heroes.push_back(&Hero(UnitType::Swordsman, at == engine::Vector3::Zero() ? GateAim() : at));
        }
        for (size_t i = 0; i < heroes.size(); ++i) {
            heroes[i]->Movement()->Stop();
            if (c.Heroes[i] == engine::Vector3::Zero()) {
                ASSERT_LT(engine::Vector3::Distance(At(*heroes[i]), GateAim()), 1e-4f) << "on the aim itself";
            }
        }
        EnemyCharacter& enemy = Enemy("Goblin", {0, 0, 6});
        Step();
        const game::IDamageReceiver* target = enemy.AI().CurrentTarget();
        ASSERT_NE(target, nullptr);
        const game::IDamageReceiver* expected =
            c.Chosen < 0 ? static_cast<const game::IDamageReceiver*>(&Gate())
                         : static_cast<const game::IDamageReceiver*>(heroes[static_cast<size_t>(c.Chosen)]);
        EXPECT_EQ(target, expected);
    }
}

// The same rule for a hunting hero: of two enemies on one spot the one listed first stays its choice.
TEST_F(TargetTieTest, AHeroKeepsTheEarlierOfTwoEnemiesAtTheSamePathLength) {
    StartLevel(1000);
    StartBattle();
    EnemyCharacter& first = Enemy("Goblin", {1.5f, 0, 8});
    Enemy("Goblin", {1.5f, 0, 8});
    HeroCharacter& hero = Hero(UnitType::Archer, {0, 0, 4});
    Step();  // the hero decides before anyone has moved
    EXPECT_EQ(hero.AI().CurrentTargetEnemy(), &first);
}

}  // namespace
