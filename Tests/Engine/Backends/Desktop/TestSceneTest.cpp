/*
 * Builds one full scene, a battlefield in the world and an interface above it, draws it in a real
 * window and compares single pixels with the colours put in. The constructor prepares resources,
 * sprites, window and camera, then the two build methods fill the world and the canvas, and the
 * test lets time run before it takes the frame. World points are turned into pixels by the
 * camera's scale, while interface points are counted directly in window pixels. Moving or resizing
 * anything in the build methods can therefore move it away from a sampled point.
 */
#include <gtest/gtest.h>

#include "Engine/Render2D/LineRenderer.h"
#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Engine/Backends/Desktop/DesktopFixture.h"

namespace engine::desktop {
namespace {

// A battlefield seen from above with an interface over it, at the reference size, with the game's own
// settings and glyph sprites: what the window shows of each kind of thing the engine holds. With
// ZK_KEEP_FRAMES set, its frame is the picture in docs/.
class TestSceneTest : public zktest::DesktopTest {
protected:
    // The scaler's reference size, so the canvas scale comes to 1 and the sizes given to interface
    // elements are window pixels.
    static constexpr int W = 1080;
    static constexpr int H = 1920;

    TestSceneTest() {
        // Must come before OpenWindow, because the settings are read when the window opens.
        Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        RegisterSprite("Sprites/Test/Cell", Color{0.36f, 0.55f, 0.3f, 1});
        RegisterSprite("Sprites/Test/Building", Color::White(), 0, 80, 80);
        RegisterSprite("Sprites/Test/Unit", Color::White(), 1, 40, 40);
        RegisterSprite("Sprites/Test/Gate", Color{0.55f, 0.45f, 0.35f, 1}, 0, 500, 60);
        OpenWindow(W, H);
        // Half a view height of 9 units: 1920 / 18 pixels a unit.
        TopDownCamera(9);
    }

