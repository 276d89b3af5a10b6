/*
 * Builds filled nine-slice bars and inspects the mesh they produce, cell by cell or by total area.
 * A test sets up the element, sprite and fill first and reads the mesh last, so what it sees
 * reflects all the settings. Cell positions are in the element's own units with the origin at its
 * bottom left, which makes the expected spans easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/Scene/Destroy.h"
#include "Source/Game/UI/Widgets/SlicedFilledImage.h"
#include "Tests/Support/UiFixture.h"

namespace game {
namespace {

using Direction = SlicedFilledImage::FillDirection;

// The x spans of the drawn cells of a horizontal bar, bottom row only (every cell of a column spans the
// same x; rows of no height are left out).
std::vector<std::pair<float, float>> BottomRow(const engine::UiMesh& mesh) {
    // A cell is four consecutive vertices: v[i] is its lower left corner, v[i + 1] the one above
    // it and v[i + 2] the opposite corner. A cell from (0, 0) to (20, 20) therefore yields the
    // span 0..20. Writing the limit as i + 3 < size also copes with an empty mesh, where size - 3
    // would wrap around.
    std::vector<std::pair<float, float>> spans;
    for (size_t i = 0; i + 3 < mesh.Vertices.size(); i += 4) {
        const auto& v = mesh.Vertices;
        if (v[i].Position.y == 0 && v[i + 1].Position.y > 0) {
            spans.emplace_back(v[i].Position.x, v[i + 2].Position.x);
        }
    }
    return spans;
}

class SlicedFilledImageTest : public zktest::UiTest {
protected:
    // A 100 x 40 bar with 20-pixel borders at 100 pixels a unit: 20-unit borders.
    SlicedFilledImage& Bar(Direction direction, float width = 100) {
        auto& bar = ElementWith<SlicedFilledImage>("Bar", {0, 0}, {width, 40});
        RegisterSprite("UI/Bar", {64, 64}, {20, 20, 20, 20});
        bar.setSprite("UI/Bar");
        bar.setFillDirection(direction);
        return bar;
    }
};

struct FillCase {
    const char* Name;
    Direction Towards;
    float Fill;
    std::vector<std::pair<float, float>> Cells;
};

TEST_F(SlicedFilledImageTest, TheFillCutsTheSlicesSoThatTheBordersKeepTheirShape) {
    using D = Direction;
    for (const FillCase& c : {
             // The bar is 100 wide with 20-unit borders, so its columns are 0..20, 20..80 and
             // 80..100. A fill of 0.9 ends at 90: the first two columns stay whole and the last is
             // cut to 80..90. Filled half from the right, the bar covers 50..100, so the middle
             // column starts at 50.
             FillCase{"nothing", D::Right, 0, {}},
             FillCase{"below what is drawn", D::Right, 0.0005f, {}},
             FillCase{"the least that is drawn", D::Right, 0.001f, {{0, 0.1f}}},
             FillCase{"half", D::Right, 0.5f, {{0, 20}, {20, 50}}},
             FillCase{"nine tenths", D::Right, 0.9f, {{0, 20}, {20, 80}, {80, 90}}},
             FillCase{"whole", D::Right, 1, {{0, 20}, {20, 80}, {80, 100}}},
             FillCase{"half from the right", D::Left, 0.5f, {{50, 80}, {80, 100}}},
         }) {
        SCOPED_TRACE(c.Name);
        SlicedFilledImage& bar = Bar(c.Towards);
        bar.setFillAmount(c.Fill);
        auto cells = BottomRow(bar.GetMesh());
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(cells.size(), c.Cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_NEAR(cells[i].first, c.Cells[i].first, 1e-4);
            EXPECT_NEAR(cells[i].second, c.Cells[i].second, 1e-4);
        }
        // Removes this case's bar before the next one builds its own under the same name.
        engine::DestroyImmediate(&bar.GetSceneObject());
    }
}

TEST_F(SlicedFilledImageTest, AFillUpwardsCutsTheRows) {
    SlicedFilledImage& bar = Bar(Direction::Up);
    // Turns the bar upright, 40 wide and 100 tall, so half a fill reaches y = 50 and covers 40 x
    // 50 = 2000.
    RectOf(bar.GetSceneObject()).SetSizeDelta({40, 100});
    bar.setFillAmount(0.5f);
    engine::Rect bounds = bar.GetMesh().Bounds();
    EXPECT_FLOAT_EQ(bounds.YMax(), 50);
    EXPECT_FLOAT_EQ(bounds.XMax(), 40);
    EXPECT_NEAR(bar.GetMesh().Area(), 40 * 50, 1e-2);
}

TEST_F(SlicedFilledImageTest, BordersWiderThanTheElementMeetInItsMiddle) {
    auto& bar = ElementWith<SlicedFilledImage>("Bar", {0, 0}, {60, 100});
    // The borders ask for 40 + 40 = 80 units but the element has 60, so each shrinks to 30. The
    // middle column is left with no width, yet it is still emitted as a third cell from 30 to 30.
    RegisterSprite("UI/WideBar", {100, 100}, {40, 0, 40, 0});
    bar.setSprite("UI/WideBar");
    auto cells = BottomRow(bar.GetMesh());
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FLOAT_EQ(cells[0].second, 30);
    EXPECT_FLOAT_EQ(cells[1].first, 30);
    EXPECT_FLOAT_EQ(cells[1].second, 30);
}

TEST_F(SlicedFilledImageTest, WithoutItsCentreTheMiddleCellIsNeverDrawn) {
    SlicedFilledImage& bar = Bar(Direction::Right);
    RectOf(bar.GetSceneObject()).SetSizeDelta({100, 100});
    bar.setFillCenter(false);
    for (float fill : {0.3f, 0.7f, 1.0f}) {
        bar.setFillAmount(fill);
        const auto& v = bar.GetMesh().Vertices;
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            // The centre cell is recognised by its lower left corner, which lies where the left
            // and bottom borders end.
            bool centre = v[i].Position.x == 20 && v[i].Position.y == 20;
            EXPECT_FALSE(centre) << fill;
        }
        // The expected area is the filled part minus the filled part of the 60 x 60 centre. At 0.3
        // that is 3000 - 10 * 60 = 2400, at 0.7 it is 7000 - 50 * 60 = 4000, and at 1 it is 10000
        // - 60 * 60 = 6400.
        EXPECT_NEAR(bar.GetMesh().Area(), fill * 100 * 100 - std::min(std::max(fill * 100 - 20, 0.0f), 60.0f) * 60, 1e-2);
    }
}

TEST_F(SlicedFilledImageTest, WithoutASpriteItDrawsItsRectangleAndReportsNoSize) {
    auto& bar = ElementWith<SlicedFilledImage>("Bar", {0, 0}, {80, 10});
    bar.setFillAmount(0.5f);
    // Without a sprite the fill amount has no effect: the area is the full 80 x 10 although the
    // fill is one half.
    EXPECT_FLOAT_EQ(bar.GetMesh().Area(), 800);
    EXPECT_FLOAT_EQ(bar.PreferredWidth(), 0);
    bar.setPixelsPerUnitMultiplier(0);
    // A multiplier of zero is raised to 0.01, so the setter never stores the zero it was given.
    EXPECT_FLOAT_EQ(bar.pixelsPerUnitMultiplier(), 0.01f);
}

TEST_F(SlicedFilledImageTest, PointerHitsBeyondTheFillMissWhenFiltered) {
    SlicedFilledImage& bar = Bar(Direction::Right);
    bar.setFillAmount(0.5f);
    // No threshold: the whole rectangle hits.
    EXPECT_TRUE(bar.IsRaycastLocationValid({90, 20}));
    // With a threshold set, the fill counts: it ends at x = 50, so 30 hits and 90 misses.
    bar.alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_TRUE(bar.IsRaycastLocationValid({30, 20}));
    EXPECT_FALSE(bar.IsRaycastLocationValid({90, 20}));
    // Alpha cannot exceed 1, so a threshold of 1.5 rejects even a point inside the fill.
    bar.alphaHitTestMinimumThreshold = 1.5f;
    EXPECT_FALSE(bar.IsRaycastLocationValid({30, 20}));
}

}  // namespace
}  // namespace game
