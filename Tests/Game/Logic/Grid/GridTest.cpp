/*
 * Builds a small level and its cell view from JSON templates, then checks how the grid manager
 * turns world points and shapes into cells, how a cell view picks its look and how the highlight
 * block picks its pieces. The fixture registers the templates first; Load then instantiates the
 * level, publishes its level view in the shared view variables and lets the manager build its
 * cells from there. That order matters, since the manager finds the grid through those variables.
 * The expected coordinates all follow from the size, spacing and position written in the level
 * template.
 */
#include "Source/Game/Logic/Grid/GridManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/Logic/Grid/GridView.h"
#include "Source/Game/Logic/Grid/HighlightZoneView.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/ShapeText.h"

namespace {

using engine::Vector2Int;
using engine::Vector3;
using game::BoolArray2D;
using game::Cell;
using game::Get;
using game::GridManager;
using game::LogicRef;
using Json = nlohmann::ordered_json;

// These names build the children of the highlight cells and later find them again in ShownPiece.
// Their order also sets the order of names when several pieces are shown.
constexpr const char* HighlightPieces[] = {"Center",
                                           "Top",
                                           "Right",
                                           "Bottom",
                                           "Left",
                                           "LeftTopCorner",
                                           "RightTopCorner",
                                           "RightBottomCorner",
                                           "LeftBottomCorner"};

// Points a template field at an object by its path from the template's root, or at a component on
// that object when one is named.
Json Ref(const std::string& path, const char* component = nullptr) {
    Json ref{{"ref", path}};
    if (component) {
        ref["component"] = component;
    }
    return ref;
}

// A 5 x 4 grid of 1.5-unit cells centred on (2.5, 0, -4), so the cell (x, y) has its centre at
// (-0.5 + 1.5 x, 0, -6.25 + 1.5 y); beside it a 3 x 2 highlight block.
Json TestLevel() {
    Json highlightCells = Json::array();
    // Filled with x running inside y, so the cell (x, y) stands at 3 y + x in the list the
    // highlight view receives.
    Json highlightRefs = Json::array();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const std::string name = "Cell_" + std::to_string(x) + "_" + std::to_string(y);
            const std::string path = "Highlight/" + name;
            Json fields{{"CellIndex", {{"x", x}, {"y", y}}}};
            Json pieces = Json::array();
            for (const char* piece : HighlightPieces) {
                std::string field = std::string("_") + piece;
                // The underscore is already in front, so the letter to lower is at index 1:
                // "LeftTopCorner" becomes the field "_leftTopCorner".
                field[1] = static_cast<char>(std::tolower(field[1]));
                // The path starts at the level's root, not at this cell, as in
                // "Highlight/Cell_0_0/Top".
                fields[field] = Ref(path + "/" + piece);
                pieces.push_back({{"name", piece}});
            }
            highlightCells.push_back(
                {{"name", name},
                 {"components", Json::array({{{"type", "HighlightZoneCellView"}, {"fields", fields}}})},
                 {"children", pieces}});
            highlightRefs.push_back(Ref(path, "HighlightZoneCellView"));
        }
    }
    // The grid's "Cells" holder is left empty because the grid view fills it with 5 x 4 views on
    // loading, while the highlight cells are all written out here and handed over as references.
    return Json{
        {"name", "Level"},
        {"components", Json::array({{{"type", "LevelView"},
                                     {"fields",
                                      {{"Grid", Ref("Grid", "GridView")},
                                       {"HighlightZone", Ref("Highlight", "HighlightZoneView")}}}}})},
        {"children",
         Json::array({{{"name", "Grid"},
                       {"components",
                        Json::array({{{"type", "Transform"},
                                      {"fields", {{"LocalPosition", {{"x", 2.5}, {"y", 0}, {"z", -4}}}}}},
                                     {{"type", "GridView"},
                                      {"fields",
                                       {{"_cellsHolder", Ref("Grid/Cells")},
                                        {"_gridSize", {{"x", 5}, {"y", 4}}},
                                        {"_spacing", 1.5}}}}})},
                       {"children", Json::array({{{"name", "Cells"}}})}},
                      {{"name", "Highlight"},
                       {"components", Json::array({{{"type", "HighlightZoneView"},
                                                    {"fields",
                                                     {{"_gridSize", {{"x", 3}, {"y", 2}}},
                                                      {"_spacing", 1.5},
                                                      {"_cells", highlightRefs}}}}})},
                       {"children", highlightCells}}})}};
}

