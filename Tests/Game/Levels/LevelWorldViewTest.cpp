/*
 * Checks the parts of a loaded level that stand in the world: its markers, the gate, the enemy
 * spawn areas, the draw order, the pooled currency drop and the ball that removes characters. The
 * fixture boots the game, loads the level and runs one frame, after which the tests read the gate
 * through its label and wall material as well as through the level's health value. Changes to that
 * value are expected on the label without another frame, while the hit flash needs time to pass.
 * Several tests also count logged errors, so a silent fallback and a reported one are told apart.
 */
#include "Source/Game/Levels/LevelView.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Engine/Render2D/Material.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/GenericView.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Events/EventGateDestroyed.h"
#include "Source/Game/Levels/BallDestroyer.h"
#include "Source/Game/Levels/DropItem.h"
#include "Source/Game/Levels/EnemySpawnPriorityBounds.h"
#include "Source/Game/Levels/GateView.h"
#include "Source/Game/Levels/SpawnBounds.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Utils/TextLabel.h"
#include "Tests/Support/FieldWorld.h"

namespace {

using engine::LogLevel;
using engine::Vector3;

// The accessors look the level up at each call instead of keeping pointers, so they are usable
// once LoadLevel has run.
class LevelWorldViewTest : public zktest::FieldWorldTest {
protected:
    LevelWorldViewTest() {
        Boot();
        LoadLevel();
        // Subscribed before the first frame, so a gate that fell on starting would be counted too.
        game::ViewEventBus::Subscribe([this](const game::EventGateDestroyed&) { ++GateDestroyed; });
        Step();  // the gate starts
    }

    static game::LevelView& View() { return *Level().LevelView; }
    static game::GateView& Gate() { return *View().Gate; }
    // Reads the text on the label itself. The child is found by name, so renaming that node in the
    // level means changing it here as well.
    static std::string HealthText() {
        return Gate().GetSceneObject().Find("HealthText")->GetComponent<game::TextLabel>()->Text;
    }
    // The flash exists as a number in the wall's material: 0 is no tint. The const is cast away
    // because the material is fetched through a non-const renderer.
    static float Tint() {
        const auto* wall = Gate().GetSceneObject().Find("Wall")->GetComponent<engine::SpriteRenderer>();
        return const_cast<engine::SpriteRenderer*>(wall)->GetMaterial().GetFloat(
            game::GateView::TintProperty);
    }
    // Callers use the returned reference after the local handle is gone, so the node has to live
    // on in the scene.
    engine::Transform& Node(Vector3 at) {
        auto node = engine::SceneObject::Create("Node");
        node->GetTransform().SetPosition(at);
        return node->GetTransform();
    }

