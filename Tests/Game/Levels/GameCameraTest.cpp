#include "Source/Game/Levels/GameCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Audio/AudioCameraProjectionUtil.h"
#include "Source/Game/Logic/Drag/DraggableItemView.h"
#include "Tests/Support/FieldWorld.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using game::GameCamera;

class GameCameraTest : public zktest::FieldWorldTest {
protected:
    GameCameraTest() { Boot(); }

    void Start(bool withLevel = true) {
        if (withLevel) {
            LoadLevel();
        }
        SpawnCamera();
        Step();
    }

    static GameCamera& Rig() { return *GameCamera::Instance(); }
    engine::Camera& Lens() { return *CameraObject->GetComponent<engine::Camera>(); }
    Vector3 At() { return CameraObject->GetTransform().Position(); }

    // Presses at a screen point after a frame with the pointer resting there, so the press itself is no drag.
    void Press(Vector2 at) {
        Input::FeedMousePosition(at);
        Step();
        Input::FeedMouseButton(0, true);
        Step();
    }
    void MoveTo(Vector2 at) {
        Input::FeedMousePosition(at);
        Step();
    }
    void Release() {
        Input::FeedMouseButton(0, false);
        Step();
    }
    void Settle() { Step(240); }
};

TEST_F(GameCameraTest, TheBandComesFromTheLevelsCornersAndHowMuchOfTheGroundTheScreenShows) {
    Start();
    // 9 units wide on a 1080 x 1920 screen: the view is 16 units tall, so its centre stays 8 inside the
    // edges (z -13.5 and 15).
    EXPECT_FLOAT_EQ(Lens().OrthographicSize, 8);
    EXPECT_TRUE(Rig().HasBand());
    EXPECT_FLOAT_EQ(Rig().BottomZ(), -5.5f);
    EXPECT_FLOAT_EQ(Rig().TopZ(), 7);

    struct Case {
        int Width;
        int Height;
        float Size;
        float Bottom;
        float Top;
    };
    const Case cases[] = {
        {1080, 2400, 10, -3.5f, 5},         // a taller phone shows more of the field
        {1080, 4320, 18, 0.75f, 0.75f},     // taller than the level: it stays centred
        {1920, 1080, 4.5f * 1080 / 1920, -13.5f + 4.5f * 1080 / 1920, 15 - 4.5f * 1080 / 1920},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.Width, c.Height);
        Step();
        EXPECT_NEAR(Lens().OrthographicSize, c.Size, 1e-4f) << c.Width << " x " << c.Height;
        EXPECT_NEAR(Rig().BottomZ(), c.Bottom, 1e-4f) << c.Width << " x " << c.Height;
        EXPECT_NEAR(Rig().TopZ(), c.Top, 1e-4f) << c.Width << " x " << c.Height;
    }
}

TEST_F(GameCameraTest, ADragMovesTheViewAlongZSoThePointUnderTheFingerStaysUnderIt) {
    Start();
    const Vector3 start = At();
    EXPECT_FLOAT_EQ(start.z, -1) << "the camera starts over the base";
    const Vector3 grabbed = Lens().ScreenToWorldPoint({540, 1200, start.y});
    Press({540, 1200});
    for (float y = 1150; y >= 900; y -= 50) {
        MoveTo({540, y});
    }
    Settle();
    // 300 pixels of a 16-unit tall view on 1920 pixels: 2.5 units further up the field.
    EXPECT_NEAR(At().z, 1.5f, 1e-3f);
    EXPECT_NEAR(At().x, start.x, 1e-6f);
    EXPECT_NEAR(At().y, start.y, 1e-6f);
    const Vector3 seen = Lens().WorldToScreenPoint({grabbed.x, 0, grabbed.z});
    EXPECT_NEAR(seen.y, 900, 0.05f) << "the ground point the finger took is still under it";
    Release();
}