// "Tutor" starts inactive and the particles do not play on awake, so when a test finds either of
// them on, the cell view has turned it on.
Json TestCellView() {
    return Json{
        {"name", "CellView"},
        {"components", Json::array({{{"type", "GridCellView"},
                                     {"fields",
                                      {{"_freeCellHolder", Ref("Free")},
                                       {"_tutorCellHolder", Ref("Tutor")},
                                       {"_zoneHighlightParticles", Ref("Fx", "ParticleSystem")}}}}})},
        {"children", Json::array({{{"name", "Free"}},
                                  {{"name", "Tutor"}, {"active", false}},
                                  {{"name", "Fx"},
                                   {"components", Json::array({{{"type", "ParticleSystem"},
                                                                {"fields", {{"PlayOnAwake", false}}}}})}}})}};
}

class GridTest : public zktest::EngineTest {
protected:
    // Both templates must be known before Load. The level is asked for by path there; the cell
    // template supplies the "Free", "Tutor" and "Fx" children that the tests look up in the
    // laid-out views.
    GridTest() {
        engine::Templates::Register("Prefabs/2D/CellView", TestCellView());
        engine::Templates::Register("Prefabs/Levels/Level_Grid", TestLevel());
    }

    // The level view has to be published before OnLevelLoaded, which otherwise logs an error and
    // leaves the manager without cells. A test may call this again to replace a destroyed level.
    void Load() {
        Level = engine::Instantiate(*engine::Templates::Load("Prefabs/Levels/Level_Grid"));
        Get::LevelViewVars().LevelView = Level->GetComponent<game::LevelView>();
        Manager.OnLevelLoaded();
    }

    // The cell under a world point by a 1 x 1 shape, or (-1, -1) when there is none.
    Vector2Int CellAt(Vector3 world) {
        GridManager::CellList cells;
        bool fits = false;
        LogicRef<Cell> pivot;
        // Both answers are needed: a shape that partly sticks out returns true and still has no
        // pivot.
        if (!Manager.TryGetCellsForShape(world, BoolArray2D{{true}}, cells, fits, pivot) || !pivot) {
            return {-1, -1};
        }
        return pivot->ViewOrigin->Index;
    }

    game::HighlightZoneView& Highlight() { return *Level->GetComponent<game::LevelView>()->HighlightZone; }
    // Gives "-" for a cell that is off as a whole, else the names of its active pieces joined by
    // "+". Two pieces on at once would read "Top+Left", so a comparison with one name also proves
    // that the others are off. The position must lie inside the block, because GetCell gives null
    // elsewhere.
    std::string ShownPiece(int x, int y) {
        std::string shown;
        game::HighlightZoneCellView* cell = Highlight().GetCell(x, y);
        if (!cell->GetSceneObject().ActiveSelf()) {
            return "-";
        }
        for (const char* piece : HighlightPieces) {
            if (cell->GetSceneObject().Find(piece)->ActiveSelf()) {
                shown += shown.empty() ? piece : std::string("+") + piece;
            }
        }
        return shown;
    }

    engine::Ref<engine::SceneObject> Level;
    GridManager Manager;
};

