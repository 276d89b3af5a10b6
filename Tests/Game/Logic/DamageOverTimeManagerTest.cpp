/*
 * Checks that the manager visits the characters listed in the level's view variables on each game
 * time step, between Init and Deinit or its destruction. A recording subclass replaces the visits
 * with a list of names, so the tests compare order and count without applying damage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/DamageOverTimeManager.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ServiceBoot.h"

namespace {

struct Hero : game::HeroCharacter {
    explicit Hero(std::string name) : Name(std::move(name)) {}
    std::string Name;
};
struct Enemy : game::EnemyCharacter {
    explicit Enemy(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// The casts in the overrides hold because the tests put nothing but their own Hero and Enemy
// objects into the level lists.
class RecordingManager : public game::DamageOverTimeManager {
public:
    std::vector<std::string> Visits;

protected:
    void VisitHero(game::HeroCharacter& hero, float) override {
        Visits.push_back(static_cast<Hero&>(hero).Name);
    }
    void VisitEnemy(game::EnemyCharacter& enemy, float) override {
        Visits.push_back(static_cast<Enemy&>(enemy).Name);
    }
};

class DamageOverTimeManagerTest : public zktest::EngineTest {
protected:
    DamageOverTimeManagerTest() { zktest::BootServices(App(), {ZK_SERVICE(game::GameTimeService)}); }

    std::shared_ptr<RecordingManager> Manager = std::make_shared<RecordingManager>();
    // The level lists only point at characters; their owner here is the test.
    Hero Hero0{"hero 0"}, Hero2{"hero 2"};
    Enemy Enemy0{"enemy 0"}, Enemy1{"enemy 1"};
};

TEST_F(DamageOverTimeManagerTest, EveryGameTimeStepWalksTheHeroesThenTheEnemiesFromTheLast) {
    auto& level = game::Get::LevelViewVars();
    // The empty slot in the middle must be skipped without ending the walk: index 2 is visited
    // first, then index 0.
    level.HeroesOnLevel = {&Hero0, nullptr, &Hero2};
    level.EnemiesOnLevel = {&Enemy0, &Enemy1};
    Manager->Init();
    Step();
    EXPECT_EQ(Manager->Visits, (std::vector<std::string>{"hero 2", "hero 0", "enemy 1", "enemy 0"}));
    EXPECT_EQ(level.HeroesOnLevel.size(), 3u) << "the walk changes nothing";

    Manager->Deinit();
    Manager->Visits.clear();
    Step();
    EXPECT_TRUE(Manager->Visits.empty()) << "no walk once deinitialised";
}

TEST_F(DamageOverTimeManagerTest, WithEmptyListsAndNoLevelViewItDoesNothing) {
    Manager->Init();
    Manager->Init();  // a second showing without a hide in between still walks once per step
    game::Get::LevelViewVars().EnemiesOnLevel = {&Enemy0};
    Step();
    EXPECT_EQ(Manager->Visits, std::vector<std::string>{"enemy 0"});
    game::Get::LevelViewVars().EnemiesOnLevel.clear();
    Manager->Visits.clear();
    // Three steps, so that an empty list is walked repeatedly and not just once.
    Step(3);
    EXPECT_TRUE(Manager->Visits.empty());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(DamageOverTimeManagerTest, AManagerThatGoesAwayStopsListening) {
    Manager->Init();
    // Destroyed without Deinit, so the destructor has to remove the handler. An enemy is listed
    // before the step to give a leftover handler something to visit, and the count of zero shows
    // none remains.
    Manager.reset();
    game::Get::LevelViewVars().EnemiesOnLevel = {&Enemy0};
    Step();
    EXPECT_EQ(game::ServiceLocator::Get<game::GameTimeService>()->OnDeltaTime.Count(), 0u);
}

}  // namespace
