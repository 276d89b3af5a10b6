#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/UiFixture.h"

namespace engine {
namespace {

class GraphicTest : public zktest::UiTest {
protected:
    // A 100 x 100 image with its rect centred on its pivot at (0, 0): local -50..50.
    Image& Square() {
        Image& image = ElementWith<Image>("Square", {0, 0}, {100, 100});
        RectOf(image.GetSceneObject()).SetPivot({0.5f, 0.5f});
        image.SetType(Image::Type::Filled);
        return image;
    }
};

struct FillCase {
    const char* Name;
    Image::FillMethod Method;
    int Origin;
    bool Clockwise;
    float Fill;
    float Area;
    Rect Bounds;
};

TEST_F(GraphicTest, AFilledImageDrawsTheFilledShareOfItsRectangle) {
    using F = Image::FillMethod;
    const Rect whole{-50, -50, 100, 100};
    for (const FillCase& c : {
             FillCase{"horizontal, nothing", F::Horizontal, 0, true, 0, 0, {}},
             FillCase{"horizontal, half from the left", F::Horizontal, 0, true, 0.5f, 5000, {-50, -50, 50, 100}},
             FillCase{"horizontal, half from the right", F::Horizontal, 1, true, 0.5f, 5000, {0, -50, 50, 100}},
             FillCase{"horizontal, whole", F::Horizontal, 0, true, 1, 10000, whole},
             FillCase{"vertical, a quarter from the top", F::Vertical, 1, true, 0.25f, 2500, {-50, 25, 100, 25}},
             FillCase{"radial 360, nothing", F::Radial360, 0, true, 0, 0, {}},
             FillCase{"radial 360, an eighth from the bottom", F::Radial360, 0, true, 0.125f, 1250, {-50, -50, 50, 50}},
             FillCase{"radial 360, half", F::Radial360, 0, true, 0.5f, 5000, {-50, -50, 50, 100}},
             FillCase{"radial 360, half the other way", F::Radial360, 0, false, 0.5f, 5000, {0, -50, 50, 100}},
             FillCase{"radial 360, whole", F::Radial360, 0, true, 1, 10000, whole},
             FillCase{"radial 180 from the bottom, half", F::Radial180, 0, true, 0.5f, 5000, {-50, -50, 50, 100}},
             FillCase{"radial 90 from the bottom left, half", F::Radial90, 0, true, 0.5f, 5000, whole},
             FillCase{"radial 90, whole", F::Radial90, 0, true, 1, 10000, whole},
         }) {
        SCOPED_TRACE(c.Name);
        Image& image = Square();
        image.SetFillMethod(c.Method);
        image.SetFillOrigin(c.Origin);
        image.SetFillClockwise(c.Clockwise);
        image.SetFillAmount(c.Fill);
        const UiMesh& mesh = image.GetMesh();
        EXPECT_NEAR(mesh.Area(), c.Area, 0.5f);
        if (c.Area > 0) {
            Rect b = mesh.Bounds();
            EXPECT_NEAR(b.XMin(), c.Bounds.XMin(), 1e-3);
            EXPECT_NEAR(b.XMax(), c.Bounds.XMax(), 1e-3);
            EXPECT_NEAR(b.YMin(), c.Bounds.YMin(), 1e-3);
            EXPECT_NEAR(b.YMax(), c.Bounds.YMax(), 1e-3);
        } else {
            EXPECT_TRUE(mesh.Empty());
        }
        Destroy(&image.GetSceneObject());
    }
}

TEST_F(GraphicTest, AFillTextureFollowsItsGeometry) {
    Image& image = Square();
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    const UiMesh& mesh = image.GetMesh();
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    // Bottom left, top left, top right, bottom right.
    EXPECT_TRUE(zktest::NearVector(mesh.Vertices[2].Position, Vector3{-25, 50, 0}, 1e-4f));
    EXPECT_TRUE(zktest::NearVector(mesh.Vertices[2].Uv0, Vector2{0.25f, 1}, 1e-4f));
}

TEST_F(GraphicTest, ASlicedImageKeepsItsBordersAndMeetsThemInTheMiddleWhenTooSmall) {
    Image& image = ElementWith<Image>("Panel", {0, 0}, {200, 100});
    image.SetType(Image::Type::Sliced);
    RegisterSprite("UI/Panel", {64, 64}, {20, 20, 20, 20});
    image.SetSprite("UI/Panel");
    const UiMesh& mesh = image.GetMesh();
    EXPECT_EQ(mesh.TriangleCount(), 18);
    EXPECT_NEAR(mesh.Area(), 200 * 100, 0.5f);
    // The lower left cell is the border's size.
    EXPECT_TRUE(zktest::NearVector(mesh.Vertices[2].Position, Vector3{20, 20, 0}, 1e-4f));
    EXPECT_FLOAT_EQ(image.MinWidth(), 40);
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 64);