    int GateDestroyed = 0;
};

TEST_F(LevelWorldViewTest, TheShippedLevelSetsEveryFieldAndItsMarkersSpanTheField) {
    EXPECT_NE(View().Gate.Get(), nullptr);
    EXPECT_NE(View().Grid.Get(), nullptr);
    EXPECT_NE(View().HighlightZone.Get(), nullptr);
    // Asserted, not just expected, because the lines below go through these two pointers.
    ASSERT_NE(View().GateWanderBounds.Get(), nullptr);
    ASSERT_NE(View().EnemySpawnBounds.Get(), nullptr);
    EXPECT_EQ(View().EnemySpawnBounds->Bounds().size(), 3u);
    // The two corners span x from -4.5 to 4.5 and z up to 15; the draw order is computed from the
    // same left and top edges.
    EXPECT_EQ(View().BottomLeftEdge->GetTransform().Position(), (Vector3{-4.5f, 0, -13.5f}));
    EXPECT_EQ(View().TopRightEdge->GetTransform().Position(), (Vector3{4.5f, 0, 15}));
    // Bottom to top: the grid, the gate, the wander area in front of it, the spawn areas.
    const float gridTop = Grid().MaxPositionWorld().z;
    const float gate = Gate().GetTransform().Position().z;
    const Vector3 wander = View().GateWanderBounds->BottomLeft->GetTransform().Position();
    EXPECT_LT(gridTop, gate);
    EXPECT_LT(gate, wander.z);
    // Every spawn area has to begin more than 6 units beyond the wander area and may touch the
    // field's top edge without crossing it.
    for (const auto& box : View().EnemySpawnBounds->Bounds()) {
        EXPECT_GT(box->BottomLeft->GetTransform().Position().z,
                  View().GateWanderBounds->TopRight->GetTransform().Position().z + 6)
            << "room for the battle";
        EXPECT_LE(box->TopRight->GetTransform().Position().z,
                  View().TopRightEdge->GetTransform().Position().z);
    }
    EXPECT_NE(Gate().DamageReceiverTransform(), nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0u);
}

// Damage is subtracted from the level's health value, stopped at 0, and the fall is announced on
// the hit that reaches 0.
TEST_F(LevelWorldViewTest, TheGateTakesDamageDownToExactlyZeroAndFallsOnce) {
    Level().GateHealth.SetValue(10);
    EXPECT_EQ(HealthText(), "10");
    // 10 - 4 leaves 6. The second argument is false here, and the check after three frames shows
    // that no flash follows.
    Gate().ApplyDamage(4, false);
    EXPECT_EQ(Level().GateHealth.Value(), 6);
    EXPECT_EQ(HealthText(), "6");
    EXPECT_EQ(GateDestroyed, 0);
    Step(3);
    EXPECT_EQ(Tint(), 0) << "no flash without a hit";

    // A hit of 5 on 3 health would give -2 by plain subtraction.
    Level().GateHealth.SetValue(3);
    Gate().ApplyDamage(5, true);
    EXPECT_EQ(Level().GateHealth.Value(), 0) << "not -2";
    EXPECT_EQ(HealthText(), "0");
    EXPECT_EQ(GateDestroyed, 1);
    // Health is already 0, so this hit must change neither the value nor the number of
    // announcements.
    Gate().ApplyDamage(5, true);
    EXPECT_EQ(Level().GateHealth.Value(), 0);
    EXPECT_EQ(GateDestroyed, 1) << "a fallen gate takes no more damage";
    EXPECT_EQ(Gate().Health(), 0);
}

// The label rounds to a whole number, so 1234.6 reads "1,235", and it shows a negative value as 0.
TEST_F(LevelWorldViewTest, TheHealthLabelGroupsDigitsWithoutDecimalsAndAHitFlashesAndFades) {
    Level().GateHealth.SetValue(1234.6f);
    EXPECT_EQ(HealthText(), "1,235");
    Level().GateHealth.SetValue(-3);
    EXPECT_EQ(HealthText(), "0");

    Level().GateHealth.SetValue(100);
    Gate().ApplyDamage(1, true);
    // Halfway through the 0.3 s the tint is still near three quarters; the tolerance leaves room
    // for the length of a frame.
    App().RunFor(0.15);
    EXPECT_NEAR(Tint(), 0.75f, 0.05f);
    // 0.15 + 0.2 = 0.35 s since the hit, just past the end of the fade.
    App().RunFor(0.2);
    EXPECT_NEAR(Tint(), 0, 1e-4f) << "back to none after 0.3 s";
}

TEST_F(LevelWorldViewTest, EnemiesSpawnInTheAreaOfTheirPriorityAndAPriorityBelowOneTakesTheFirst) {
    const auto& boxes = View().EnemySpawnBounds->Bounds();
    struct Case {
        int32_t Priority;
        size_t Box;
    };
    // Priority p takes box p - 1, held within 0 to 2: 3 gives box 2, 7 also gives box 2, and 0 and
    // -3 give box 0.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {7, 2}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        // The position is random, so each priority is drawn twenty times to make a stray point
        // likely to show.
        for (int i = 0; i < 20; ++i) {
            const Vector3 p = View().EnemySpawnBounds->GetRandomEnemySpawnPosition(c.Priority);
            EXPECT_TRUE(boxes[c.Box]->IsPointInsideBounds(p)) << "priority " << c.Priority;
        }
    }
    // Priorities outside the range are accepted without an error.
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

TEST_F(LevelWorldViewTest, WithoutSpawnAreasAnEnemyIsPlacedInFrontOfTheGateAndThatIsLogged) {
    auto empty = engine::SceneObject::Create("NoAreas");
    // This component has no areas of its own, so its positions have to come from the loaded
    // level's wander area.
    auto& none = empty->AddComponent<game::EnemySpawnPriorityBounds>();
    for (int enemy = 0; enemy < 5; ++enemy) {
        EXPECT_TRUE(View().GateWanderBounds->IsPointInsideBounds(none.GetRandomEnemySpawnPosition(1)));
    }
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "'NoAreas' has no enemy spawn area"));
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u) << "said once, not once per enemy";

    // A box without its corners is a template error too: its own position stands in.
    auto broken = engine::SceneObject::Create("Broken");
    broken->GetTransform().SetPosition({1, 0, 2});
    auto& box = broken->AddComponent<game::SpawnBounds>();
    EXPECT_EQ(box.GetRandomPositionInside(), (Vector3{1, 0, 2}));
    EXPECT_FALSE(box.IsPointInsideBounds({1, 0, 2}));
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "The spawn area 'Broken' lacks a corner marker"));
}

