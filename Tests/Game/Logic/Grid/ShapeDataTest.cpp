/*
 * Checks a shape kept as a flat list of flags with its own row and column counts: quarter turns,
 * indexing, resizing and the refusal of rows of unequal length. Shapes go in and come out as text,
 * with rows split by a slash and 1 for a set element, so that an expected result can be read as a
 * picture.
 */
#include "Source/Game/Logic/Grid/ShapeData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/Grid/BoolArray2D.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ShapeText.h"

namespace {

using game::BoolArray2D;
using game::ShapeData;

using zktest::ShapeFromText;

class ShapeDataTest : public zktest::StaticsTest {};

struct TurnCase {
    const char* Shape;
    bool Clockwise;
    const char* Expected;
};

TEST_F(ShapeDataTest, AQuarterTurnMovesEveryElementAndSwapsRowsAndColumns) {
    // Clockwise, the element (r, c) of a shape with R rows goes to (c, R - 1 - r): in "100/000"
    // the set one moves from (0, 0) to (0, 1), giving "01/00/00". The other way, with C columns,
    // it goes to (C - 1 - c, r), here (2, 0), giving "00/00/10".
    const TurnCase cases[] = {
        {"11/10", false, "10/11"}, {"11/11/10", false, "110/111"}, {"11/11/10", true, "111/011"},
        {"11/10", true, "11/01"},  {"100/000", true, "01/00/00"},  {"100/000", false, "00/00/10"},
    };
    for (const TurnCase& c : cases) {
        ShapeData shape(ShapeFromText(c.Shape));
        if (c.Clockwise) {
            shape.RotateClockwise();
        } else {
            shape.RotateCounterClockwise();
        }
        EXPECT_EQ(shape.To2DArray().ToString(), c.Expected)
            << c.Shape << (c.Clockwise ? " clockwise" : " counter");
        EXPECT_EQ(shape.Rows, ShapeFromText(c.Expected).Rows());
        EXPECT_EQ(shape.Cols, ShapeFromText(c.Expected).Cols());
    }
}

TEST_F(ShapeDataTest, FourTurnsEitherWayAndATurnBackAreTheIdentityForEveryZoneShape) {
    for (int32_t level = 0; level <= game::ActivationZoneManager::MaxZoneLevel; ++level) {
        const BoolArray2D& original = game::ActivationZoneManager::ShapeOfLevel(level);
        ShapeData clockwise(original);
        ShapeData counter(original);
        ShapeData back(original);
        for (int i = 0; i < 4; ++i) {
            clockwise.RotateClockwise();
            counter.RotateCounterClockwise();
        }
        back.RotateClockwise();
        back.RotateCounterClockwise();
        EXPECT_EQ(clockwise.To2DArray(), original) << "level " << level;
        EXPECT_EQ(counter.To2DArray(), original) << "level " << level;
        EXPECT_EQ(back.To2DArray(), original) << "level " << level;
    }
}

TEST_F(ShapeDataTest, TheFlatListIsRowMajorAndTheIndexerTakesRowThenColumn) {
    ShapeData shape(ShapeFromText("110/011"));
    EXPECT_EQ(shape.Cells, (std::vector<bool>{true, true, false, false, true, true}));
    EXPECT_TRUE(shape(1, 2));
    // This tells the order of the arguments apart: read as column 1 of row 0, the element would be
    // set.
    EXPECT_FALSE(shape(1, 0));
    shape(0, 2) = true;
    EXPECT_EQ(shape.To2DArray().ToString(), "111/011");
    EXPECT_THROW(static_cast<void>(shape(2, 0)), std::out_of_range);
}

TEST_F(ShapeDataTest, ResizeKeepsAListOfTheSameLengthClearedAndReplacesAnother) {
    ShapeData shape(ShapeFromText("11/11/11"));
    // Three rows of two and two rows of three both need six flags, so the old set ones must be
    // cleared, not carried over.
    shape.Resize(2, 3);
    EXPECT_EQ(shape.Rows, 2);
    EXPECT_EQ(shape.Cols, 3);
    EXPECT_EQ(shape.Cells, std::vector<bool>(6, false));
    shape.Resize(1, 1);
    EXPECT_EQ(shape.Cells, std::vector<bool>(1, false));
    // A negative count is taken as zero and leaves no elements.
    shape.Resize(-2, 4);
    EXPECT_EQ(shape.Rows, 0);
    EXPECT_TRUE(shape.Cells.empty());
}

TEST_F(ShapeDataTest, ARaggedShapeIsRefused) {
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_THROW((BoolArray2D{{true, true}, {true}}), std::invalid_argument);
    EXPECT_EQ((BoolArray2D{{true, false}, {false, true}}).ToString(), "10/01");
    EXPECT_FALSE(ShapeFromText("10/01").IsSet(2, 0)) << "outside counts as unset";
}

}  // namespace