TEST_F(GridTest, TheGridLaysOutItsCellsRowByRowCentredOnItsOwnPosition) {
    Load();
    const game::GridView& grid = *Get::LevelViewVars().LevelView->Grid;
    ASSERT_EQ(grid.Cells().size(), 20u);
    ASSERT_EQ(Manager.Cells().size(), 20u);
    // Rows are five cells long, so place 7 is 1 * 5 + 2: column 2 of row 1.
    const game::GridCellView& cell = *grid.Cells()[7];
    EXPECT_EQ(cell.CellIndex, (Vector2Int{2, 1}));
    EXPECT_EQ(cell.GetSceneObject().Name(), "CellView#" + std::to_string(cell.Index()));
    // The local position counts from the cell (0, 0): 2 * 1.5 = 3 and 1 * 1.5 = 1.5. In the world
    // the centre of that first cell is added: -0.5 + 3 = 2.5 and -6.25 + 1.5 = -4.75.
    EXPECT_TRUE(zktest::NearVector(cell.GetTransform().LocalPosition(), {3, 0, 1.5f}, 1e-6f));
    EXPECT_TRUE(zktest::NearVector(cell.WorldPosition(), {2.5f, 0, -4.75f}, 1e-6f));
    EXPECT_EQ(Manager.GetCell(2, 1)->CurrentView.Get(), &cell);
    EXPECT_EQ(Manager.GetCell(2, 1)->ViewOrigin->Index, (Vector2Int{2, 1}));
    // The outer edges of the outer cells.
    EXPECT_TRUE(zktest::NearVector(Manager.MinPositionWorld(), {-1.25f, 0, -7}, 1e-6f));
    // Half a cell beyond the last centre: x is -0.5 + 4 * 1.5 + 0.75 = 6.25 and z is -6.25 + 3 *
    // 1.5 + 0.75 = -1.
    EXPECT_TRUE(zktest::NearVector(Manager.MaxPositionWorld(), {6.25f, 0, -1}, 1e-6f));
}

TEST_F(GridTest, AWorldPointBelongsToTheCellWhoseHalvesReachItAndExactHalvesGoUp) {
    Load();
    struct Case {
        const char* What;
        Vector3 World;
        Vector2Int Cell;
    };
    // The column is (x + 0.5) / 1.5 rounded to the nearest, halves upward: 1.75 gives 1.5 and so
    // column 2, -1.25 gives -0.5 and so column 0, 6.25 gives 4.5 and so column 5, which does not
    // exist. A cell therefore owns its lower edges and not its upper ones, and a point on a shared
    // edge belongs to one cell.
    const Case cases[] = {
        {"a centre", {1.0f, 0, -4.75f}, {1, 1}},
        {"halfway along x", {1.75f, 0, -4.75f}, {2, 1}},
        {"just short of halfway", {1.7499f, 0, -4.75f}, {1, 1}},
        {"halfway along z", {1.0f, 0, -4.0f}, {1, 2}},
        {"halfway below the first column", {-1.25f, 0, -4.75f}, {0, 1}},
        {"halfway below the first row", {1.0f, 0, -7.0f}, {1, 0}},
        {"the height does not count", {1.0f, 7.5f, -4.75f}, {1, 1}},
        {"just past the first column", {-1.2501f, 0, -4.75f}, {-1, -1}},
        {"halfway past the last column", {6.25f, 0, -4.75f}, {-1, -1}},
        {"halfway past the last row", {1.0f, 0, -1.0f}, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellAt(c.World), c.Cell) << c.What;
    }
}

TEST_F(GridTest, OutsideTheGridThereIsNoCell) {
    Load();
    // Each axis needs its own check: as a flat place, (5, 0) would be 5, which is the cell (0, 1).
    // The last entry is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int.
    const Vector2Int outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {5, 4}, {-2147483647 - 1, 0}};
    for (Vector2Int index : outside) {
        EXPECT_EQ(Manager.GetCell(index.x, index.y), nullptr) << index.x << ", " << index.y;
    }
    EXPECT_NE(Manager.GetCell(4, 3), nullptr);
}