    image.SetFillCenter(false);
    EXPECT_EQ(image.GetMesh().TriangleCount(), 16);

    RectOf(image.GetSceneObject()).SetSizeDelta({30, 100});
    image.SetVerticesDirty();
    EXPECT_TRUE(zktest::NearVector(image.GetMesh().Vertices[2].Position, Vector3{15, 20, 0}, 1e-4f));
}

// The image reads the sprite asset the world's renderers draw: its region in a larger picture gives the
// texture coordinates, its transparent margins shrink what is drawn, its density its size.
TEST_F(GraphicTest, AnImageDrawsTheSpriteAssetsRegionInsideItsMargins) {
    Resources::RegisterJson("Sprites/Test/Packed",
                            {{"Texture", "Textures/Atlas.png"},
                             {"Region", {{"x", 32}, {"y", 0}, {"width", 64}, {"height", 32}}},
                             {"TextureSize", {{"x", 128}, {"y", 64}}},
                             {"Padding", {{"Left", 16}, {"Bottom", 0}, {"Right", 16}, {"Top", 0}}},
                             {"PixelDensity", 50}});
    Image& image = ElementWith<Image>("Packed", {0, 0}, {96, 32});
    image.SetSprite("Sprites/Test/Packed");
    const UiMesh& mesh = image.GetMesh();
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    // Bottom left and top right: the margins are a sixth of the width on each side.
    EXPECT_TRUE(zktest::NearVector(mesh.Vertices[0].Position, Vector3{16, 0, 0}, 1e-4f));
    EXPECT_TRUE(zktest::NearVector(mesh.Vertices[2].Position, Vector3{80, 32, 0}, 1e-4f));
    EXPECT_TRUE(zktest::NearVector(mesh.Vertices[0].Uv0, Vector2{0.25f, 0}, 1e-6f));
    EXPECT_TRUE(zktest::NearVector(mesh.Vertices[2].Uv0, Vector2{0.75f, 0.5f}, 1e-6f));
    // 96 pixels at 50 a unit, on a canvas of 100 reference pixels a unit.
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 192);

    // A sprite that can't be loaded draws nothing of it, once said.
    image.SetSprite("Sprites/Test/Missing");
    EXPECT_TRUE(zktest::NearVector(image.GetMesh().Vertices[0].Position, Vector3{0, 0, 0}, 1e-4f));
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 0);
    image.SetVerticesDirty();
    image.GetMesh();
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Sprites/Test/Missing"));
}

TEST_F(GraphicTest, MeshesRebuildAtTheLayoutStepOnceDirty) {
    Image& image = Square();
    image.SetFillMethod(Image::FillMethod::Horizontal);
    Step();
    EXPECT_FALSE(image.IsVerticesDirty());
    image.SetFillAmount(0.5f);
    EXPECT_TRUE(image.IsVerticesDirty());
    Step();
    EXPECT_FALSE(image.IsVerticesDirty());
    EXPECT_NEAR(image.GetMesh().Area(), 5000, 0.5f);
    // A colour change redraws; setting what it already is does not.
    image.SetColor(Color::White());
    EXPECT_FALSE(image.IsVerticesDirty());
    image.SetColor(Color::Red());
    EXPECT_TRUE(image.IsVerticesDirty());
    EXPECT_EQ(image.GetMesh().Vertices[0].Color, Color::Red());
}