    // Anchors are fractions of the parent, and the position moves the element's centre from them.
    // Where the two anchors differ on an axis, the size is added to the span between them: the top
    // bar's -40 makes it 1080 - 40 = 1040 wide. The returned reference stays good only while the
    // hierarchy holds the object.
    static SceneObject& Element(const std::string& name, SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 position, Vector2 size) {
        Ref<SceneObject> o = SceneObject::CreateWithRect(name, &parent);
        auto& rect = dynamic_cast<RectTransform&>(o->GetTransform());
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return *o;
    }
    static TextLabel& Label(SceneObject& parent, const std::string& text, float size, TextAnchor alignment) {
        Ref<SceneObject> o = SceneObject::CreateWithRect(text, &parent);
        auto& rect = dynamic_cast<RectTransform&>(o->GetTransform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        // Stretched over the parent but 20 narrower, which leaves a margin of 10 on the left and
        // on the right.
        rect.SetSizeDelta({-20, 0});
        auto& label = o->AddComponent<TextLabel>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetAlignment(alignment);
        return label;
    }

    void BuildBattlefield() {
        // A grid of 5 x 6 cells of one unit, 0.1 apart.
        for (int row = 0; row < 6; ++row) {
            // Columns run from x -2.2 to 2.2 and rows from z -1.1 to 4.4. The buildings below use
            // multiples of 1.1 to stand on the centres of cells.
            for (int column = 0; column < 5; ++column) {
                SpriteAt("Cell", "Sprites/Test/Cell", (column - 2) * 1.1f, (row - 1) * 1.1f, 0).LayerName = "Back";
            }
        }
        auto building = [&](float x, float z, Color colour, bool working) {
            SpriteRenderer& r = SpriteAt("Building", "Sprites/Test/Building", x, z, 1);
            r.Color = colour;
            r.GetMaterial().SetFloat("_Saturation", working ? 1.0f : 0.3f);
        };
        building(-1.1f, 0, Color{0.3f, 0.55f, 0.95f, 1}, true);
        building(0, 1.1f, Color{0.85f, 0.55f, 0.2f, 1}, true);
        building(2.2f, 3.3f, Color{0.8f, 0.25f, 0.25f, 1}, false);
        // The activation zone around the working buildings.
        Ref<SceneObject> zone = SceneObject::Create("Zone");
        auto& outline = zone->AddComponent<LineRenderer>();
        // Closes the outline from the fourth point back to the first; without it the left side at
        // x -1.7 would be missing.
        outline.Loop = true;
        outline.SetWidth(0.08f);
        outline.StartColor = outline.EndColor = Color{1, 0.9f, 0.3f, 1};
        // Keeps 0.6 around the centres of the two working buildings, (-1.1, 0) and (0, 1.1): from
        // -1.1 - 0.6 = -1.7 to 0.6 in x, and from -0.6 to 1.1 + 0.6 = 1.7 in z.
        outline.SetPositions({{-1.7f, 0, -0.6f}, {0.6f, 0, -0.6f}, {0.6f, 0, 1.7f}, {-1.7f, 0, 1.7f}});
        outline.LayerName = "Front";
        SpriteAt("Gate", "Sprites/Test/Gate", 0, -3.2f, 0);
        for (int i = 0; i < 4; ++i) {
            SpriteAt("Unit", "Sprites/Test/Unit", -1.5f + i, -2.4f, 2).Color = Color{0.9f, 0.9f, 0.95f, 1};
            SpriteAt("Enemy", "Sprites/Test/Unit", -1.2f + i * 0.8f, 6.2f, 2).Color = Color{0.75f, 0.2f, 0.3f, 1};
        }
        Ref<SceneObject> burst = SceneObject::Create("Burst");
        burst->GetTransform().SetPosition({0.5f, 0, 5.4f});
        auto& particles = burst->AddComponent<ParticleSystem>();
        particles.StartColor = Color{1, 0.7f, 0.2f, 1};
        // In the half second the test runs this makes about 15 particles, and with a lifetime of 1
        // they are still there when the frame is taken.
        particles.RateOverTime = 30;
        particles.ParticleLifetime = 1;
    }

    void BuildInterface() {
        Ref<SceneObject> canvas = SceneObject::CreateWithRect("Canvas");
        canvas->AddComponent<Canvas>();
        auto& scaler = canvas->AddComponent<CanvasScaler>();
        scaler.UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        SceneObject& top = Element("Top bar", *canvas, {0, 1}, {1, 1}, {0, -80}, {-40, 120});
        top.AddComponent<Image>().SetColor(Color{0.08f, 0.1f, 0.16f, 0.85f});
        Label(top, "Level 1", 56, TextAnchor::MiddleLeft);
        Label(top, "<sprite=0> 120  <sprite=5> 40  <sprite=6> 15  <sprite=2> <color=#FFD040>1 500</color>", 44,
              TextAnchor::MiddleRight);
        SceneObject& strip = Element("Card strip", *canvas, {0, 0}, {1, 0}, {0, 150}, {0, 300});
        strip.AddComponent<Image>().SetColor(Color{0.08f, 0.1f, 0.16f, 0.9f});
        const char* names[] = {"Well", "Sawmill", "Mine", "Coop"};
        for (int i = 0; i < 4; ++i) {
            // Centres at 150, 410, 670 and 930, so cards 220 wide leave gaps of 40 and the first
            // covers x 40 to 260.
            SceneObject& card = Element("Card", strip, {0, 0.5f}, {0, 0.5f}, {150.0f + 260 * i, 0}, {220, 260});
            card.AddComponent<Image>().SetColor(Color{0.93f, 0.88f, 0.75f, 1});
            // The nested choice gives cards 0 to 3 the glyphs 0, 5, 6 and 3. The second card's
            // text becomes "Sawmill", a line break, glyph 5 and a coloured 20.
            Label(card, std::string(names[i]) + "\n<sprite=" + std::to_string(i == 3 ? 3 : i == 1 ? 5 : i == 2 ? 6 : 0) +
                            "> <color=#2060A0>" + std::to_string(10 * (i + 1)) + "</color>",
                  40, TextAnchor::MiddleCenter)
                .SetColor(Color{0.2f, 0.15f, 0.1f, 1});
        }
        SceneObject& button = Element("Start", *canvas, {0.5f, 0}, {0.5f, 0}, {0, 400}, {420, 110});
        button.AddComponent<Image>().SetColor(Color{0.3f, 0.7f, 0.3f, 1});
        Label(button, "START BATTLE", 52, TextAnchor::MiddleCenter);
        Image& timer = Element("Timer", *canvas, {1, 0}, {1, 0}, {-110, 400}, {120, 120}).AddComponent<Image>();
        timer.SetType(Image::Type::Filled);
        timer.SetFillAmount(0.7f);
        timer.SetColor(Color{1, 0.85f, 0.3f, 1});
    }
};

TEST_F(TestSceneTest, EachKindOfThingShowsWhereItWasPut) {
    BuildBattlefield();
    BuildInterface();
    // Time must pass before the frame, or the burst would have had no time to give off particles.
    App().RunFor(0.5);
    Frame();
    const float ppu = H / 18.0f;
    // World z points up the window while pixel rows count down, hence the minus. At about 106.7
    // pixels a unit, (1.1, -1.1) is pixel (657, 1077).
    auto world = [&](float x, float z) {
        return PixelAt(static_cast<int>(W / 2.0f + ppu * x), static_cast<int>(H / 2.0f - ppu * z));
    };
    // A cell of the grid, a working building and one that is not (greyed), the gate.
    EXPECT_TRUE(Near(world(1.1f, -1.1f), Rgb(92, 140, 77)));
    EXPECT_TRUE(Near(world(-1.1f, 0), Rgb(77, 140, 242)));
    Color32 grey = world(2.2f, 3.3f);
    // The building's own red and green lie 0.55 * 255 = 140 apart, which would fail. Saturation
    // 0.3 shrinks that to about 42.
    EXPECT_LT(std::abs(grey.r - grey.g), 120) << "desaturated";
    EXPECT_TRUE(Near(world(0, -3.2f), Rgb(140, 115, 89)));
    // The zone's outline.
    EXPECT_TRUE(Near(world(-0.5f, 1.7f), Rgb(255, 230, 77)));
    // The interface over the world: the card strip, a card, the start button.
    EXPECT_TRUE(Near(PixelAt(20, H - 30), Rgb(25, 29, 38), 8));
    // Just above the two centred lines of the label: at 1.2 * 40 = 48 each they reach from 102 to
    // 198 above the bottom.
    EXPECT_TRUE(Near(PixelAt(160, H - 200), Rgb(237, 224, 191)));
    // The button begins at x 330, so this point is 20 inside its left edge and clear of the
    // centred text.
    EXPECT_TRUE(Near(PixelAt(W / 2 - 190, H - 400), Rgb(77, 179, 77)));
}

}  // namespace
}  // namespace engine::desktop