TEST_F(GridTest, AShapeAppendsItsCellsToTheCallersListAndFitsOnlyWhenWhollyInside) {
    Load();
    // An L of three elements. Its rows run along y and its columns along x from the pivot, so with
    // the pivot at (3, 2) the element in row 1, column 0 lands on (3, 3).
    const BoolArray2D l{{true, true}, {true, false}};
    auto centre = [](int x, int y) { return Vector3{-0.5f + 1.5f * x, 0, -6.25f + 1.5f * y}; };
    auto indexes = [](const GridManager::CellList& cells) {
        std::vector<Vector2Int> out;
        for (const auto& cell : cells) {
            out.push_back(cell->ViewOrigin->Index);
        }
        return out;
    };

    GridManager::CellList cells;
    bool fits = false;
    LogicRef<Cell> pivot;
    EXPECT_TRUE(Manager.TryGetCellsForShape(centre(3, 2), l, cells, fits, pivot));
    EXPECT_TRUE(fits);
    ASSERT_TRUE(pivot);
    EXPECT_EQ(pivot->ViewOrigin->Index, (Vector2Int{3, 2}));
    EXPECT_EQ(indexes(cells), (std::vector<Vector2Int>{{3, 2}, {4, 2}, {3, 3}}));

    // The same list again: the new cells follow the old ones.
    EXPECT_TRUE(Manager.TryGetCellsForShape(centre(4, 2), l, cells, fits, pivot));
    // The call still returned true because some elements hit the grid. Of (4, 2), (5, 2) and (4,
    // 3) the middle one is left out and the other two are appended.
    EXPECT_FALSE(fits) << "column 5 is outside";
    // The variable still held the pivot of the first call, so null here shows that the call clears
    // it.
    EXPECT_FALSE(pivot) << "no pivot for a shape that sticks out";
    EXPECT_EQ(indexes(cells), (std::vector<Vector2Int>{{3, 2}, {4, 2}, {3, 3}, {4, 2}, {4, 3}}));

    GridManager::CellList none;
    // With the pivot at (-3, 9) no element reaches the grid, which is the case that returns false
    // and adds nothing.
    EXPECT_FALSE(Manager.TryGetCellsForShape(centre(-3, 9), l, none, fits, pivot));
    EXPECT_FALSE(fits);
    EXPECT_TRUE(none.empty());
}

TEST_F(GridTest, ACellShowsTheTutorLookTheFreeLookAndParticlesByItsStateAndTheZoneSwitch) {
    Load();
    struct Case {
        bool InZone;
        bool ZoneShown;
        bool Tutor;
        bool Free;
        bool TutorShown;
        bool Particles;
    };
    // Particles need both the cell in the zone and the zone shown. The tutor look follows its own
    // flag, with or without particles. The free look is what remains when neither is on, which is
    // why a cell in a hidden zone still looks free.
    const Case cases[] = {
        {false, false, false, true, false, false}, {true, false, false, true, false, false},
        {true, true, false, false, false, true},   {false, true, true, false, true, false},
        {true, true, true, false, true, true},     {false, true, false, true, false, false},
    };
    Cell& cell = *Manager.GetCell(1, 1);
    game::GridCellView& view = *cell.CurrentView;
    // The cases share one cell and run no frame between setting and checking, so the view has to
    // react to the value changes themselves and undo the look of the case before.
    for (const Case& c : cases) {
        cell.ViewOrigin->InActivationZone.SetValue(c.InZone);
        Get::TutorialVars().IsActivationZoneActive.SetValue(c.ZoneShown);
        cell.ViewOrigin->IsTutorHighlight.SetValue(c.Tutor);
        const std::string what = std::string("zone ") + (c.InZone ? "on" : "off") + ", shown " +
                                 (c.ZoneShown ? "yes" : "no") + ", tutor " + (c.Tutor ? "yes" : "no");
        EXPECT_EQ(view.GetSceneObject().Find("Free")->ActiveSelf(), c.Free) << what;
        EXPECT_EQ(view.GetSceneObject().Find("Tutor")->ActiveSelf(), c.TutorShown) << what;
        EXPECT_EQ(view.GetSceneObject().Find("Fx")->GetComponent<engine::ParticleSystem>()->IsPlaying(),
                  c.Particles)
            << what;
    }
    // Switching the highlight off stops the particles of a lit cell; on again plays them.
    cell.ViewOrigin->InActivationZone.SetValue(true);
    // The last case left the zone switch on, so the line above was enough to light the cell.
    Manager.SetHighlightActive(false);
    EXPECT_FALSE(view.GetSceneObject().Find("Fx")->GetComponent<engine::ParticleSystem>()->IsPlaying());
    // The same call hides the separate highlight block, not just the particles of the cells.
    EXPECT_FALSE(Highlight().GetSceneObject().ActiveSelf());
    Manager.SetHighlightActive(true);
    EXPECT_TRUE(view.GetSceneObject().Find("Fx")->GetComponent<engine::ParticleSystem>()->IsPlaying());
}

