/*
 * The tests check how the main camera is chosen and how screen points and world points are
 * converted into each other. Each camera is built with a known pose and the screen is given a
 * fixed size first, so expected pixels, rays and depths follow from simple geometry. Perspective
 * and orthographic projection are covered separately, and the last test pins the limits of the
 * screen size itself.
 */
#include "Engine/Scene/Camera.h"

#include <gtest/gtest.h>

#include "Engine/Input/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace engine {
namespace {

class CameraTest : public zktest::EngineTest {
protected:
    // The returned reference is to the component on the new scene object, so it can be adjusted
    // further before use.
    Camera& MakeCamera(const char* name, bool main, Vector3 position = {}, Vector3 euler = {}) {
        Ref<SceneObject> o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetEulerAngles(euler);
        auto& camera = o->AddComponent<Camera>();
        camera.IsMainCamera = main;
        return camera;
    }
};

TEST_F(CameraTest, MainIsTheFirstActiveCameraMarkedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera("Other", false);
    Camera& off = MakeCamera("Off", true);
    off.GetSceneObject().SetActive(false);
    Camera& disabled = MakeCamera("Disabled", true);
    disabled.SetEnabled(false);
    // One camera is unmarked, one sits on an inactive object and one is disabled, so none
    // qualifies.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera("First", true);
    MakeCamera("Second", true);
    EXPECT_EQ(Camera::Main(), &first);
    off.GetSceneObject().SetActive(true);
    // Active again, it wins over "First" because it was created earlier.
    EXPECT_EQ(Camera::Main(), &off);
}

TEST_F(CameraTest, PerspectiveCameraMapsScreenAndWorldBothWays) {
    Screen::SetSize(1000, 500);
    // Above the ground, looking down at 60 degrees.
    Camera& camera = MakeCamera("Cam", true, {0, 10, -8}, {60, 0, 0});
    camera.FieldOfView = 50;

    Ray centre = camera.ScreenPointToRay({500, 250, 0});
    EXPECT_TRUE(zktest::NearVector(centre.direction, camera.GetTransform().Forward(), 1e-4f));
    // A ray starts on the near plane, not at the camera's position.
    EXPECT_TRUE(zktest::NearVector(centre.origin,
                                   Vector3{0, 10, -8} + centre.direction * camera.NearClipPlane, 1e-4f));

    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{3, 0, 2}, Vector3{-4, 1, 5}}) {
        Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0);
        EXPECT_TRUE(zktest::NearVector(camera.ScreenToWorldPoint(screen), world, 1e-3f));
        // The ray through the point's pixel passes through the point.
        Ray ray = camera.ScreenPointToRay(screen);
        Vector3 toWorld = world - ray.origin;
        // Takes away the part of the offset that runs along the ray. What remains is the distance
        // from the ray, which should be close to zero.
        Vector3 offRay = toWorld - ray.direction * Vector3::Dot(toWorld, ray.direction);
        EXPECT_LT(offRay.Magnitude(), 1e-3f);
    }
    // A point to the right of the view's axis lands right of the centre; the top edge is half the fov up.
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 500);
    Ray top = camera.ScreenPointToRay({500, 500, 0});
    // The vertical field of view is 50 degrees, so the top edge lies 25 from the centre.
    EXPECT_NEAR(Vector3::Angle(top.direction, centre.direction), 25, 1e-2);
}

TEST_F(CameraTest, OrthographicCameraCastsParallelRays) {
    Screen::SetSize(800, 400);
    Camera& camera = MakeCamera("Cam", true, {0, 0, -10});
    camera.Orthographic = true;
    camera.OrthographicSize = 5;  // 10 units high, 20 wide

    Ray corner = camera.ScreenPointToRay({0, 0, 0});
    Ray other = camera.ScreenPointToRay({800, 400, 0});
    EXPECT_TRUE(zktest::NearVector(corner.direction, Vector3::Forward(), 1e-5f));
    EXPECT_TRUE(zktest::NearVector(other.direction, Vector3::Forward(), 1e-5f));
    // Half the height is 5 and the aspect is 2, so the lower left corner lies 10 left and 5 down.
    EXPECT_TRUE(zktest::NearVector(corner.origin, {-10, -5, -10 + camera.NearClipPlane}, 1e-4f));
    // Screen z is the distance in front of the camera: 3 - (-10) = 13. The next check goes the
    // other way, with depth 4 giving -10 + 4 = -6.
    EXPECT_TRUE(zktest::NearVector(camera.WorldToScreenPoint({10, 5, 3}), {800, 400, 13}, 1e-3f));
    EXPECT_TRUE(zktest::NearVector(camera.ScreenToWorldPoint({400, 200, 4}), {0, 0, -6}, 1e-4f));
    EXPECT_EQ(camera.PixelSize(), (Vector2{800, 400}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 2);
}

TEST_F(CameraTest, ScreenSizeStaysAtLeastOnePixel) {
    // Zero and negative sizes are both raised to 1, which keeps the aspect ratio's divisor above
    // zero.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Width(), 1);
    EXPECT_EQ(Screen::Height(), 1);
    Screen::Reset();
    EXPECT_EQ(Screen::Size(), (Vector2{Screen::DefaultWidth, Screen::DefaultHeight}));
}

}  // namespace
}  // namespace engine
