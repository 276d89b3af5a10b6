/*
 * Sets fake screen sizes, densities and safe areas, then checks what the screen-fitting components
 * make of them on live canvas, panel and camera objects. The auto scaler caches the screen size in
 * static state, so a test that loops over several sizes has to reset it before setting the next
 * one. Components that act on a frame are checked after a step, while the camera fixer and the
 * banner resizer are checked straight after the call that triggers them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Input/Screen.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Camera.h"
#include "Engine/UI/CanvasScaler.h"
#include "Source/Game/Get.h"
#include "Source/Game/UI/ScreenAdaptation/BannerResizer.h"
#include "Source/Game/UI/ScreenAdaptation/CameraResolutionFixer.h"
#include "Source/Game/UI/ScreenAdaptation/SafeAreaResizer.h"
#include "Source/Game/UI/ScreenAdaptation/ScreenAutoScaler.h"
#include "Source/Game/ViewVars.h"
#include "Tests/Support/UiFixture.h"

namespace game {
namespace {

class ScreenAdaptationTest : public zktest::UiTest {
protected:
    // The game's root: a canvas with a scaler at the 1080 x 1920 reference and the auto scaler that drives it.
    engine::CanvasScaler& Scaled() {
        // Each call adds a new pair of components to the one shared canvas, so a caller that loops
        // must destroy the pair before calling again.
        auto& scaler = CanvasObject().AddComponent<engine::CanvasScaler>();
        auto& autoScaler = CanvasObject().AddComponent<ScreenAutoScaler>();
        // The link has to be set before the first step, because that is when the auto scaler
        // starts and writes to the scaler.
        autoScaler.canvasScaler = &scaler;
        return scaler;
    }
};

struct ScreenCase {
    const char* Name;
    int Width;
    int Height;
    float Match;
    float Scale;
    bool Long;
};

TEST_F(ScreenAdaptationTest, TheScalerMatchesTheWidthOnNarrowScreensAndTheHeightOnWideOnes) {
    for (const ScreenCase& c : {
             // Match 1 scales by height and match 0 by width. The 3:4 screen gives 2048 / 1920 =
             // 1.067 by height, while the 1080 x 2400 screen gives 1080 / 1080 = 1 by width and is
             // the one long device here.
             ScreenCase{"9:16, the design", 1080, 1920, 1, 1, false},
             ScreenCase{"9:16, smaller", 720, 1280, 1, 720.0f / 1080, false},
             ScreenCase{"3:4", 1536, 2048, 1, 2048.0f / 1920, false},
             ScreenCase{"taller than 9:16", 1080, 2400, 0, 1, true},
         }) {
        SCOPED_TRACE(c.Name);
        // Without the reset, the second case would still see the first case's size.
        ScreenAutoScaler::Reset();
        engine::Screen::SetSize(c.Width, c.Height);
        engine::CanvasScaler& scaler = Scaled();
        Step();  // it starts, and sets the scaler to follow the screen size
        EXPECT_EQ(scaler.UiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        Step();  // one frame later, the match
        EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight, c.Match);
        EXPECT_NEAR(RootCanvas().ScaleFactor(), c.Scale, 1e-4);
        EXPECT_EQ(ScreenAutoScaler::IsLongDevice(), c.Long);
        // The auto scaler goes first because it holds a pointer to the scaler.
        engine::DestroyImmediate(CanvasObject().GetComponent<ScreenAutoScaler>());
        engine::DestroyImmediate(&scaler);
    }
}

TEST_F(ScreenAdaptationTest, TheScreenSizeIsReadOncePerRun) {
    engine::Screen::SetSize(1080, 2400);
    EXPECT_FLOAT_EQ(ScreenAutoScaler::Width(), 1080);
    EXPECT_FLOAT_EQ(ScreenAutoScaler::Height(), 2400);
    engine::Screen::SetSize(1536, 2048);
    // The second SetSize goes unnoticed: the first read fixed both sides, so the device also stays
    // long although 1536 x 2048 is not.
    EXPECT_FLOAT_EQ(ScreenAutoScaler::Width(), 1080);
    EXPECT_FLOAT_EQ(ScreenAutoScaler::Height(), 2400);
    EXPECT_TRUE(ScreenAutoScaler::IsLongDevice());
}

TEST_F(ScreenAdaptationTest, RefreshDpiLowersTheResolutionOnDenseScreensOnly) {
    struct Case {
        float Dpi;
        engine::Vector2Int Size;
    };
    // At 440 dpi both sides shrink by about 0.795 (859 / 1080 and 1527 / 1920), which keeps the
    // aspect ratio apart from rounding to whole pixels. At 300 dpi nothing changes.
    for (const Case& c : {Case{440, {859, 1527}}, Case{300, {1080, 1920}}}) {
        ScreenAutoScaler::Reset();
        // The dense case leaves the screen at its lowered resolution, so the next case needs the
        // default size back.
        engine::Screen::Reset();
        engine::Screen::SetDpi(c.Dpi);
        ScreenAutoScaler::RefreshDPI();
        EXPECT_EQ(ScreenAutoScaler::ScreenSize(), c.Size) << c.Dpi;
        EXPECT_EQ(engine::Screen::Width(), c.Size.x);
        EXPECT_TRUE(engine::Screen::FullScreen());
    }
}

TEST_F(ScreenAdaptationTest, ThePanelFitsTheSafeAreaWithTheLeftAndBottomInsetsHalved) {
    engine::Screen::SetSize(1080, 2400);
    // The bottom inset of 100 counts half, so the panel starts at 50 / 2400. The top edge is 100 +
    // 2200 = 2300 and is used in full.
    engine::Screen::SetSafeArea({0, 100, 1080, 2200});
    auto& resizer = ElementWith<SafeAreaResizer>("Safe", {0, 0}, {10, 10});
    Step();
    auto& panel = RectOf(resizer.GetSceneObject());
    EXPECT_FLOAT_EQ(panel.AnchorMin().x, 0);
    EXPECT_NEAR(panel.AnchorMin().y, 50.0f / 2400, 1e-6);
    EXPECT_FLOAT_EQ(panel.AnchorMax().x, 1);
    EXPECT_NEAR(panel.AnchorMax().y, 2300.0f / 2400, 1e-6);

    EXPECT_EQ(SafeAreaResizer::GetIphoneXSafeArea(true), (engine::Rect{0, 132, 1125, 2202}));
    EXPECT_EQ(SafeAreaResizer::GetIphoneXSafeArea(false), (engine::Rect{132, 0, 861, 2373}));
}

TEST_F(ScreenAdaptationTest, TheCameraWidensOnlyOnScreensTallerThanSixteenByNine) {
    engine::Templates::Register("Prefabs/Test/CameraRig", nlohmann::ordered_json::parse(R"({
        "name": "Rig",
        "components": [{"type": "Camera", "fields": {"Orthographic": true, "OrthographicSize": 10}},
                       {"type": "CameraResolutionFixer", "fields": {"_camera": {"ref": "", "component": "Camera"}}}]})"));
    struct Case {
        int Width;
        int Height;
        float Size;
    };
    // The first screen is 2400 / 1920 = 1.25 times as tall as 16:9 at the same width, so the size
    // grows from 10 to 12.5. The 3:4 screen is shorter than 16:9 and keeps 10.
    for (const Case& c : {Case{1080, 2400, 10 * 1.25f}, Case{1536, 2048, 10}, Case{1080, 1920, 10}}) {
        engine::Screen::SetSize(c.Width, c.Height);
        engine::Ref<engine::SceneObject> rig = engine::Instantiate(*engine::Templates::Load("Prefabs/Test/CameraRig"));
        // No step comes before this check, so the fixer must have done its work by the time
        // Instantiate returns. The screen size is therefore set first.
        EXPECT_NEAR(rig->GetComponent<engine::Camera>()->OrthographicSize, c.Size, 1e-4) << c.Width << "x" << c.Height;
        engine::DestroyImmediate(rig.Get());
    }
}

TEST_F(ScreenAdaptationTest, TheBannerPanelKeepsItsBottomOffsetAtZeroWhileEnabled) {
    auto& banner = ElementWith<BannerResizer>("Banner", {0, 0}, {100, 100});
    auto& rect = RectOf(banner.GetSceneObject());
    rect.SetOffsetMin({15, 40});
    Get::ViewVars().AdsOffPurchased.SetValue(true);
    // Changing the value triggers the resizer, which clears the bottom offset and leaves the left
    // one at 15.
    EXPECT_EQ(rect.OffsetMin(), (engine::Vector2{15, 0}));
    rect.SetOffsetMin({15, 40});
    // While disabled, the resizer must ignore the value change, so the offset of 40 survives.
    banner.SetEnabled(false);
    Get::ViewVars().AdsOffPurchased.SetValue(false);
    EXPECT_EQ(rect.OffsetMin(), (engine::Vector2{15, 40}));
    // Enabling calls it at once.
    banner.SetEnabled(true);
    EXPECT_EQ(rect.OffsetMin(), (engine::Vector2{15, 0}));
}

}  // namespace
}  // namespace game