TEST_F(GridTest, ACellViewThatGoesStopsListeningToTheTutorialsZoneSwitch) {
    auto& zoneShown = Get::TutorialVars().IsActivationZoneActive;
    // Other listeners may already be there, so the counts are compared with this one. Each of the
    // 20 cell views adds one.
    const size_t before = zoneShown.ListenerCount();
    Load();
    EXPECT_EQ(zoneShown.ListenerCount(), before + 20);
    engine::DestroyImmediate(Level.Get());
    EXPECT_EQ(zoneShown.ListenerCount(), before);
    zoneShown.SetValue(true);  // reaches no freed view
    // The manager keeps its logic cells after the level is destroyed; their references to the
    // views then read as null.
    EXPECT_EQ(Manager.GetCell(0, 0)->CurrentView.Get(), nullptr);
    // A later level builds fresh cells.
    Load();
    // It is 20 more again, not 40: nothing of the first level is left on the list.
    EXPECT_EQ(zoneShown.ListenerCount(), before + 20);
}

TEST_F(GridTest, TheHighlightShowsOnePiecePerCellByItsFourNeighbours) {
    Load();
    struct Case {
        const char* Shape;
        std::vector<std::string> Pieces;  // cells (0,0) (1,0) (2,0) (0,1) (1,1) (2,1)
    };
    // The first text row is y = 0 and the next is y = 1, so the top neighbour stands in the
    // following text row. In "11/10" the cell (0, 0) has neighbours above and to the right and
    // becomes the left bottom corner; (1, 0) has one on its left and becomes the right end; (0, 1)
    // has one below and becomes the top end.
    const Case cases[] = {
        // Top = 1 -> bottom end, Right = 2 -> left end, Top + Right = 3 -> left bottom corner.
        {"11/10", {"LeftBottomCorner", "Right", "-", "Top", "-", "-"}},
        // Neighbours on three sides have no piece of their own: the centre.
        {"111/010", {"Left", "Center", "Right", "-", "Top", "-"}},
        {"1", {"Center", "-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        // The block is not cleared between cases, so this call must also hide what the shape
        // before it lit: "1" follows "111/010" and expects five dark cells.
        Highlight().InitAreaByShape(zktest::ShapeFromText(c.Shape));
        std::vector<std::string> shown;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                shown.push_back(ShownPiece(x, y));
            }
        }
        EXPECT_EQ(shown, c.Pieces) << c.Shape;
    }
}

TEST_F(GridTest, TheHighlightHasNoCellOutsideItsBlockAndAShapeTooLargeShowsWhatFits) {
    Load();
    const Vector2Int outside[] = {{3, 0}, {0, 2}, {-1, 0}, {0, -1}};
    for (Vector2Int index : outside) {
        EXPECT_EQ(Highlight().GetCell(index.x, index.y), nullptr) << index.x << ", " << index.y;
    }
    // Four columns on a block of three. The element (3, 0) has no cell, and as a flat place it
    // would be 3, the cell (0, 1).
    Highlight().InitAreaByShape(BoolArray2D{{true, true, true, true}});
    // Pieces are chosen by the shape's elements. Going by the drawn cells, this one would have a
    // left neighbour alone and show "Right".
    EXPECT_EQ(ShownPiece(2, 0), "Center") << "its right neighbour is in the shape, though no cell draws it";
    EXPECT_EQ(ShownPiece(0, 1), "-") << "a wider shape does not wrap onto the next row";
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Warning, "The zone highlight has no cell for 1 element(s)"));
}

TEST_F(GridTest, WithoutALevelViewTheGridHasNoCellsAndSaysSo) {
    // Load is skipped on purpose, so no level view has been published when the manager looks for
    // one.
    Manager.OnLevelLoaded();
    EXPECT_TRUE(Manager.Cells().empty());
    EXPECT_EQ(Manager.GetCell(0, 0), nullptr);
    GridManager::CellList cells;
    bool fits = true;
    LogicRef<Cell> pivot;
    EXPECT_FALSE(Manager.TryGetCellsForShape({0, 0, 0}, BoolArray2D{{true}}, cells, fits, pivot));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "without a level view"));
}

}  // namespace
