/*
 * Checks when a character AI decides and attacks, which target it picks, and what its movement
 * answers without a navigation surface. The timing tests drive TimedAi by hand with chosen frame
 * lengths, so due times can be worked out on paper. The targeting tests run characters in the
 * battle world instead, where Step moves everything on and the test then reads the AI's target and
 * state. Positions are picked so that path lengths settle each choice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Battle/BaseCharacterAi.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

using game::CharacterAiState;
using game::EnemyCharacter;
using game::HeroCharacter;
using game::LogicRef;
using game::StatType;
using game::UnitType;

// A fighter standing on its target: only the timing of the decisions and the attacks is left to see.
struct StandingFighter {
    // Built without an agent: the timing tests need a movement object to hand out, not one that
    // goes anywhere.
    game::NavMeshMovement Mover{nullptr};
    float AttackSpeed = 1;
    game::NavMeshMovement* Movement() { return &Mover; }
    // Answers for the two stats set up here, with a fixed FireRange of 1; other stats read as 0.
    float GetStat(StatType type) const {
        return type == StatType::AttackSpeed ? AttackSpeed : type == StatType::FireRange ? 1.0f : 0.0f;
    }
};

// Replaces the decision and attack hooks with recorders, so that a test can compare the frame
// numbers on which they were called with an expected list.
class TimedAi : public game::BaseCharacterAi<StandingFighter> {
public:
    using BaseCharacterAi::BaseCharacterAi;

    int Decisions = 0;
    std::vector<int> DecisionFrames;
    std::vector<int> AttackFrames;

    // One simulated frame. Update and StepFight get the same delta, and the counter moves on only
    // after both, so a decision and an attack made in one call carry the same number and the first
    // frame is 0.
    void Frame(float deltaTime) {
        Update(deltaTime);
        StepFight(deltaTime, true, engine::Vector3::Zero());
        ++_frame;
    }
    void OnAiTimeUpdate() override {
        ++Decisions;
        DecisionFrames.push_back(_frame);
    }

protected:
    void ClearTarget() override {}
    void AttackTarget() override { AttackFrames.push_back(_frame); }

private:
    int _frame = 0;
};

class CharacterAiTimingTest : public zktest::EngineTest {};

// After the 0.3 step the count starts from zero: 0.2 and 0.04 reach 0.24, and 0.01 more makes the
// quarter second. The 1.0 step covers four intervals yet yields one decision, and a zero delta
// yields none.
TEST_F(CharacterAiTimingTest, DecidesAtOnceThenEveryQuarterSecondDroppingTheRemainder) {
    StandingFighter fighter;
    TimedAi ai(fighter);
    // After each delta, the decisions so far. 0.3 decides once and leaves nothing over: 0.2 more is not
    // enough.
    const std::vector<std::pair<float, int>> steps = {{0.01f, 1}, {0.3f, 2}, {0.2f, 2}, {0.04f, 2},
                                                      {0.01f, 3}, {1.0f, 4}, {0.0f, 4}};
    for (const auto& [delta, decisions] : steps) {
        ai.Frame(delta);
        EXPECT_EQ(ai.Decisions, decisions) << "after " << delta;
    }
}

// Characters spawned together spread their decisions: the one after the first comes early by the phase.
TEST_F(CharacterAiTimingTest, ThePhaseBringsOnlyTheSecondDecisionForward) {
    struct Case {
        float Phase;
        std::vector<int> Expected;
    };
    // Frames of 1/16 s: four make an interval.
    for (const Case& c : {Case{0, {0, 4, 8, 12}}, Case{0.125f, {0, 2, 6, 10}}, Case{0.1875f, {0, 1, 5, 9}},
                          Case{0.25f, {0, 4, 8, 12}}, Case{-1, {0, 4, 8, 12}}}) {
        SCOPED_TRACE(c.Phase);
        StandingFighter fighter;
        TimedAi ai(fighter);
        ai.SetDecisionPhase(c.Phase);
        for (int i = 0; i < 13; ++i) {
            // 0.0625 and its multiples are exact in binary, so four frames add up to exactly 0.25
            // and rounding cannot shift a decision by a frame.
            ai.Frame(0.0625f);
        }
        EXPECT_EQ(ai.DecisionFrames, c.Expected);
    }
}

TEST_F(CharacterAiTimingTest, AFighterAttacksAtOnceThenEveryAttackSpeedSeconds) {
    struct Case {
        float Delta;
        float AttackSpeed;
        int Frames;
        std::vector<int> Expected;
    };
    const std::vector<Case> cases = {
        {0.125f, 1.0f, 20, {0, 8, 16}},
        {0.25f, 0.6f, 10, {0, 3, 6, 9}},  // 0.6 → 0.35 → 0.1 → -0.15: due on the third frame after
        {0.5f, 0.25f, 4, {0, 1, 2, 3}},   // a frame longer than the interval attacks once per frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Delta);
        StandingFighter fighter;
        // Set before the AI is built, so the value is in place whenever the AI first reads it.
        fighter.AttackSpeed = c.AttackSpeed;
        TimedAi ai(fighter);
        for (int i = 0; i < c.Frames; ++i) {
            ai.Frame(c.Delta);
        }
        EXPECT_EQ(ai.AttackFrames, c.Expected);
        EXPECT_EQ(ai.State, CharacterAiState::Fighting);
    }
}

class CharacterAiTest : public zktest::BattleWorldTest {
protected:
    void SetUp() override { StartLevel(1000); }

    // Where the hero's agent is heading, which shows the point the AI last aimed it at.
    static engine::Vector3 Destination(const HeroCharacter& hero) {
        return hero.GetView()->NavMeshAgent()->Destination();
    }
};

// Path lengths from the enemy to the gate's aim (0, 0, 0.9) and to a hero decide; only a strictly shorter
// path takes the enemy off the gate.
TEST_F(CharacterAiTest, AnEnemyGoesForTheGateOrAHeroNearerByPath) {
    struct Case {
        const char* Name;
        bool WithHero;
        engine::Vector3 HeroAt;
        bool GoesForHero;
    };
    // From the enemy at (0, 0, 6) the gate's aim is 5.1 away. The near hero is about 1.8 away and
    // wins; the one at z 13.5 is 7.5 away and loses.
    const std::vector<Case> cases = {
        {"no hero", false, {}, false},
        {"a hero a step away", true, {1.5f, 0, 5}, true},
        {"a hero behind the enemy, farther than the gate", true, {0, 0, 13.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new world for each case, so that characters of the previous one cannot be chosen as
        // targets. It needs its level started again, as SetUp did for the first.
        RestartFieldWorld();
        StartLevel(1000);
        HeroCharacter* hero = c.WithHero ? &Hero(UnitType::Swordsman, c.HeroAt) : nullptr;
        EnemyCharacter& enemy = Enemy("Goblin", {0, 0, 6});
        Step();
        const game::IDamageReceiver* target = enemy.AI().CurrentTarget();
        ASSERT_NE(target, nullptr);
        // Without a hero the cast pointer stays null, and the target was just asserted not to be,
        // so the comparison is false as that case expects.
        EXPECT_EQ(target == static_cast<const game::IDamageReceiver*>(hero), c.GoesForHero);
        EXPECT_EQ(target == static_cast<const game::IDamageReceiver*>(&Gate()), !c.GoesForHero);
        EXPECT_EQ(enemy.AI().State, CharacterAiState::Traveling);
    }
}

// Two heroes mirrored about the enemy are equally far by path: the one listed first is chosen, whichever
// side it stands on.
TEST_F(CharacterAiTest, OnATieBetweenHeroesTheEarlierListedOneIsChosen) {
    const engine::Vector3 left{-1.5f, 0, 5};
    const engine::Vector3 right{1.5f, 0, 5};
    for (const bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left listed first" : "right listed first");
        RestartFieldWorld();
        StartLevel(1000);
        HeroCharacter& first = Hero(UnitType::Swordsman, leftFirst ? left : right);
        HeroCharacter& second = Hero(UnitType::Swordsman, leftFirst ? right : left);
        EnemyCharacter& enemy = Enemy("Goblin", {0, 0, 6});
        // The tie must be exact, or the shorter path would decide and the list order would not be
        // tested. The value is checked first because two empty results would also compare equal.
        const auto length = first.Movement()->SharedPathLengthTo(At(enemy));
        ASSERT_TRUE(length.has_value());
        ASSERT_EQ(length, second.Movement()->SharedPathLengthTo(At(enemy)));
        Step();
        EXPECT_EQ(enemy.AI().CurrentTarget(), static_cast<const game::IDamageReceiver*>(&first));
    }
}

TEST_F(CharacterAiTest, AHeroFollowsAMovingEnemy) {
    HeroCharacter& hero = Hero(UnitType::Swordsman, {-3, 0, 2});
    EnemyCharacter& enemy = Enemy("Goblin", {3, 0, 13});
    StartBattle();
    Step(2);
    ASSERT_EQ(hero.AI().CurrentTargetEnemy(), &enemy);
    const engine::Vector3 firstAim = Destination(hero);
    // At 60 steps a second this is 0.75 s, long enough for several decisions. The bound inside is
    // 0.25 s of movement at 1.5 units a second plus 0.1 of slack, 0.475 in all.
    for (int i = 0; i < 45; ++i) {
        Step();
        if (hero.AI().State == CharacterAiState::Traveling) {
            // Aimed at where the enemy stood at the last decision, at most a quarter second ago.
            EXPECT_LT(engine::Vector3::Distance(Destination(hero), At(enemy)), 0.25f * 1.5f + 0.1f) << i;
        }
    }
    EXPECT_GT(engine::Vector3::Distance(Destination(hero), firstAim), 0.5f) << "the aim moved with the enemy";
}

TEST_F(CharacterAiTest, ADeadTargetReadsAsNoneAndTheHeroChoosesAgain) {
    HeroCharacter& hero = Hero(UnitType::Archer, {0, 0, 3});
    EnemyCharacter& near = Enemy("Goblin", {0.5f, 0, 6.5f});
    EnemyCharacter& far = Enemy("Goblin", {-3, 0, 13});
    StartBattle();
    Step(2);
    ASSERT_EQ(hero.AI().CurrentTargetEnemy(), &near);
    near.ApplyDamage(1000, false);
    Step();
    EXPECT_NE(hero.AI().CurrentTargetEnemy(), &near) << "dying, still listed, yet no target";
    // 16 steps are about 0.27 s, just over one decision interval, so the hero has had its chance
    // to choose again.
    Step(16);
    EXPECT_EQ(hero.AI().CurrentTargetEnemy(), &far) << "not the dying one again";
}

TEST_F(CharacterAiTest, AFighterWhoseTargetLeavesItsReachTravelsAgain) {
    EnemyCharacter& enemy = Enemy("Goblin", {0, 0, 6});
    HeroCharacter& hero = Hero(UnitType::Boarman, {0.6f, 0, 6});
    ASSERT_TRUE(StepUntil([&] { return enemy.AI().State == CharacterAiState::Fighting; }, 30));
    ASSERT_EQ(enemy.AI().CurrentTarget(), &hero);
    // Puts the hero 5 units from the enemy, whose state must change within the single step that
    // follows.
    hero.Movement()->Teleport({-3, 0, 2});
    Step();
    EXPECT_EQ(enemy.AI().State, CharacterAiState::Traveling) << "no fighting from across the field";
}

TEST_F(CharacterAiTest, AHeroDestroyedBeforeItsBattleCheckIsLeftAlone) {
    StartBattle();
    Enemy("Goblin", {3, 0, 13});
    HeroCharacter& hero = Hero(UnitType::Swordsman, {0, 0, 3});
    // Ends the hero before any step has run since its spawn. The reference is not used after this;
    // the test looks only at the log and the level's list.
    hero.Destroy();
    Step(3);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(Level().HeroesOnLevel.empty());
}

class NavMeshMovementTest : public zktest::EngineTest {};

TEST_F(NavMeshMovementTest, WithoutASurfaceNothingIsReachableAndNoPointIsFound) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Walker");
    auto* agent = &object->AddComponent<engine::NavigationAgent>();
    game::NavMeshMovement movement(agent);
    EXPECT_EQ(movement.GetPathLength({3, 0, 4}), game::NavMeshMovement::Unreachable)
        << "an unplanned path is farthest, never nearest";
    // Starts away from zero so that the check below proves the failed search wrote the point.
    engine::Vector3 point{7, 7, 7};
    EXPECT_FALSE(movement.GetRandomPoint({1, 0, 1}, 1, point));
    EXPECT_EQ(point, engine::Vector3::Zero());
    EXPECT_FALSE(movement.SharedPathLengthTo({3, 0, 4}).has_value());
}

}  // namespace
