/*
 * Checks how canvases scale to the screen, how they are ordered and how a screen point finds the
 * elements beneath it. The scaling tests change the static Screen size, run a frame so that the
 * scaler takes it up, and then read the canvas's factor and corners. The hit tests place
 * overlapping images and compare the names that UiRaycaster::RaycastAll returns, front-most first.
 * The last test covers the Screen settings themselves, which are shared static state with a Reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Input/Screen.h"
#include "Engine/Input/UiRaycaster.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/RectTransformUtility.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/UiFixture.h"

namespace engine {
namespace {

class CanvasTest : public zktest::UiTest {
protected:
    // Keeps the order of the hits, so comparing the result with a list checks front-to-back order
    // as well as which elements were hit.
    static std::vector<std::string> Names(const std::vector<UiRaycastResult>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) {
            names.push_back(h.Target->Name());
        }
        return names;
    }

    // A second root canvas over the whole screen.
    Canvas& OtherCanvas(const std::string& name, int sortingOrder) {
        // The Ref ends with this function while the tests go on using the canvas, so the object's
        // life must not hang on it.
        Ref<SceneObject> o = SceneObject::CreateWithRect(name);
        Canvas& c = o->AddComponent<Canvas>();
        c.SortingOrder = sortingOrder;
        // Sizes the canvas right away, since the test using it casts rays without running a frame
        // first.
        c.FitToScreen();
        return c;
    }
};

// One screen and the scale factor it should give. Match goes from 0 (width ratio) to 1 (height
// ratio) and plays no part in the Expand and Shrink rows.
struct ScaleCase {
    const char* Name;
    int Width;
    int Height;
    CanvasScaler::ScreenMatchMode Mode;
    float Match;
    float Expected;
};

TEST_F(CanvasTest, ScaleWithScreenSizeBlendsTheWidthAndHeightRatios) {
    auto& scaler = CanvasObject().AddComponent<CanvasScaler>();
    scaler.UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    using M = CanvasScaler::ScreenMatchMode;
    // The ratios are taken against 1080 x 1920. A 1536 x 2048 screen has a width ratio of about
    // 1.422 and a height ratio of about 1.067. Matching half way gives sqrt(1.422 * 1.067), about
    // 1.232, and not the plain average of 1.244. Expand picks 1.067 and Shrink 1.422 from the same
    // pair.
    for (const ScaleCase& c : {
             ScaleCase{"reference", 1080, 1920, M::MatchWidthOrHeight, 0, 1},
             ScaleCase{"smaller 9:16 by height", 720, 1280, M::MatchWidthOrHeight, 1, 720.0f / 1080},
             ScaleCase{"3:4 by height", 1536, 2048, M::MatchWidthOrHeight, 1, 2048.0f / 1920},
             ScaleCase{"3:4 by width", 1536, 2048, M::MatchWidthOrHeight, 0, 1536.0f / 1080},
             ScaleCase{"3:4 half way: geometric mean", 1536, 2048, M::MatchWidthOrHeight, 0.5f,
                       std::sqrt((1536.0f / 1080) * (2048.0f / 1920))},
             ScaleCase{"long phone by width", 1080, 2400, M::MatchWidthOrHeight, 0, 1},
             ScaleCase{"expand takes the smaller ratio", 1536, 2048, M::Expand, 0, 2048.0f / 1920},
             ScaleCase{"shrink takes the larger ratio", 1536, 2048, M::Shrink, 0, 1536.0f / 1080},
         }) {
        SCOPED_TRACE(c.Name);
        Screen::SetSize(c.Width, c.Height);
        scaler.MatchMode = c.Mode;
        scaler.MatchWidthOrHeight = c.Match;
        // The factor is worked out in the frame, so the new screen size and settings show only
        // after this step.
        Step();
        EXPECT_NEAR(RootCanvas().ScaleFactor(), c.Expected, 1e-4);
        // The canvas still covers the screen exactly, in canvas units of 1 / scale pixels.
        auto corners = RectOf(CanvasObject()).GetWorldCorners();
        EXPECT_TRUE(zktest::NearVector(corners[0], Vector3{0, 0, 0}, 1e-2));
        EXPECT_TRUE(zktest::NearVector(corners[2], Vector3(static_cast<float>(c.Width), static_cast<float>(c.Height), 0), 1e-2));
        // Size is in canvas units, unlike the corners. At 1536 x 2048 matched by width, 2048 /
        // 1.422 gives a height of 1440 units.
        EXPECT_NEAR(RectOf(CanvasObject()).Size().y, c.Height / c.Expected, 1e-2);
    }
}

TEST_F(CanvasTest, AnElementAnchoredToTheCanvasCornerStaysThereAtAnyScale) {
    auto& scaler = CanvasObject().AddComponent<CanvasScaler>();
    scaler.UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.MatchWidthOrHeight = 1;
    SceneObject& corner = Element("TopRight", {0, 0}, {100, 100});
    // Both anchors and the pivot at {1, 1} with no offset pin the element's own top right corner
    // to that of the canvas, whatever the canvas size.
    RectOf(corner).SetAnchorMin({1, 1});
    RectOf(corner).SetAnchorMax({1, 1});
    RectOf(corner).SetPivot({1, 1});
    RectOf(corner).SetAnchoredPosition({0, 0});
    Screen::SetSize(1536, 2048);
    Step();
    float scale = 2048.0f / 1920;
    auto corners = RectOf(corner).GetWorldCorners();
    EXPECT_TRUE(zktest::NearVector(corners[2], Vector3{1536, 2048, 0}, 1e-2));
    // The element is 100 units wide and therefore covers about 106.7 pixels at a scale of 1.067.
    EXPECT_NEAR(corners[2].x - corners[0].x, 100 * scale, 1e-2);
}

TEST_F(CanvasTest, ScreenCanvasesDrawBySortingOrderAboveWorldCanvases) {
    Canvas& top = OtherCanvas("Top", 10);
    Canvas& bottom = OtherCanvas("Bottom", -5);
    // This image and those below cover the same pixels, 0 to 100 both ways, so the point {50, 50}
    // lies in each and only the order is left to test.
    ElementWith<Image>("InRoot", {0, 0}, {100, 100});
    ElementWith<Image>("InTop", {0, 0}, {100, 100}, &top.GetSceneObject());
    ElementWith<Image>("InBottom", {0, 0}, {100, 100}, &bottom.GetSceneObject());
    // An element under no canvas counts as a screen canvas of order 0, in hierarchy order.
    Ref<SceneObject> loose = SceneObject::CreateWithRect("Loose");
    auto& looseRect = RectOf(*loose);
    // With pivot and position at zero the rect spans 0 to 100 like the others.
    looseRect.SetPivot({0, 0});
    looseRect.SetSizeDelta({100, 100});
    looseRect.SetAnchoredPosition({0, 0});
    loose->AddComponent<Image>();

    // "Loose" and "InRoot" share order 0, and the one later in the hierarchy is in front. Orders
    // 10 and -5 put the other two at the ends.
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({50, 50})),
              (std::vector<std::string>{"InTop", "Loose", "InRoot", "InBottom"}));

    // Disabling a canvas takes its elements out of the hits even though the image itself stays
    // enabled; the rest keep their order.
    top.SetEnabled(false);
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({50, 50})), (std::vector<std::string>{"Loose", "InRoot", "InBottom"}));
}

TEST_F(CanvasTest, AWorldCanvasIsHitThroughItsEventCameraAndLiesUnderScreenCanvases) {
    Ref<SceneObject> cameraObject = SceneObject::Create("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject->AddComponent<Camera>();
    camera.Orthographic = true;
    // The orthographic size is half the visible height: 2 * 9.6 = 19.2 units over 1920 pixels
    // gives 100 pixels per unit.
    camera.OrthographicSize = 9.6f;  // one world unit is 100 pixels

    Ref<SceneObject> worldRoot = SceneObject::CreateWithRect("World");
    Canvas& world = worldRoot->AddComponent<Canvas>();
    world.Mode = RenderMode::WorldSpace;
    world.WorldCamera = &camera;
    auto& rect = RectOf(*worldRoot);
    rect.SetSizeDelta({2, 1});
    rect.SetPosition({1, 0, 0});
    worldRoot->AddComponent<Image>();
    // Covers the whole screen, so it is hit at both points tested below and must come before the
    // world canvas.
    ElementWith<Image>("Screen", {0, 0}, {1080, 1920});

    // World (1, 0) is screen (640, 960); the world rect spans x 0..2, y -0.5..0.5: pixels 540..740, 910..1010.
    auto hits = UiRaycaster::RaycastAll({600, 1000});
    // An assertion that stops the test, because the lines after it index into the two hits.
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Screen", "World"}));
    // A hit carries the camera it was found through, and null for a screen canvas, which needs
    // none.
    EXPECT_EQ(hits[1].EventCamera, &camera);
    EXPECT_EQ(hits[0].EventCamera, nullptr);
    // x 530 is 10 pixels to the left of the world rect's edge at 540.
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({530, 1000})), (std::vector<std::string>{"Screen"}));

    Vector2 local;
    // Pixel {740, 1010} is world (2, 0.5). The rect's centre is at (1, 0), which leaves a local
    // point of (1, 0.5), its top right corner.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {740, 1010}, &camera, local));
    EXPECT_TRUE(zktest::NearVector(local, Vector2{1, 0.5f}, 1e-4));
    EXPECT_TRUE(zktest::NearVector(RectTransformUtility::WorldToScreenPoint(&camera, {2, 0.5f, 0}), Vector2{740, 1010}, 1e-3));
}

TEST_F(CanvasTest, GroupsThatLetThePointerThroughAndViewportsClipHits) {
    SceneObject& back = Element("Back", {0, 0}, {400, 400});
    back.AddComponent<Image>();
    SceneObject& groupRoot = Element("Group", {0, 0}, {400, 400});
    CanvasGroup& group = groupRoot.AddComponent<CanvasGroup>();
    ElementWith<Image>("InGroup", {0, 0}, {400, 400}, &groupRoot);
    SceneObject& viewport = Element("Viewport", {0, 0}, {100, 100});
    // Clips its children to the 100 x 100 viewport, for hits as well as for drawing.
    viewport.AddComponent<RectMask2D>();
    Image& content = ElementWith<Image>("Content", {0, 0}, {300, 300}, &viewport);

    EXPECT_EQ(Names(UiRaycaster::RaycastAll({50, 50})), (std::vector<std::string>{"Content", "InGroup", "Back"}));
    // Inside the 300 x 300 content but outside its viewport, so "Content" drops out and the
    // elements behind it remain.
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({200, 200})), (std::vector<std::string>{"InGroup", "Back"}));

    // The setting sits on the parent, which has no image, and takes effect on the child "InGroup".
    // Hits then pass through to "Back".
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({200, 200})), (std::vector<std::string>{"Back"}));

    // Content moved wholly out of its viewport is culled.
    EXPECT_FALSE(content.IsCulled());
    // The content now begins at x 150, past the viewport's right edge at 100. The culled state
    // follows without a frame in between.
    RectOf(content.GetSceneObject()).SetAnchoredPosition({150, 0});
    EXPECT_TRUE(content.IsCulled());
}

TEST_F(CanvasTest, ScreenSizeDpiAndSafeAreaAreSettableAndReset) {
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSize(1125, 2436);
    // Until a safe area is set, it follows the screen size.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1125, 2436}));
    // Position first, then size: of the 2436 pixels of height, 102 are left out at one end and
    // 2436 - 102 - 2202 = 132 at the other.
    Screen::SetSafeArea({0, 102, 1125, 2202});
    Screen::SetDpi(458);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 102, 1125, 2202}));
    EXPECT_FLOAT_EQ(Screen::Dpi(), 458);
    // Brings back size, DPI and safe area together. Being static, they would otherwise carry over
    // to whatever runs next.
    Screen::Reset();
    EXPECT_EQ(Screen::Size(), (Vector2{1080, 1920}));
    EXPECT_FLOAT_EQ(Screen::Dpi(), Screen::DefaultDpi);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace engine
