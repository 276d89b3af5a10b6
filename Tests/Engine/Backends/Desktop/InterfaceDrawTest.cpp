#include <gtest/gtest.h>

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Input/Screen.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Game/UI/Popups/TutorialInfoPopup.h"
#include "Tests/Engine/Backends/Desktop/DesktopFixture.h"
#include "Tests/Support/UiFixture.h"

namespace engine::desktop {
namespace {

// The interface over the world: a screen-space canvas at scale 1 over a 540 x 960 window (canvas units
// are window pixels, y up from the bottom).
class InterfaceDrawTest : public zktest::DesktopTest {
protected:
    InterfaceDrawTest() {
        OpenWindow();
        _canvas = SceneObject::CreateWithRect("Canvas");
        _canvas->AddComponent<Canvas>();
    }

    SceneObject& CanvasObject() { return *_canvas; }

    // An element whose lower left corner is at `min` (canvas units from the parent's lower left corner).
    SceneObject& Element(const std::string& name, Vector2 min, Vector2 size, SceneObject* parent = nullptr) {
        return zktest::ElementAtLowerLeft(name, parent ? *parent : *_canvas, min, size);
    }
    Image& ImageAt(const std::string& name, Vector2 min, Vector2 size, Color color, SceneObject* parent = nullptr) {
        Image& image = Element(name, min, size, parent).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    TextLabel& LabelAt(const std::string& name, Vector2 min, Vector2 size, std::string text, float fontSize,
                       SceneObject* parent = nullptr) {
        TextLabel& label = Element(name, min, size, parent).AddComponent<TextLabel>();
        label.SetText(std::move(text));
        label.SetFontSize(fontSize);
        return label;
    }

    // The window pixel of a canvas point (y up from the bottom).
    Color32 At(float x, float y) { return PixelAt(static_cast<int>(x), static_cast<int>(Height - y)); }

    // How many pixels of the canvas rectangle look like the colour.
    int CountLike(Rect area, Color32 colour, int tolerance = 40) {
        int n = 0;
        for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y) {
            for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x) {
                n += Near(At(static_cast<float>(x), static_cast<float>(y)), colour, tolerance) ? 1 : 0;
            }
        }
        return n;
    }

    // A square picture: `border` pixels of red around a blue middle.
    void WriteFrameImage(const std::string& path, int size, int border) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                bool edge = x < border || y < border || x >= size - border || y >= size - border;
                Color32 c = edge ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
                std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + 4 * x, &c, 4);
            }
        }
        std::filesystem::create_directories((ResourceDir() / path).parent_path());
        ASSERT_EQ(IMG_SavePNG(s, (ResourceDir() / path).string().c_str()), 0);
        SDL_FreeSurface(s);
    }

private:
    Ref<SceneObject> _canvas;
};

