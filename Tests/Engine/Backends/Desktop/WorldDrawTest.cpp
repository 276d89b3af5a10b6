/*
 * Renders small scenes through the desktop backend and checks the result by reading back pixels,
 * with the log and the draw list as further evidence. Each test opens the window, usually adds the
 * camera looking down, places its objects by world x and z, draws a frame and only then samples
 * points. The points are picked just inside or outside an edge, or where one of two overlapping
 * sprites must win. Sprites are made of plain registered colours, so the expected values can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Render2D/LineRenderer.h"
#include "Engine/Render2D/Material.h"
#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Render2D/SortingGroup.h"
#include "Tests/Engine/Backends/Desktop/DesktopFixture.h"

namespace engine::desktop {
namespace {

class WorldDrawTest : public zktest::DesktopTest {
protected:
    // The coin is 200 x 200 at 100 pixels per unit, so it spans 2 world units where the plain
    // squares span 1.
    WorldDrawTest() {
        RegisterSprite("Sprites/Test/Red", Color::Red());
        RegisterSprite("Sprites/Test/Blue", Color::Blue());
        RegisterSprite("Sprites/Test/Green", Color::Green());
        RegisterSprite("Sprites/Test/Coin", Color{1, 0.8f, 0, 1}, 1, 200, 200);
    }

    // Takes a point on the ground plane, not the window, and reads what was last drawn there, so a
    // Frame must come first.
    Color32 At(float x, float z) {
        auto [px, py] = WindowPixel(x, z);
        return PixelAt(px, py);
    }

    // An 8 x 8 picture in quarters: red and green in its lower half, blue and white above them.
    void WriteQuadrantImage(const std::string& path) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Surface rows run from the top down, so y 0 to 3 is the upper half of the
                // picture.
                bool top = y < 4;
                bool left = x < 4;
                Color32 c = top ? (left ? Color32{0, 0, 255, 255} : Color32{255, 255, 255, 255})
                                : (left ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255});
                // Rows are addressed through the pitch because SDL may pad them beyond 4 bytes a
                // pixel. RGBA32 names the order of the bytes in memory, so the colour can be
                // copied as it is.
                std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + 4 * x, &c, 4);
            }
        }
        // Saving a PNG does not create missing folders.
        std::filesystem::create_directories((ResourceDir() / path).parent_path());
        // A failed assertion here leaves this helper only; the calling test goes on.
        ASSERT_EQ(IMG_SavePNG(s, (ResourceDir() / path).string().c_str()), 0);
        SDL_FreeSurface(s);
    }
};

TEST_F(WorldDrawTest, SpritesOnTheBattlefieldAreSeenFromAboveAtTheirPlaceAndSize) {
    OpenWindow();
    TopDownCamera();
    SpriteAt("Red", "Sprites/Test/Red", 0, 0);
    SpriteAt("Blue", "Sprites/Test/Blue", 2, 3);
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Rgb(255, 0, 0)));
    // A unit square: inside near its edge, then just past it.
    EXPECT_TRUE(Near(At(0.45f, 0.45f), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(At(0.55f, 0), Background()));
    // Screen up is world z: the blue square lies up and to the right.
    EXPECT_TRUE(Near(At(2, 3), Rgb(0, 0, 255)));
    // The mirrored place stays empty, which rules out a picture with z upside down.
    EXPECT_TRUE(Near(At(2, -3), Background()));
}

TEST_F(WorldDrawTest, AnUprightSpriteUnderACameraLookingDownStillShowsItsSize) {
    OpenWindow();
    TopDownCamera();
    // Not turned onto the plane: the camera sees it edge on, so it is turned to face the camera.
    SpriteAt("Upright", "Sprites/Test/Green", -1, -1, 0, false);
    Frame();
    EXPECT_TRUE(Near(At(-1, -1), Rgb(0, 255, 0)));
    // The sprite is centred on z -1 with its far edge at -0.5, so -0.6 is inside and -0.4 outside.
    // Seen edge on, it would cover neither this point nor much else.
    EXPECT_TRUE(Near(At(-1, -0.6f), Rgb(0, 255, 0)));
    EXPECT_TRUE(Near(At(-1, -0.4f), Background()));
}

TEST_F(WorldDrawTest, LaterSortingLayersAndHigherOrdersDrawOnTop) {
    OpenWindow();
    TopDownCamera();
    // The pair overlaps from x -0.2 to 0.5. Red is created first yet must win at 0.1, so creation
    // order cannot be what decides; at 0.6 only blue is there.
    SpriteAt("Front by order", "Sprites/Test/Red", 0, 0, 5);
    SpriteAt("Back by order", "Sprites/Test/Blue", 0.3f, 0, 1);
    // The orders are set against the layers on purpose: 100 in the back layer still loses to -100
    // in the front one.
    SpriteAt("Back layer", "Sprites/Test/Green", 0, 2, 100).LayerName = "Back";
    SpriteAt("Front layer", "Sprites/Test/Blue", 0.3f, 2, -100).LayerName = "Front";
    Frame();
    EXPECT_TRUE(Near(At(0.1f, 0), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(At(0.6f, 0), Rgb(0, 0, 255)));
    EXPECT_TRUE(Near(At(0.1f, 2), Rgb(0, 0, 255)));
    EXPECT_TRUE(Near(At(-0.4f, 2), Rgb(0, 255, 0)));
}

TEST_F(WorldDrawTest, ASortingGroupDrawsItsSpritesTogetherAtTheGroupsPlace) {
    OpenWindow();
    TopDownCamera();
    Ref<SceneObject> group = SceneObject::Create("Group");
    group->AddComponent<SortingGroup>().OrderInLayer = 10;
    // Sorted by its own -50 the red sprite would lie under the blue one at 0; with the group's 10
    // it lies over it.
    SpriteAt("Inside", "Sprites/Test/Red", 0, 0, -50).GetSceneObject().SetParent(&*group);
    SpriteAt("Outside", "Sprites/Test/Blue", 0.3f, 0, 0);
    Frame();
    // The group's order, not its member's, sorts it against the sprite outside.
    EXPECT_TRUE(Near(At(0.1f, 0), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(At(0.6f, 0), Rgb(0, 0, 255)));
}

TEST_F(WorldDrawTest, ColourAlphaTintAndSaturationChangeWhatASpriteShows) {
    OpenWindow();
    TopDownCamera();
    // Tinted and Grey use the same sprite with different material values. Each must keep its own,
    // or the saturation of one would turn the other grey.
    auto& tinted = SpriteAt("Tinted", "Sprites/Test/Red", -2, 2);
    tinted.GetMaterial().SetColor("_Color", Color{0.5f, 1, 1, 1});
    auto& grey = SpriteAt("Grey", "Sprites/Test/Red", 0, 2);
    grey.GetMaterial().SetFloat("_Saturation", 0);
    auto& half = SpriteAt("Half", "Sprites/Test/Blue", 2, 2);
    half.Color = Color::White().WithAlpha(0.5f);
    auto& flashed = SpriteAt("Flash", "Sprites/Test/Blue", -2, -2);
    flashed.GetMaterial().SetFloat("_StrongTintFade", 1);
    auto& coloured = SpriteAt("Coloured", "Sprites/Test/Green", 0, -2);
    coloured.Color = Color{1, 0, 1, 1};
    Frame();
    // The material colour multiplies: red 1 times 0.5 is 128 of 255.
    EXPECT_TRUE(Near(At(-2, 2), Rgb(128, 0, 0)));
    // Red at saturation 0 is its luminance, 0.2126.
    EXPECT_TRUE(Near(At(0, 2), Rgb(54, 54, 54)));
    Color32 bg = Background();
    // Half of the blue over half of the background, channel by channel. The tolerance of 3 leaves
    // room for rounding in the blend.
    EXPECT_TRUE(Near(At(2, 2), Rgb(bg.r / 2, bg.g / 2, (bg.b + 255) / 2), 3));
    // At fade 1 nothing of the blue remains; with no tint colour set, the sprite turns white.
    EXPECT_TRUE(Near(At(-2, -2), Rgb(255, 255, 255)));
    // Green times magenta is black.
    EXPECT_TRUE(Near(At(0, -2), Rgb(0, 0, 0)));
}

TEST_F(WorldDrawTest, ARoundShapeDrawsRoundAndAMissingSpriteStillShows) {
    OpenWindow();
    TopDownCamera();
    SpriteAt("Coin", "Sprites/Test/Coin", 0, 0);
    // The name is not registered, so the renderer's own colour is what shows where the sprite
    // should be.
    SpriteAt("Missing", "Sprites/Test/Nowhere", -2, -2).Color = Color::Cyan();
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Rgb(255, 204, 0)));
    // The radius is 1, so 0.95 along the axis is inside, while (0.9, 0.9) is about 1.27 from the
    // centre.
    EXPECT_TRUE(Near(At(0.95f, 0), Rgb(255, 204, 0)));
    // The corner of its square is outside the circle.
    EXPECT_TRUE(Near(At(0.9f, 0.9f), Background()));
    EXPECT_TRUE(Near(At(-2, -2), Rgb(0, 255, 255)));
    EXPECT_TRUE(Logs().Contains("Sprite 'Sprites/Test/Nowhere' could not be loaded"));
}

TEST_F(WorldDrawTest, ASpriteWithAnImageShowsItsRegionUpTheRightWayAndFlipped) {
    WriteQuadrantImage("Textures/Quadrants.png");
    RegisterSprite("Sprites/Test/Quadrants", Color::White(), 0, 200, 200, "Textures/Quadrants.png", {0, 0, 8, 8});
    // The sprite is 8 pixels at 100 per unit, scaled up to 2 units.
    OpenWindow();
    TopDownCamera();
    auto& plain = SpriteAt("Plain", "Sprites/Test/Quadrants", -2, 0);
    // 8 / 100 * 25 = 2 units, so this one spans x -3 to -1 and the flipped one 1 to 3. The points
    // below are the middles of the quarters.
    plain.GetTransform().SetLocalScale({25, 25, 1});
    auto& flipped = SpriteAt("Flipped", "Sprites/Test/Quadrants", 2, 0);
    flipped.GetTransform().SetLocalScale({25, 25, 1});
    flipped.FlipX = true;
    Frame();
    // Lower left of the picture is red, lower right green, upper left blue, upper right white.
    EXPECT_TRUE(Near(At(-2.5f, -0.5f), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(At(-1.5f, -0.5f), Rgb(0, 255, 0)));
    EXPECT_TRUE(Near(At(-2.5f, 0.5f), Rgb(0, 0, 255)));
    EXPECT_TRUE(Near(At(-1.5f, 0.5f), Rgb(255, 255, 255)));
    // Mirrored left to right.
    EXPECT_TRUE(Near(At(1.5f, -0.5f), Rgb(0, 255, 0)));
    EXPECT_TRUE(Near(At(2.5f, -0.5f), Rgb(255, 0, 0)));
}

TEST_F(WorldDrawTest, AnImageThatCannotBeLoadedLeavesTheSpritesShape) {
    RegisterSprite("Sprites/Test/Broken", Color::Green(), 0, 100, 100, "Textures/Missing.png");
    OpenWindow();
    TopDownCamera();
    SpriteAt("Broken", "Sprites/Test/Broken", 0, 0);
    Frame();
    // The second frame would warn again if the failed load were not remembered.
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Rgb(0, 255, 0)));
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 1u) << "logged once";
    EXPECT_TRUE(Logs().Contains("Image 'Textures/Missing.png' can't be loaded"));
}

TEST_F(WorldDrawTest, LinesAreDrawnAlongTheirPointsInTheirColours) {
    OpenWindow();
    TopDownCamera();
    Ref<SceneObject> object = SceneObject::Create("Path");
    auto& line = object->AddComponent<LineRenderer>();
    line.SetPositions({{-2, 0, 1}, {2, 0, 1}});
    line.SetWidth(0.2f);
    line.StartColor = Color::Red();
    line.EndColor = Color::Blue();
    Frame();
    EXPECT_TRUE(Near(At(-1.9f, 1), Rgb(250, 0, 5), 8));
    EXPECT_TRUE(Near(At(1.9f, 1), Rgb(5, 0, 250), 8));
    // The line is 0.2 wide around z 1 and ends at 1.1.
    EXPECT_TRUE(Near(At(0, 1.2f), Background()));
}

TEST_F(WorldDrawTest, AParticleBurstShowsDotsOfItsColourThatFadeWhenItEnds) {
    OpenWindow();
    TopDownCamera();
    Ref<SceneObject> object = SceneObject::Create("Burst");
    auto& burst = object->AddComponent<ParticleSystem>();
    burst.Loop = false;
    // Emission stops after 0.2 seconds and a particle lives 0.5, so the last are gone after about
    // 0.7, well within the second run below.
    burst.Duration = 0.2f;
    burst.ParticleLifetime = 0.5f;
    burst.StartColor = Color::Yellow();
    burst.RateOverTime = 50;
    burst.Play();
    Frame();
    // A dot is a quad of two triangles, hence 6 indices. The list is fetched anew on each call, so
    // the same lambda serves before and after the run.
    auto dots = [&] {
        size_t n = 0;
        for (const DrawCommand& c : Window().LastDrawList().Commands) {
            n += c.Source == "Burst" ? c.Indices.size() / 6 : 0;
        }
        return n;
    };
    EXPECT_GT(dots(), 0u);
    for (const DrawCommand& c : Window().LastDrawList().Commands) {
        if (c.Source == "Burst") {
            // Alpha is left out of the comparison because fading changes it.
            EXPECT_EQ(c.Vertices.front().Tint.WithAlpha(1), Color::Yellow());
        }
    }
    App().RunFor(1.0);
    EXPECT_EQ(dots(), 0u);
}

TEST_F(WorldDrawTest, WithoutAMainCameraTheWorldIsNotDrawnAndThatIsSaidOnce) {
    // No camera is added, which is the case under test. Two frames are drawn to show that the
    // warning is not repeated.
    OpenWindow();
    SpriteAt("Red", "Sprites/Test/Red", 0, 0);
    Frame();
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Background()));
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Logs().Contains("No main camera is on"));
}

}  // namespace
}  // namespace engine::desktop