TEST_F(GraphicTest, GroupAlphaMultipliesIntoTheColourDrawnUpToAGroupThatIgnoresItsParents) {
    SceneObject& outer = Element("Outer", {0, 0}, {10, 10});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& inner = Element("Inner", {0, 0}, {10, 10}, &outer);
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    Image& image = ElementWith<Image>("Image", {0, 0}, {10, 10}, &inner);
    image.SetColor({1, 1, 1, 0.8f});
    EXPECT_NEAR(image.EffectiveColor().a, 0.2f, 1e-6);
    // The mesh keeps the graphic's own colour.
    EXPECT_FLOAT_EQ(image.GetMesh().Vertices[0].Color.a, 0.8f);
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_NEAR(image.EffectiveColor().a, 0.4f, 1e-6);
    innerGroup.SetEnabled(false);
    EXPECT_NEAR(image.EffectiveColor().a, 0.4f, 1e-6);
}

TEST_F(GraphicTest, RichTextTagsColourSizeAndInlineSpritesAndMalformedTagsShowAsWritten) {
    auto glyphs = RichText::Parse("a<color=#FF0000>b<size=10>c</size></color><sprite=2>d");
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_FALSE(glyphs[0].TagColor);
    EXPECT_EQ(glyphs[1].TagColor, Color::Red());
    EXPECT_EQ(glyphs[2].TagSize, 10.0f);
    EXPECT_EQ(glyphs[3].SpriteIndex, 2);
    EXPECT_FALSE(glyphs[4].TagColor);

    struct Case {
        const char* Text;
        const char* Shown;
    };
    for (const Case& c : {Case{"<color=red>x</color>", "<color=red>x</color>"}, Case{"<b>x", "<b>x"},
                          Case{"</size>x", "</size>x"}, Case{"<sprite=-1>", "<sprite=-1>"}, Case{"a < b", "a < b"},
                          Case{"<color=#00FF0080>x</color>", "x"}, Case{"5 <sprite=2> Free", "5  Free"}}) {
        EXPECT_EQ(RichText::StripTags(c.Text), c.Shown) << c.Text;
    }
}

TEST_F(GraphicTest, ATextWrapsAtSpacesAndBreaksWordsLongerThanALine) {
    // 20 units a character: 10 characters a line.
    TextLabel& label = ElementWith<TextLabel>("Label", {0, 0}, {200, 300});
    label.SetFontSize(40);
    label.Text = "one two three fourfivesixseven";
    EXPECT_EQ(label.Lines(), (std::vector<std::string>{"one two", "three", "fourfivesi", "xseven"}));
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 30 * 20);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 4 * 48);

    label.Text = "a\n\nb";
    EXPECT_EQ(label.Lines(), (std::vector<std::string>{"a", "", "b"}));
    label.SetWordWrapping(false);
    label.Text = "one two three";
    EXPECT_EQ(label.Lines(), (std::vector<std::string>{"one two three"}));
}

TEST_F(GraphicTest, ATextMeshHasAQuadPerGlyphColouredByItsTags) {
    TextLabel& label = ElementWith<TextLabel>("Label", {0, 0}, {400, 100});
    label.SetColor({1, 1, 1, 0.5f});
    label.Text = "a <color=#00FF00>b</color><sprite=1>";
    Step();
    const UiMesh& mesh = label.GetMesh();
    ASSERT_EQ(mesh.Vertices.size(), 12u);
    EXPECT_EQ(mesh.Vertices[0].Color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(mesh.Vertices[4].Color, (Color{0, 1, 0, 0.5f}));
    // The sprite glyph is a font size wide, after two characters and a space.
    EXPECT_FLOAT_EQ(mesh.Vertices[8].Position.x, 3 * 18);
    EXPECT_FLOAT_EQ(mesh.Vertices[10].Position.x, 3 * 18 + 36);
}

TEST_F(GraphicTest, WritingATextDirectlyRedrawsItAtTheNextLayoutStep) {
    TextLabel& label = ElementWith<TextLabel>("Label", {0, 0}, {400, 100});
    label.Text = "ab";
    Step();
    EXPECT_EQ(label.GetMesh().Vertices.size(), 8u);
    label.Text = "abc";
    Step();
    EXPECT_FALSE(label.IsVerticesDirty());
    EXPECT_EQ(label.GetMesh().Vertices.size(), 12u);
}

}  // namespace
}  // namespace engine