TEST_F(GameCameraTest, TheTargetStopsAtTheEdgesOfTheBand) {
    Start();
    Press({540, 100});
    MoveTo({540, 1900});
    Settle();
    EXPECT_NEAR(At().z, -5.5f, 1e-4f) << "the bottom of the band";
    MoveTo({540, 10});
    MoveTo({540, 1900});
    MoveTo({540, 10});
    MoveTo({540, 10});
    Settle();
    EXPECT_NEAR(Rig().TargetPoint().z, 7, 1e-4f) << "the top of the band";
    EXPECT_NEAR(At().z, 7, 1e-3f);
}

TEST_F(GameCameraTest, TheSpringStepsAsACriticallyDampedSpringWithTheSmoothingTimeOfTheLastSpeed) {
    Start();
    App().SetFrameDelta(0.1);
    Rig().AddDelta({0, 0, 3});
    const float targetZ = Rig().TargetPoint().z;
    ASSERT_FLOAT_EQ(targetZ, 2);

    // The same spring, written out: omega = 2 / s, x = omega dt, k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
    float z = At().z;
    float v = 0;
    float smooth = 0.2f * (1 - 0.5f);  // at rest: the largest reduction
    for (int step = 0; step < 4; ++step) {
        const float dt = 0.1f;
        const float omega = 2 / smooth;
        const float x = omega * dt;
        const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = z - targetZ;
        const float temp = (v + omega * change) * dt;
        v = (v - omega * temp) * k;
        z = targetZ + (change + temp) * k;
        smooth = 0.2f * (1 - std::min(15 / std::fabs(v), 0.5f));
        Step();
        EXPECT_NEAR(At().z, z, 1e-4f) << "step " << step;
        EXPECT_NEAR(Rig().DampVelocity().z, v, 1e-3f) << "step " << step;
        EXPECT_NEAR(Rig().DampSmoothTime(), smooth, 1e-5f) << "step " << step;
    }
    EXPECT_GT(At().z, -1);
    EXPECT_LT(At().z, 2);
}

TEST_F(GameCameraTest, ASpringStepThatWouldPassTheTargetStopsOnIt) {
    Vector3 velocity{0, 0, 50};
    const Vector3 next = GameCamera::SmoothDamp({0, 0, 0}, {0, 0, 1}, velocity, 0.1f, 0.1f);
    EXPECT_EQ(next, (Vector3{0, 0, 1}));
    EXPECT_EQ(velocity, (Vector3{0, 0, 0}));
    Vector3 still;
    EXPECT_EQ(GameCamera::SmoothDamp({0, 0, 4}, {0, 0, 4}, still, 0.1f, 0.1f), (Vector3{0, 0, 4}));
}

TEST_F(GameCameraTest, WhileInputIsLockedTheCameraHoldsAndDoesNotJumpBackAfterwards) {
    Start();
    Rig().AddDelta({0, 0, 6});
    Step(3);
    const Vector3 held = At();
    int blocker = 0;
    auto& input = *game::ServiceLocator::Get<game::InputService>();
    input.LockInput(&blocker);
    Step(30);
    EXPECT_EQ(At(), held);
    EXPECT_EQ(Rig().TargetPoint(), held);
    input.UnlockInput(&blocker);
    Step(60);
    EXPECT_NEAR(At().z, held.z, 0.01f)
        << "the old target (z 5) was dropped; only the kept velocity carries on";
}

TEST_F(GameCameraTest, AFastReleaseSlidesOnAndASlowOneStops) {
    Start();
    Press({540, 1000});
    MoveTo({540, 700});
    const float target = Rig().TargetPoint().z;
    const float speed = Rig().DampVelocity().Magnitude();
    ASSERT_GT(speed, 1);
    const Vector3 velocity = Rig().DampVelocity();
    // Let go while still moving: the target slides on by a fifth of the velocity (the release's own move is
    // no drag: the button is up).
    Input::FeedMousePosition({540, 690});
    Release();
    EXPECT_NEAR(Rig().TargetPoint().z, std::min(target + velocity.z * 0.2f, 7.0f), 1e-3f);

    Settle();
    const float rest = Rig().TargetPoint().z;
    Press({540, 1000});
    Settle();
    Input::FeedMousePosition({540, 999});
    Release();
    EXPECT_FLOAT_EQ(Rig().TargetPoint().z, rest) << "a release at rest adds nothing";
}

