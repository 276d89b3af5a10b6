/*
 * Checks what the player sees of a character: its health bar, the state of a reused view, the
 * drawing order and the return of an effect to its pool. Health changes reach the widget through
 * the character's ViewOrigin, which is also how a test finds the right widget. Animated values are
 * read after a counted number of steps, while the sorting tests call Update themselves with chosen
 * times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Render2D/SortingGroup.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Battle/CharacterUiWidget.h"
#include "Source/Game/Battle/PooledView.h"
#include "Source/Game/Events/EventLevelStarted.h"
#include "Source/Game/Levels/SimpleVFX.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

using game::EnemyCharacter;
using game::HeroCharacter;
using game::UnitType;

class CharacterViewsTest : public zktest::BattleWorldTest {
protected:
    void SetUp() override { StartLevel(1000); }

    // The health widget that follows the character.
    static game::CharacterUiWidget& WidgetOf(const game::CharacterViewOrigin& origin) {
        for (const auto& [index, view] : game::ViewGenerator::ActiveViews()) {
            auto* widget = dynamic_cast<game::CharacterUiWidget*>(view.Get());
            if (widget && widget->Origin() == &origin) {
                return *widget;
            }
        }
        throw std::runtime_error("no widget");
    }

    static int32_t OrderOf(const HeroCharacter& hero) {
        return hero.GetView()->GetSortingGroup()->OrderInLayer;
    }
};

TEST_F(CharacterViewsTest, TheHealthBarShowsBelowFullTrailsWhiteAndStaysInsideZeroToOne) {
    EnemyCharacter& enemy = Enemy("Goblin", {3, 0, 13});  // 20 health
    game::CharacterUiWidget& widget = WidgetOf(enemy.ViewOrigin);
    EXPECT_FALSE(widget.IsBarShown()) << "a full-health character shows no bar";

    // 5 of 20 health gone leaves a fill of 0.75.
    enemy.ApplyDamage(5, false);
    EXPECT_TRUE(widget.IsBarShown());
    EXPECT_FLOAT_EQ(widget.Fill(), 0.75f) << "the coloured bar drops at once";
    EXPECT_GT(widget.WhiteFill(), 0.95f) << "the white bar starts from where it stood";
    Step(8);  // 0.133 s of the 0.25 s
    EXPECT_GT(widget.WhiteFill(), 0.75f);
    EXPECT_LT(widget.WhiteFill(), 1.0f);
    // 18 steps since the hit make 0.3 s, so the 0.25 s trail is over and both bars agree.
    Step(10);
    EXPECT_FLOAT_EQ(widget.WhiteFill(), 0.75f);

    enemy.ApplyDamage(500, false);
    EXPECT_FLOAT_EQ(widget.Fill(), 0.0f) << "an overkill reads as empty, not below";
    Step(20);
    EXPECT_FLOAT_EQ(widget.WhiteFill(), 0.0f);
}

TEST_F(CharacterViewsTest, AHealthBackAtFullHidesTheBar) {
    HeroCharacter& hero = Hero(UnitType::Swordsman, {-3, 0, 2});
    game::CharacterUiWidget& widget = WidgetOf(hero.ViewOrigin);
    hero.ApplyDamage(10, false);
    ASSERT_TRUE(widget.IsBarShown());
    // Written straight to the observed value, so the bar has to react to the change itself and not
    // to a particular healing call.
    hero.ViewOrigin.Health.SetValue(hero.ViewOrigin.MaxHealth);
    EXPECT_FALSE(widget.IsBarShown());
}

TEST_F(CharacterViewsTest, ADeadCharactersViewComesBackOpaqueAndUntinted) {
    EnemyCharacter& first = Enemy("Goblin", {3, 0, 13});
    const auto* view = first.GetView();
    first.ApplyDamage(1, true);
    first.ApplyDamage(1000, true);
    // 0.75 s, past the half-second destroy, so the view is back in its pool before the next spawn
    // asks for one.
    Step(45);
    EnemyCharacter& second = Enemy("Goblin", {3, 0, 13});
    // Without the same view the two checks below would prove nothing about the reset. The old
    // pointer is only compared, never followed.
    ASSERT_EQ(second.GetView(), view) << "the pool hands the same view out again";
    EXPECT_FLOAT_EQ(second.GetView()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(second.GetView()->Tint(), 0.0f);
}

// Each unit down from the top edge adds 100 and each unit from the left edge adds 1. At (-3.5,
// 14.5) that is 50 + 1 = 51; at the origin it is 1500 + 4.5, with the half dropped.
TEST_F(CharacterViewsTest, TheOrderComesFromTheGroundPosition) {
    // The level's corners are (-4.5, -13.5) and (4.5, 15).
    struct Case {
        engine::Vector3 At;
        int32_t Order;
    };
    for (const Case c : {Case{{-4.5f, 0, 15}, 0}, Case{{-4.5f, 0, 14.5f}, 50}, Case{{-3.5f, 0, 14.5f}, 51},
                         Case{{0, 0, 0}, 1504}}) {
        engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("Node");
        node->GetTransform().SetPosition(c.At);
        EXPECT_EQ(Sorting().GetOrderInLayerForTransform(node->GetTransform()), c.Order) << c.At.z;
    }
    Level().LevelView.Reset();
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("Node");
    EXPECT_EQ(Sorting().GetOrderInLayerForTransform(node->GetTransform()), 0) << "no level view";
}

// Moving down to z 14 should turn 50 into 100, but only when enough time has gathered: 0.04 is too
// little, and 0.02 more, 0.06 in all, is enough.
TEST_F(CharacterViewsTest, CharactersAreSortedAtSpawnThenEveryFiftiethOfASecond) {
    HeroCharacter& hero = Hero(UnitType::Archer, {-4.5f, 0, 14.5f});
    EXPECT_EQ(OrderOf(hero), 50) << "at once";
    // Uses up any time already gathered, so that the 0.04 below counts from zero.
    Sorting().Update(0.05f, 0);  // whatever time gathered before
    hero.GetView()->GetTransform().SetPosition({-4.5f, 0, 14});
    Sorting().Update(0.04f, 0);
    EXPECT_EQ(OrderOf(hero), 50) << "not yet";
    Sorting().Update(0.02f, 0);
    EXPECT_EQ(OrderOf(hero), 100);
}

TEST_F(CharacterViewsTest, HeroesBroughtBackBeforeTheLevelStartsAreSortedLikeSpawnedOnes) {
    HeroCharacter& hero = Hero(UnitType::Archer, {-4.5f, 0, 14.5f});
    game::ViewEventBus::Publish(game::EventLevelStarted());
    // The hero was there before the event, and must be listed once, not left out or added twice.
    EXPECT_EQ(Sorting().ListedCount(), 1u);
    hero.GetView()->GetTransform().SetPosition({-4.5f, 0, 14});
    Sorting().Update(0.1f, 0);
    EXPECT_EQ(OrderOf(hero), 100);

    hero.Destroy();
    EXPECT_EQ(Sorting().ListedCount(), 0u);
    game::EventCharacterDestroyed again;
    again.Character = nullptr;
    game::ViewEventBus::Publish(again);  // nothing listed: nothing changes
    EXPECT_EQ(Sorting().ListedCount(), 0u);
}

TEST_F(CharacterViewsTest, AnEffectWithoutParticlesGoesBackToItsPoolAfterItsDelay) {
    // A template with a transform and the effect component but no particles, so only ReleaseDelay
    // can decide when it ends.
    engine::Templates::Register("Test/EmptyVfx",
                                {{"name", "EmptyVfx"},
                                 {"components",
                                  {{{"type", "Transform"}, {"fields", nlohmann::ordered_json::object()}},
                                   {{"type", "SimpleVFX"}, {"fields", {{"ReleaseDelay", 0.5}}}}}}});
    auto* vfx = game::TakePooledView<game::SimpleVFX>("Test/EmptyVfx");
    ASSERT_NE(vfx, nullptr);
    // 24 steps are 0.4 s, before the 0.5 s delay; 12 more make 0.6 s, after it. The pointer can
    // still be read then because the view is pooled, not freed.
    Step(24);
    EXPECT_TRUE(vfx->IsActive());
    Step(12);
    EXPECT_FALSE(vfx->IsActive());
    EXPECT_EQ(ViewsOut(), 0u);
}

}  // namespace