// Depth weighs 100 per unit and the sideways offset 1 per unit. Across a field 9 wide the offset
// stays below 100, so a full unit of depth outweighs it.
TEST_F(LevelWorldViewTest, TheDrawOrderPutsNearerAndFurtherRightOnTop) {
    // (15 - z) * 100 + (x + 4.5), truncated.
    EXPECT_EQ(View().GetOrderInLayerForTransform(Node({0, 0, 0})), 1504);
    // The top left corner of the field is the origin of the order: (15 - 15) * 100 + (-4.5 + 4.5)
    // = 0.
    EXPECT_EQ(View().GetOrderInLayerForTransform(Node({-4.5f, 0, 15})), 0);
    EXPECT_GT(View().GetOrderInLayerForTransform(Node({1, 0, 3})),
              View().GetOrderInLayerForTransform(Node({0, 0, 3})));
    // 1304 against 1208: one unit nearer wins over four units further right.
    EXPECT_GT(View().GetOrderInLayerForTransform(Node({0, 0, 2})),
              View().GetOrderInLayerForTransform(Node({4, 0, 3})));
    // About 1e10 does not fit in 32 bits, and the expected result is the lowest value, not the
    // highest.
    EXPECT_EQ(View().GetOrderInLayerForTransform(Node({0, 0, -1e8f})), std::numeric_limits<int32_t>::min());
}

TEST_F(LevelWorldViewTest, TheSoftCurrencyDropIsAPooledView) {
    auto* drop = game::ViewGenerator::GetOrCreateItemView<game::DropItem>(game::PrefabPath::Drop_Soft);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->PrefabName(), "DropItemSc#" + std::to_string(drop->Index()));
    // Once released, the same object has to come back from the next request instead of a new one.
    game::ViewGenerator::ReleaseItemView(drop);
    EXPECT_EQ(game::ViewGenerator::GetOrCreateItemView<game::DropItem>(game::PrefabPath::Drop_Soft), drop);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

// Characters whose views stand on scene objects; they record their end.
struct Hero : game::HeroCharacter {
    game::AbstractBaseView* View = nullptr;
    // Points to a list owned by the test and must be set before ForceDestroy, which writes through
    // it.
    std::vector<std::string>* Ended = nullptr;
    game::AbstractBaseView* CurrentView() const override { return View; }
    void ForceDestroy() override { Ended->push_back("hero"); }
};
// The enemy counterpart, with its own label, so that the shared list shows which kind was removed
// and in what order.
struct Enemy : game::EnemyCharacter {
    game::AbstractBaseView* View = nullptr;
    std::vector<std::string>* Ended = nullptr;
    game::AbstractBaseView* CurrentView() const override { return View; }
    void ForceDestroy() override { Ended->push_back("enemy"); }
};

// The ball finds a character by comparing the struck object with the objects of the characters'
// views.
TEST_F(LevelWorldViewTest, ABallRemovesTheCharacterWhoseViewItHits) {
    std::vector<std::string> ended;
    auto heroObject = engine::SceneObject::Create("HeroView");
    auto enemyObject = engine::SceneObject::Create("EnemyView");
    auto other = engine::SceneObject::Create("Rock");
    Hero hero;
    hero.View = &heroObject->AddComponent<game::GenericView>();
    hero.Ended = &ended;
    Hero viewless;
    viewless.Ended = &ended;
    Enemy enemy;
    enemy.View = &enemyObject->AddComponent<game::GenericView>();
    enemy.Ended = &ended;
    // The hero without a view stands first, so the search has to get past a null view to reach the
    // one that was hit.
    Level().HeroesOnLevel = {&viewless, &hero};
    Level().EnemiesOnLevel = {&enemy};
    auto& ball = engine::SceneObject::Create("Ball")->AddComponent<game::BallDestroyer>();

    // The rock belongs to no character, so hitting it removes nobody.
    ball.OnCollisionEnter2D(*other);
    EXPECT_TRUE(ended.empty());
    ball.OnCollisionEnter2D(*enemyObject);
    EXPECT_EQ(ended, std::vector<std::string>{"enemy"});
    ball.OnCollisionEnter2D(*heroObject);
    EXPECT_EQ(ended, (std::vector<std::string>{"enemy", "hero"}));
    // The level outlives these local characters and holds plain pointers to them, so the lists are
    // emptied before the test returns.
    Level().HeroesOnLevel.clear();
    Level().EnemiesOnLevel.clear();
}

}  // namespace
