/*
 * Checks how a scene becomes draw commands by reading the commands themselves, so neither a window
 * nor real image files are needed. The first two tests exercise the coordinate mapping and the
 * material arithmetic alone. The others set up objects and the names of the images that exist,
 * build the list once, then look commands up by the name of the object they came from. Commands
 * are compared by position, tint, form and order, and text by its runs.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Backends/Desktop/DrawListBuilder.h"
#include "Engine/Backends/Desktop/MaterialLook.h"
#include "Engine/Backends/Desktop/MeshEmitter.h"
#include "Engine/Backends/Desktop/ViewMapping.h"
#include "Engine/Input/Screen.h"
#include "Engine/Render2D/Material.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Engine/Backends/Desktop/DesktopFixture.h"
#include "Tests/Support/MathAssertions.h"

namespace engine::desktop {
namespace {

::testing::AssertionResult NearColor(Color got, Color expected, float tolerance) {
    // A difference equal to the tolerance still passes, and alpha counts like the other channels.
    if (std::abs(got.r - expected.r) > tolerance || std::abs(got.g - expected.g) > tolerance ||
        std::abs(got.b - expected.b) > tolerance || std::abs(got.a - expected.a) > tolerance) {
        return ::testing::AssertionFailure() << "got " << got.ToHexRGBA() << ", expected " << expected.ToHexRGBA();
    }
    return ::testing::AssertionSuccess();
}

// Images that "exist" by name, without SDL.
class FakeImages : public IImageCatalog {
public:
    // Starts empty, so a test must put in the path of an image before it builds the list. Paths
    // are compared exactly.
    std::set<std::string> Present;
    bool HasImage(const std::string& path) override { return Present.contains(path); }
};

// What the draw list holds, without a window: the screen is 540 x 960 and so is the window.
class DrawListTest : public zktest::DesktopTest {
protected:
    // The screen gets the same size that Build passes as the window, so one screen unit is one
    // window pixel and only the y axis turns over.
    DrawListTest() : _builder(_images, DesktopSettings{}) { Screen::SetSize(Width, Height); }

    DrawList Build() {
        // The step comes first so that the list is built from a scene that has run with the
        // objects the test has just made.
        Step();
        return _builder.Build({Width, Height});
    }
    // Gives the first command of that source, though a sprite drawn in several passes has more,
    // and null when there is none. The pointer leads into the list, so keep the list in a variable
    // for as long as the pointer is used.
    static const DrawCommand* From(const DrawList& list, const std::string& source) {
        for (const DrawCommand& c : list.Commands) {
            if (c.Source == source) {
                return &c;
            }
        }
        return nullptr;
    }
    // The mean of the corners is the middle of a quad, whatever order its vertices come in. The
    // command must have vertices.
    static Vector2 Centre(const DrawCommand& c) {
        Vector2 sum;
        for (const DrawVertex& v : c.Vertices) {
            sum = sum + v.Position;
        }
        return sum / static_cast<float>(c.Vertices.size());
    }

    // Must stay declared before the builder, which receives it in the constructor: members are
    // initialised in the order of their declaration.
    FakeImages _images;
    DrawListBuilder _builder;
};

TEST(ScreenToWindowTest, TheScreenFillsTheWindowUpsideDown) {
    struct Case {
        Vector2 Screen;
        Vector2 Window;
        Vector2 ScreenPoint;
        Vector2 WindowPoint;
    };
    // Each case is checked both ways, so the two directions must be inverses. In the second, y
    // 1900 of 1920 lies 20 below the top and becomes window y 20; in the third, the halved scale
    // takes the top right corner to (540, 0).
    for (const Case& c : {Case{{1080, 1920}, {1080, 1920}, {0, 0}, {0, 1920}},
                          Case{{1080, 1920}, {1080, 1920}, {100, 1900}, {100, 20}},
                          Case{{1080, 1920}, {540, 960}, {1080, 1920}, {540, 0}},
                          Case{{270, 480}, {540, 960}, {135, 240}, {270, 480}}}) {
        ScreenToWindow mapping(c.Screen, c.Window);
        EXPECT_TRUE(zktest::NearVector(mapping.ToWindow(c.ScreenPoint), c.WindowPoint, 1e-3f));
        EXPECT_TRUE(zktest::NearVector(mapping.ToScreen(c.WindowPoint), c.ScreenPoint, 1e-3f));
    }
    // A window rectangle starts at its top edge, so the flip must use the far side of the screen
    // one. At scale 2 the top is 200 - 2 * (20 + 40) = 80, while x, width and height just double
    // to 20, 60 and 80.
    WindowRect r = ScreenToWindow({100, 100}, {200, 200}).ToWindow(Rect{10, 20, 30, 40});
    EXPECT_EQ(r, (WindowRect{20, 80, 60, 80}));
}

TEST(MaterialLookTest, TintSaturationAndStrongTintMixAsTheSpriteShaderDoes) {
    Material material;
    EXPECT_EQ(MaterialLook::Of(&material).Apply(Color::Red()), Color::Red());
    material.SetColor("_Color", Color{0.5f, 1, 1, 0.5f});
    material.SetFloat("_Saturation", 0);
    Color grey = MaterialLook::Of(&material).Apply(Color::Red());
    // The tint comes before the greying: red times the tint is (0.5, 0, 0), whose luminance 0.5 *
    // 0.2126 then fills all channels. Greying first would leave green at 0.2126, twice the red.
    EXPECT_NEAR(grey.r, 0.5f * 0.2126f, 1e-5);
    EXPECT_NEAR(grey.g, grey.r, 1e-6);
    EXPECT_FLOAT_EQ(grey.a, 0.5f);
    // A saturation above 1 counts as 1, so the tinted red stays (0.5, 0, 0). Half way to blue that
    // gives (0.25, 0, 0.5), and alpha keeps the 0.5 of the tint instead of moving towards blue's
    // 1.
    material.SetFloat("_Saturation", 7);
    material.SetFloat("_StrongTintFade", 0.5f);
    material.SetColor("_StrongTintColor", Color::Blue());
    Color flashed = MaterialLook::Of(&material).Apply(Color::Red());
    EXPECT_TRUE(NearColor(flashed, Color{0.25f, 0, 0.5f, 0.5f}, 1e-5f));
}

TEST_F(DrawListTest, ATexturedSpriteDrawsItsGreyAndSilhouetteOnlyWhenItsMaterialAsks) {
    _images.Present = {"Textures/Hut.png"};
    RegisterSprite("Sprites/Test/Hut", Color::White(), 0, 100, 100, "Textures/Hut.png", {10, 20, 100, 100});
    TopDownCamera();
    SpriteAt("Plain", "Sprites/Test/Hut", -1, 0);
    auto& faded = SpriteAt("Faded", "Sprites/Test/Hut", 1, 0);
    faded.GetMaterial().SetFloat("_Saturation", 0.25f);
    faded.GetMaterial().SetFloat("_StrongTintFade", 0.5f);
    DrawList list = Build();
    std::vector<const DrawCommand*> plain;
    std::vector<const DrawCommand*> fadedPasses;
    // Whatever does not come from the plain sprite lands in the second group, so a stray command
    // would break the count of three below.
    for (const DrawCommand& c : list.Commands) {
        (c.Source == "Plain" ? plain : fadedPasses).push_back(&c);
    }
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->Image, "Textures/Hut.png");
    EXPECT_EQ(plain[0]->Form, ImageForm::AsIs);
    // The region of the image, counted from its lower left corner.
    std::set<std::pair<float, float>> pixels;
    for (const DrawVertex& v : plain[0]->Vertices) {
        pixels.insert({v.ImagePixel.x, v.ImagePixel.y});
    }
    EXPECT_EQ(pixels, (std::set<std::pair<float, float>>{{10, 20}, {10, 120}, {110, 20}, {110, 120}}));
    ASSERT_EQ(fadedPasses.size(), 3u);
    EXPECT_EQ(fadedPasses[0]->Form, ImageForm::AsIs);
    // The three passes share out the whole colour. The strong tint takes 0.5; of the other half,
    // saturation 0.25 leaves 0.125 to the image as it is and 0.75 * 0.5 = 0.375 to its grey form.
    EXPECT_TRUE(NearColor(fadedPasses[0]->Vertices[0].Tint, Color{0.125f, 0.125f, 0.125f, 1}, 1e-5f));
    EXPECT_EQ(fadedPasses[1]->Form, ImageForm::Grey);
    EXPECT_EQ(fadedPasses[1]->Blend, BlendMode::Additive);
    EXPECT_TRUE(NearColor(fadedPasses[1]->Vertices[0].Tint, Color{0.375f, 0.375f, 0.375f, 1}, 1e-5f));
    EXPECT_EQ(fadedPasses[2]->Form, ImageForm::Silhouette);
    EXPECT_TRUE(NearColor(fadedPasses[2]->Vertices[0].Tint, Color{0.5f, 0.5f, 0.5f, 1}, 1e-5f));
}

TEST_F(DrawListTest, APerspectiveCameraDropsWhatIsBehindIt) {
    RegisterSprite("Sprites/Test/Red", Color::Red());
    Camera& camera = TopDownCamera();
    camera.Orthographic = false;
    SpriteAt("Below", "Sprites/Test/Red", 0, 0);
    // Straight above the camera, on its axis: a perspective divide without the check for what lies
    // behind would put this sprite at the centre of the screen too, on top of the other one.
    SpriteAt("Above the camera", "Sprites/Test/Red", 0, 0).GetTransform().SetPosition({0, 20, 0});
    DrawList list = Build();
    ASSERT_NE(From(list, "Below"), nullptr);
    EXPECT_TRUE(zktest::NearVector(Centre(*From(list, "Below")), Vector2{270, 480}, 1e-2f));
    EXPECT_EQ(From(list, "Above the camera"), nullptr);
}

TEST_F(DrawListTest, WorldLabelsAndWorldCanvasesAreSeenThroughTheCamera) {
    TopDownCamera();
    // A damage number: a label under no canvas, standing in the world.
    Ref<SceneObject> number = SceneObject::Create("Damage");
    number->GetTransform().SetPosition({1, 0, 1});
    auto& label = number->AddComponent<TextLabel>();
    label.SetText("12");
    label.SetFontSize(0.5f);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // A world canvas lying on the battlefield with a 1 x 1 unit element.
    Ref<SceneObject> canvas = SceneObject::CreateWithRect("World canvas");
    canvas->AddComponent<Canvas>().Mode = RenderMode::WorldSpace;
    canvas->GetTransform().SetPosition({-1, 0, -1});
    // A quarter turn about x lays the canvas, which is upright in its own x and y, flat on the
    // ground plane that the camera looks down on.
    canvas->GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
    Ref<SceneObject> badge = SceneObject::CreateWithRect("Badge", &*canvas);
    dynamic_cast<RectTransform&>(badge->GetTransform()).SetSizeDelta({1, 1});
    badge->AddComponent<Image>();
    DrawList list = Build();
    const DrawCommand* text = From(list, "Damage");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->What, DrawCommand::Kind::Text);
    EXPECT_EQ(text->Text.Text, "12");
    // Half a unit high at 96 pixels a unit, centred on (1, 1) of the battlefield.
    EXPECT_NEAR(text->Text.PixelSize, 48, 0.1f);
    EXPECT_NEAR(text->Text.Box.X + text->Text.Box.Width / 2, 270 + 96, 0.5f);
    // (A line is 1.2 glyphs high with the glyph at its bottom: the glyph sits a tenth of a size low.)
    EXPECT_NEAR(text->Text.Box.Y + text->Text.Box.Height / 2, 480 - 96 + 4.8f, 0.5f);
    const DrawCommand* image = From(list, "Badge");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(zktest::NearVector(Centre(*image), Vector2{270 - 96, 480 + 96}, 1e-2f));
    // The world comes before every screen-space element.
    EXPECT_LT(text - list.Commands.data(), image - list.Commands.data());
}

TEST_F(DrawListTest, TextRunsBreakAtColoursSizesLinesAndGlyphSprites) {
    Ref<SceneObject> canvas = SceneObject::CreateWithRect("Canvas");
    canvas->AddComponent<Canvas>();
    Ref<SceneObject> object = SceneObject::CreateWithRect("Label", &*canvas);
    dynamic_cast<RectTransform&>(object->GetTransform()).SetSizeDelta({400, 400});
    auto& label = object->AddComponent<TextLabel>();
    label.SetFontSize(40);
    // The spaces next to a break belong to no run, hence "12" and not " 12 ". Glyph 5 has no
    // sprite here, yet it still parts "Wood" from "12" and adds no text run of its own; it only
    // leaves the log entry checked at the end.
    label.SetText("Wood <sprite=5> 12 <color=#00FF00>+3</color>\n<size=20>small</size> end");
    DrawList list = Build();
    std::vector<std::string> runs;
    for (const DrawCommand& c : list.Commands) {
        if (c.What == DrawCommand::Kind::Text) {
            runs.push_back(c.Text.Text);
        }
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"Wood", "12", "+3", "small", "end"}));
    EXPECT_TRUE(Logs().Contains("Text glyph <sprite=5> has no sprite"));
}

}  // namespace
}  // namespace engine::desktop
