#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Game/Battle/BattleWorld.h"
#include "Tests/Game/Battle/StandingTarget.h"

namespace {

using engine::Vector3;
using View = game::HeroCharacterView;

// A swordsman's view on the shipped level with no character behind it: the test walks its agent itself.
class CharacterViewMotionTest : public zktest::BattleWorldTest {
protected:
    void SetUp() override {
        StartLevel(1000);
        _object = engine::Instantiate(*engine::Templates::Load("Prefabs/Units/Player/Swordsman"));
        Agent().Warp(Start);
        Step();
    }

    static constexpr Vector3 Start{0, 0, 5};

    View& TheView() const { return *_object->GetComponent<View>(); }
    engine::NavigationAgent& Agent() const { return *TheView().NavMeshAgent(); }
    // The rotation root's turn about y: 0 facing right, 180 facing left, once a turn is over.
    float Turn() const {
        return engine::Quaternion::Angle(_object->Find("Body")->GetTransform().LocalRotation(),
                                         engine::Quaternion::Identity());
    }
    void WalkTo(Vector3 at, float speed) {
        Agent().Speed = speed;
        Agent().SetDestination(at);
    }

private:
    engine::Ref<engine::SceneObject> _object;
};

TEST_F(CharacterViewMotionTest, AWalkTurnsTheViewOnlyWithMoreThanHalfAUnitASecondSideways) {
    struct Case {
        const char* Name;
        Vector3 To;
        float Speed;
        bool TurnsLeft;
    };
    const std::vector<Case> cases = {
        {"left, slowly", {-3, 0, 5}, 0.4f, false},
        {"left, fast enough", {-3, 0, 5}, 1, true},
        {"mostly down the field, a little left", {-1, 0, 9}, 1.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RestartFieldWorld();
        SetUp();
        ASSERT_TRUE(TheView().IsFacingRight());
        WalkTo(c.To, c.Speed);
        Step(30);
        EXPECT_EQ(TheView().IsFacingRight(), !c.TurnsLeft);
        EXPECT_NEAR(Turn(), c.TurnsLeft ? 180.0f : 0.0f, 1.0f);
    }
}

// While one turn runs no other starts, from walking or from an attack; once it is over, either may turn the
// view again, an attack whatever the speed.
TEST_F(CharacterViewMotionTest, NoTurnStartsWhileATurnRunsAndAnAttackTurnsTowardItsTarget) {
    WalkTo({-3, 0, 5}, 2);
    Step(3);
    ASSERT_TRUE(TheView().IsRotating());
    ASSERT_FALSE(TheView().IsFacingRight());
    WalkTo({3, 0, 5}, 2);
    zktest::StandingTarget right(Start + Vector3{2, 0, 0});
    TheView().Attack(&right, 0, 0);
    int frames = 0;
    while (TheView().IsRotating() && frames < 30) {
        EXPECT_FALSE(TheView().IsFacingRight()) << "the first turn runs on, frame " << frames;
        Step();
        ++frames;
    }
    EXPECT_LE(frames, 12);
    EXPECT_NEAR(Turn(), 180.0f, 1.0f) << "and ends where it was going";

    Step(30);
    EXPECT_TRUE(TheView().IsFacingRight()) << "the walk to the right turns it back once the turn is over";
    Agent().Warp(Start);
    Agent().ResetPath();
    Step(20);
    ASSERT_FALSE(TheView().IsRotating());
    ASSERT_NEAR(Turn(), 0.0f, 1.0f);
    zktest::StandingTarget left(Start + Vector3{-1, 0, 0});
    TheView().Attack(&left, 0, 0);
    EXPECT_FALSE(TheView().IsFacingRight()) << "standing still, it still faces what it attacks";
    Step(15);
    EXPECT_NEAR(Turn(), 180.0f, 1.0f);
}

TEST_F(CharacterViewMotionTest, ASecondHitRestartsTheFlashFromNothing) {
    TheView().ActivateHitEffect();
    Step(6);  // 0.1 s: two thirds of the way up
    EXPECT_NEAR(TheView().Tint(), 0.5f, 0.06f);
    TheView().ActivateHitEffect();
    Step();
    EXPECT_LT(TheView().Tint(), 0.1f) << "from 0 again";
    Step(8);  // 0.15 s after the second hit
    EXPECT_NEAR(TheView().Tint(), 0.75f, 0.06f) << "at its top, where the first flash would be fading";
    Step(10);
    EXPECT_NEAR(TheView().Tint(), 0.0f, 0.01f) << "over 0.3 s after the second hit";
}

}  // namespace
