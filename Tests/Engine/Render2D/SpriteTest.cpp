// The sprite asset that sprite renderers and interface images share.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/Resources.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// One row of the table: the asset's fields as JSON and what follows from them. Uv is the region as
// a fraction of the texture, and InnerUv is the part of it left after the border is cut off.
struct SpriteCase {
    const char* Name;
    Json Fields;
    Vector2 WorldSize;
    Rect Uv;
    Rect InnerUv;
};

class SpriteTest : public zktest::StaticsTest {};

TEST_F(SpriteTest, TheRegionBorderAndMarginsGiveItsSizeAndTextureCoordinates) {
    const Json region64 = {{"x", 0}, {"y", 0}, {"width", 64}, {"height", 64}};
    // World size is the region plus its padding, divided by the pixel density, so 64 / 100 = 0.64,
    // and with 8 of padding on both sides 80 / 100 = 0.8. The border of 16, 8, 16 and 0 leaves an
    // inner rect at 16/64 and 8/64 that is 32/64 wide and 56/64 high. In the padded case the
    // border counts from the outer edge: 4 on the left lies within the padding and cuts nothing,
    // while 24 on the right cuts 24 - 8 = 16, leaving 48/64 = 0.75.
    for (const SpriteCase& c : {
             SpriteCase{"a plain shape is its whole picture",
                        Json{{"Region", region64}},
                        {0.64f, 0.64f},
                        {0, 0, 1, 1},
                        {0, 0, 1, 1}},
             SpriteCase{"a border is cut off the inside",
                        Json{{"Region", region64},
                             {"Border", {{"Left", 16}, {"Bottom", 8}, {"Right", 16}, {"Top", 0}}}},
                        {0.64f, 0.64f},
                        {0, 0, 1, 1},
                        {0.25f, 0.125f, 0.5f, 0.875f}},
             SpriteCase{"a part of a larger image, at its density",
                        Json{{"Region", {{"x", 64}, {"y", 32}, {"width", 64}, {"height", 32}}},
                             {"TextureSize", {{"x", 256}, {"y", 128}}},
                             {"PixelDensity", 32}},
                        {2, 1},
                        {0.25f, 0.25f, 0.25f, 0.25f},
                        {0.25f, 0.25f, 0.25f, 0.25f}},
             SpriteCase{"trimmed margins widen it, and a border inside them cuts nothing",
                        Json{{"Region", region64},
                             {"Padding", {{"Left", 8}, {"Bottom", 0}, {"Right", 8}, {"Top", 0}}},
                             {"Border", {{"Left", 4}, {"Bottom", 0}, {"Right", 24}, {"Top", 0}}}},
                        {0.8f, 0.64f},
                        {0, 0, 1, 1},
                        {0, 0, 0.75f, 1}},
             SpriteCase{"a density of 0 counts as 100",
                        Json{{"Region", region64}, {"PixelDensity", 0}},
                        {0.64f, 0.64f},
                        {0, 0, 1, 1},
                        {0, 0, 1, 1}},
         }) {
        SCOPED_TRACE(c.Name);
        // Each row is registered under the same path and takes the place of the one before.
        Resources::RegisterJson("Sprites/Test/Case", c.Fields);
        Ref<Sprite> sprite = Sprite::LoadAsset("Sprites/Test/Case");
        ASSERT_TRUE(sprite);
        EXPECT_NEAR(sprite->WorldSize().x, c.WorldSize.x, 1e-6);
        EXPECT_NEAR(sprite->WorldSize().y, c.WorldSize.y, 1e-6);
        // Compares the full rect and the inner rect with the same four checks.
        for (auto [got, want] :
             {std::pair{sprite->TextureRect(), c.Uv}, std::pair{sprite->InnerTextureRect(), c.InnerUv}}) {
            EXPECT_NEAR(got.x, want.x, 1e-6);
            EXPECT_NEAR(got.y, want.y, 1e-6);
            EXPECT_NEAR(got.width, want.width, 1e-6);
            EXPECT_NEAR(got.height, want.height, 1e-6);
        }
        // Loaded assets are kept by path, so without this the next row would get this row's sprite
        // back.
        DataAsset::Unload(*sprite);
    }
}

}  // namespace
}  // namespace engine