TEST_F(GameCameraTest, ADraggedItemMovesAndTheViewStays) {
    Start();
    class Item : public game::DraggableItemView {};
    auto object = engine::SceneObject::Create("Item");
    object->GetTransform().SetPosition({0, 0, -1});
    object->AddComponent<engine::BoxCollider>().Size = {1, 0.2f, 1};
    object->AddComponent<Item>().CanDrag = true;
    Drag().ActiveDrag(true);
    const Vector3 start = At();
    Press({540, 960});
    for (float y = 940; y >= 700; y -= 20) {
        MoveTo({540, y});
    }
    ASSERT_NE(Drag().HeldItem(), nullptr);
    Settle();
    EXPECT_NEAR(At().z, start.z, 0.2f) << "at most the few pixels before the press became a drag";
    const float during = At().z;
    Release();
    Settle();
    EXPECT_NEAR(At().z, during, 1e-4f) << "no jump once the item is let go";
}

TEST_F(GameCameraTest, APlaceSomeoneElseGaveTheCameraBecomesItsTargetAndADragGoesOnFromThere) {
    Start();
    engine::Transform& placement = CameraObject->GetTransform();
    // Placed at once (a level's framing), then moved by a tween (the framing between sub-stages).
    placement.SetPosition({At().x, At().y, -3});
    Settle();
    EXPECT_FLOAT_EQ(At().z, -3) << "no spring back to the old target";
    EXPECT_FLOAT_EQ(Rig().TargetPoint().z, -3);
    engine::Tweens::Move(placement, {At().x, At().y, 2}, 0.2f);
    Settle();
    EXPECT_FLOAT_EQ(At().z, 2);
    EXPECT_EQ(Rig().DampVelocity(), (Vector3{0, 0, 0}));

    // A drag then starts from the framing: 120 px up the screen is one unit back down the field.
    Press({540, 1000});
    MoveTo({540, 1060});
    MoveTo({540, 1120});
    Settle();
    Release();
    EXPECT_NEAR(At().z, 1, 1e-3f);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(GameCameraTest, AFramingOutsideTheBandIsSaidOnceAndDragsBringItBackWithoutAJump) {
    Start();
    engine::Transform& placement = CameraObject->GetTransform();
    placement.SetPosition({At().x, At().y, -8});  // the band starts at -5.5
    Settle();
    EXPECT_FLOAT_EQ(At().z, -8);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(Logs().Contains("outside the level's camera band [-5.50, 7.00]"));
    // Down the screen: the view goes up the field, one unit, towards the band and no further.
    Press({540, 1000});
    MoveTo({540, 940});
    MoveTo({540, 880});
    Settle();
    EXPECT_NEAR(At().z, -7, 1e-3f);
    // Further out of the band: refused.
    MoveTo({540, 1000});
    MoveTo({540, 1120});
    Release();
    Settle();
    EXPECT_NEAR(At().z, -7, 1e-3f);
    placement.SetPosition({At().x, At().y, -9});
    Settle();
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 1u) << "said once per band";
}

TEST_F(GameCameraTest, WithoutALevelTheCameraHasNoBandAndSoundsAreProjectedThroughIt) {
    Start(false);
    EXPECT_FALSE(Rig().HasBand());
    Rig().AddDelta({0, 0, 40});
    EXPECT_FLOAT_EQ(Rig().TargetPoint().z, 39);
    // The camera looks straight down: a sound above a point is heard on the ground below it.
    EXPECT_TRUE(
        zktest::NearVector(game::AudioCameraProjectionUtil::GetProjectedPos({2, 3, 4}), {2, 0, 4}, 1e-5f));
}

}  // namespace
