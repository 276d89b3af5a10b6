/*
 * Drives a single walking unit with simulated pointer input and checks where it goes and which way
 * it faces. A tap is projected from the world to the screen through the level camera, hits the
 * ground collider and becomes the agent's destination; the walk then sets the facing side and
 * turns the body. SetUp must come before Walker, and Walker before the helpers that read the
 * agent, the animator or the body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Battle/UnitView.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::Vector3;

// The stand-alone walker on the shipped level, under the level camera, with ground for the pointer to hit.
class UnitViewTest : public zktest::BattleWorldTest {
protected:
    void SetUp() override {
        StartLevel(1000);
        SpawnCamera();
        _ground = engine::SceneObject::Create("Ground");
        _ground->GetTransform().SetPosition({0, -0.5f, 3});
        // The box is centred at y -0.5 and 1 high, so its top lies at y 0, where the walker
        // stands. Along z it reaches from -17 to 23, which leaves a tap at z 60 without ground.
        _ground->AddComponent<engine::BoxCollider>().Size = {30, 1, 40};
        Step();
    }

    // Registers the template anew on each call because the facing side is part of its data. The
    // body is a child of its own, so a turn can be read apart from the transform that the agent
    // moves.
    game::UnitView& Walker(bool facingRight, Vector3 at) {
        engine::Templates::Register(
            "Test/Walker",
            {{"name", "Walker"},
             {"components",
              {{{"type", "Transform"}, {"fields", Json::object()}},
               {{"type", "UnitView"},
                {"fields",
                 {{"_navMeshAgent", {{"ref", ""}, {"component", "NavigationAgent"}}},
                  {"_rotationRoot", {{"ref", "Body"}, {"component", "Transform"}}},
                  {"_isFacingRight", facingRight},
                  {"_animator", {{"ref", ""}, {"component", "Animator"}}}}}},
               {{"type", "NavigationAgent"},
                {"fields",
                 {{"Speed", 4}, {"Acceleration", 100}, {"StoppingDistance", 0.1}, {"Radius", 0.3}}}},
               {{"type", "Animator"}, {"fields", {{"Controller", "Animators/MeleeCharacter"}}}}}},
             {"children",
              {{{"name", "Body"}, {"components", {{{"type", "Transform"}, {"fields", Json::object()}}}}}}}});
        _walker = engine::Instantiate(*engine::Templates::Load("Test/Walker"));
        auto& view = *_walker->GetComponent<game::UnitView>();
        // Warp puts the agent itself at the place, and the step after it lets the new unit run a
        // frame before a test looks at it.
        _walker->GetComponent<engine::NavigationAgent>()->Warp(at);
        Step();
        return view;
    }

    // Returns with the release fed but not yet stepped, so the caller's next Step is the one that
    // sees it. The destination can be checked at once, because the press has already had its
    // frame.
    void Tap(Vector3 world) {
        // The pointer rests a frame before the press, as a real one does, so the press drags no camera.
        engine::Input::FeedMousePosition(engine::Camera::Main()->WorldToScreenPoint(world).XY());
        Step();
        engine::Input::FeedMouseButton(0, true);
        Step();
        engine::Input::FeedMouseButton(0, false);
    }

    engine::NavigationAgent& Agent() const { return *_walker->GetComponent<engine::NavigationAgent>(); }
    bool Moving() const { return _walker->GetComponent<engine::Animator>()->GetBool("IsMoving"); }
    // The rotation root's turn about y, 0 or 180 once a turn is over.
    float BodyTurn() const {
        const engine::Quaternion turn = _walker->Find("Body")->GetTransform().LocalRotation();
        // The angle has no sign, so this tells how far the body has turned but not which way
        // round.
        return engine::Quaternion::Angle(turn, engine::Quaternion::Identity());
    }

private:
    engine::Ref<engine::SceneObject> _ground;
    engine::Ref<engine::SceneObject> _walker;
};

TEST_F(UnitViewTest, ATapSendsItToThePointHitAndItTurnsToFaceWhereItWalks) {
    struct Case {
        const char* Name;
        bool StartsRight;
        float TapX;
        bool EndsRight;
        // Whether the rotation root ends turned away from its start.
        bool Turned;
    };
    const std::vector<Case> cases = {
        {"facing right, walking right", true, 2, true, false},
        {"facing right, walking left", true, -3, false, true},
        {"facing left, walking right", false, 2, true, false},  // its root was never turned, so none to undo
        {"facing left, walking left", false, -3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RestartFieldWorld();
        // Called again by hand because every case needs its own level, camera and ground after the
        // restart.
        SetUp();
        game::UnitView& view = Walker(c.StartsRight, {-0.5f, 0, 5});
        EXPECT_EQ(view.IsFacingRight(), c.StartsRight) << "the template's side at start";
        EXPECT_FALSE(Moving());

        const Vector3 target{c.TapX, 0, 5};
        Tap(target);
        EXPECT_LT(Vector3::Distance(Agent().Destination(), target), 0.05f)
            << "where the pointer hit the ground";
        Step(3);
        EXPECT_TRUE(Moving());
        EXPECT_EQ(view.IsFacingRight(), c.EndsRight) << "the side flips as soon as it walks the other way";
        // The wait must outlast the 0.2 s turn, or the body would be read halfway round.
        Step(15);
        EXPECT_NEAR(BodyTurn(), c.Turned ? 180.0f : 0.0f, 1.0f) << "a turn takes 0.2 s";
        // Both targets are 2.5 units from the start at x -0.5, which takes a little over 0.6 s at
        // speed 4. The 0.2 allowed below leaves room for the stopping distance of 0.1.
        Step(90);
        EXPECT_FALSE(Moving()) << "arrived";
        EXPECT_LT(Vector3::Distance(Agent().GetTransform().Position(), target), 0.2f);
    }
}

TEST_F(UnitViewTest, ATurnByHandKeepsTheSideAndATapOnNothingSendsItNowhere) {
    game::UnitView& view = Walker(true, {0, 0, 5});
    // Only the body turns here, so the side and the body disagree on purpose.
    view.ChangeRotation(false);
    Step(15);
    EXPECT_NEAR(BodyTurn(), 180.0f, 1.0f);
    EXPECT_TRUE(view.IsFacingRight()) << "turning by hand leaves the side it walks by";

    const Vector3 before = Agent().Destination();
    Tap({0, 0, 60});  // beyond the ground
    // Compared exactly, since a tap that hits nothing must not write a destination at all, not
    // even one close by.
    EXPECT_EQ(Agent().Destination(), before);
    Step(10);
    EXPECT_FALSE(Moving());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