TEST_F(InterfaceDrawTest, TheScreenTakesTheWindowsSizeAndTheScalerAdaptsTheReferenceLayout) {
    EXPECT_EQ(Screen::Size(), (Vector2{Width, Height}));
    auto& scaler = CanvasObject().AddComponent<CanvasScaler>();
    scaler.UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // 200 x 200 reference pixels in the lower left corner: half that in a window half the reference size.
    ImageAt("Corner", {0, 0}, {200, 200}, Color::Red());
    Frame();
    EXPECT_FLOAT_EQ(CanvasObject().GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    EXPECT_TRUE(Near(At(50, 50), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(At(98, 98), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(At(102, 50), Background()));
}

TEST_F(InterfaceDrawTest, TheInterfaceDrawsOverTheWorldChildrenOverParentsAndCanvasesBySortingOrder) {
    TopDownCamera();
    RegisterSprite("Sprites/Test/Green", Color::Green());
    SpriteAt("Under", "Sprites/Test/Green", 0, 0);
    Image& parent = ImageAt("Parent", {220, 430}, {100, 100}, Color::Red());
    ImageAt("Child", {50, 0}, {50, 50}, Color::Blue(), &parent.GetSceneObject());
    // A second canvas, earlier in the hierarchy, drawn later by its sorting order.
    Ref<SceneObject> top = SceneObject::CreateWithRect("Top canvas");
    top->AddComponent<Canvas>().SortingOrder = 5;
    top->SetSiblingIndex(0);
    ImageAt("On top", {200, 200}, {40, 40}, Color::White(), &*top);
    ImageAt("Below", {200, 200}, {40, 40}, Color::Red());
    Frame();
    EXPECT_TRUE(Near(At(230, 440), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(At(300, 440), Rgb(0, 0, 255)));
    EXPECT_TRUE(Near(At(210, 210), Rgb(255, 255, 255)));
}

TEST_F(InterfaceDrawTest, ACanvasGroupFadesWhatIsBelowItAndAMaskCutsItOff) {
    Image& panel = ImageAt("Panel", {100, 100}, {100, 100}, Color::White());
    panel.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& mask = Element("Viewport", {300, 100}, {100, 100});
    mask.AddComponent<RectMask2D>();
    ImageAt("Content", {-50, 0}, {200, 100}, Color::Green(), &mask);
    Frame();
    Color32 bg = Background();
    EXPECT_TRUE(Near(At(150, 150), Rgb((bg.r + 255) / 2, (bg.g + 255) / 2, (bg.b + 255) / 2), 3));
    EXPECT_TRUE(Near(At(350, 150), Rgb(0, 255, 0)));
    EXPECT_TRUE(Near(At(280, 150), bg));
    EXPECT_TRUE(Near(At(420, 150), bg));
}

TEST_F(InterfaceDrawTest, ASlicedImageKeepsItsBordersAndAFilledOneDrawsOnlyItsShare) {
    WriteFrameImage("Textures/Frame.png", 32, 8);
    RegisterSprite("Sprites/Test/Frame", Color::White(), 0, 32, 32, "Textures/Frame.png", {0, 0, 32, 32},
                   {8, 8, 8, 8});
    Image& sliced = ImageAt("Sliced", {20, 500}, {300, 120}, Color::White());
    sliced.SetSprite("Sprites/Test/Frame");
    sliced.SetType(Image::Type::Sliced);
    Image& pie = ImageAt("Pie", {100, 100}, {200, 200}, Color::Yellow());
    pie.SetType(Image::Type::Filled);
    pie.SetFillMethod(Image::FillMethod::Radial360);
    pie.SetFillAmount(0.25f);
    Frame();
    // The border stays 8 pixels wide however wide the image is; the middle stretches.
    EXPECT_TRUE(Near(At(23, 560), Rgb(255, 0, 0), 10));
    EXPECT_TRUE(Near(At(170, 503), Rgb(255, 0, 0), 10));
    EXPECT_TRUE(Near(At(35, 560), Rgb(0, 0, 255), 10));
    EXPECT_TRUE(Near(At(170, 560), Rgb(0, 0, 255), 10));
    // A quarter turned clockwise from the bottom: the lower left quarter.
    EXPECT_TRUE(Near(At(150, 150), Rgb(255, 255, 0)));
    EXPECT_TRUE(Near(At(250, 150), Background()));
    EXPECT_TRUE(Near(At(150, 250), Background()));
}

TEST_F(InterfaceDrawTest, AnImageWithAMissingSpriteDrawsItsColourAndTheLoadSaysSoOnce) {
    Image& image = ImageAt("Icon", {100, 100}, {50, 50}, Color::Magenta());
    image.SetSprite("Sprites/Icons/Nowhere");
    Frame();
    Frame();
    EXPECT_TRUE(Near(At(120, 120), Rgb(255, 0, 255)));
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Logs().Contains("Sprite 'Sprites/Icons/Nowhere' could not be loaded"));
}

TEST_F(InterfaceDrawTest, TextsAreDrawnInTheirBoxInTheirColours) {
    ImageAt("Panel", {0, 300}, {540, 200}, Color::Black());
    TextLabel& label = LabelAt("Title", {20, 350}, {500, 100}, "<color=#FF0000>RED</color> WHITE", 60);
    label.SetAlignment(TextAnchor::MiddleLeft);
    Frame();
    ASSERT_TRUE(Logs().Entries().empty() || !Logs().Contains("Font"));
    // Two runs: the tag's colour, then the label's.
    std::vector<const DrawCommand*> runs;
    for (const DrawCommand& c : Window().LastDrawList().Commands) {
        if (c.What == DrawCommand::Kind::Text) {
            runs.push_back(&c);
        }
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->Text.Text, "RED");
    EXPECT_EQ(runs[0]->Tint, Color::Red());
    EXPECT_EQ(runs[1]->Text.Text, "WHITE");
    // The glyphs are drawn: red strokes in the first run's box, white ones in the second's, nothing outside.
    const WindowRect& red = runs[0]->Text.Box;
    const WindowRect& white = runs[1]->Text.Box;
    EXPECT_GT(CountLike(Rect{red.X, Height - red.Bottom(), red.Width, red.Height}, Rgb(255, 0, 0)), 100);
    EXPECT_GT(CountLike(Rect{white.X, Height - white.Bottom(), white.Width, white.Height}, Rgb(255, 255, 255)), 100);
    EXPECT_EQ(CountLike(Rect{0, 300, 540, 40}, Rgb(255, 255, 255)), 0);
}

TEST_F(InterfaceDrawTest, WithoutItsFontATextDrawsBoxesAndThatIsSaidOnce) {
    WriteResource("Settings/DesktopSettings.json", R"({"FontPath": "Fonts/Missing.ttf"})");
    // The settings are read when the window opens.
    ReopenWindow();
    ImageAt("Panel", {0, 300}, {540, 200}, Color::Black());
    LabelAt("Title", {20, 350}, {500, 100}, "AB", 60);
    Frame();
    Frame();
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Logs().Contains("Font 'Fonts/Missing.ttf' can't be"));
    // The box of the first glyph, 30 wide and 60 high at the top left of the label, has its outline.
    EXPECT_GT(CountLike(Rect{20, 390, 30, 60}, Rgb(255, 255, 255)), 20);
}

TEST_F(InterfaceDrawTest, AGlyphSpriteShowsTheSpriteOfItsNumber) {
    WriteResource("Settings/TextSprites.json", R"({"Sprites": ["Sprites/Text/Water", "", "Sprites/Text/Coin"]})");
    RegisterSprite("Sprites/Text/Coin", Color{1, 0.8f, 0, 1}, 1);
    ReopenWindow();
    LabelAt("Price", {100, 400}, {400, 100}, "<sprite=2>", 80);
    LabelAt("Unknown", {100, 200}, {400, 100}, "<sprite=1>", 80);
    Frame();
    // The coin fills the glyph's square box (80 x 80 at the top left of the label), round.
    EXPECT_TRUE(Near(At(140, 460), Rgb(255, 204, 0)));
    EXPECT_TRUE(Near(At(102, 498), Background()));
    // Glyph 1 has no sprite: a box of the label's colour.
    EXPECT_TRUE(Near(At(140, 260), Rgb(255, 255, 255)));
    EXPECT_TRUE(Logs().Contains("Text glyph <sprite=1> has no sprite"));
}

TEST_F(InterfaceDrawTest, APopupOfTheGameShowsItsPanelButtonAndDarkBackground) {
    Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
    auto& scaler = CanvasObject().AddComponent<CanvasScaler>();
    scaler.UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    Ref<SceneObject> popup = Templates::Load("Popups/TutorialInfoPopup");
    ASSERT_TRUE(popup);
    Ref<SceneObject> shown = Instantiate(*popup, &CanvasObject());
    shown->Find("Panel/Text")->GetComponent<TextLabel>()->SetText("Drag a card onto the grid");
    shown->GetComponent<game::TutorialInfoPopup>()->Show();
    // Past its fade and scale in.
    App().RunFor(0.5);
    Frame();
    // Canvas scale 0.5: the 880 x 560 panel is centred, its OK button 40 reference pixels above its bottom.
    EXPECT_TRUE(Near(At(270, 520), Rgb(33, 41, 56)));
    EXPECT_TRUE(Near(At(330, 370), Rgb(77, 179, 77)));
    Color32 bg = Background();
    EXPECT_TRUE(Near(At(20, 20), Rgb(bg.r * 2 / 5, bg.g * 2 / 5, bg.b * 2 / 5), 3));
    // The button's label and the text are drawn in white.
    EXPECT_GT(CountLike(Rect{190, 360, 160, 60}, Rgb(255, 255, 255), 60), 20);
    EXPECT_GT(CountLike(Rect{70, 420, 400, 180}, Rgb(255, 255, 255), 60), 100);
}

}  // namespace
}  // namespace engine::desktop
