#pragma once

#include <string>
#include <vector>

#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/NavigationGrid.h"
#include "Engine/Navigation/WalkableSurface.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"

namespace zktest {

// A fresh world with a walkable surface made in code.
class NavigationTest : public EngineTest {
protected:
    // Rows from the far edge (largest z) to the near one, '.' walkable, '#' blocked; the first cell's corner
    // at the origin.
    engine::WalkableSurface& MakeSurface(const std::vector<std::string>& rows, float cellSize = 1.0f,
                                         engine::Vector3 at = {}) {
        engine::Ref<engine::SceneObject> o = engine::SceneObject::Create("Surface");
        o->GetTransform().SetPosition(at);
        auto& surface = o->AddComponent<engine::WalkableSurface>();
        surface.CellSize = cellSize;
        surface.Rows = rows;
        surface.Rebuild();
        return surface;
    }

    // A field of width x height cells, all walkable.
    static std::vector<std::string> Open(int width, int height) {
        return std::vector<std::string>(size_t(height), std::string(size_t(width), '.'));
    }

    // Ten by five cells: a wall across the middle row with a way round on the right (x 7 to 10).
    static std::vector<std::string> WallWithAWayRound() {
        return {
            "..........",
            "..........",
            "#######...",
            "..........",
            "..........",
        };
    }

    // Whether the world point lies on a walkable cell of the current surface.
    static bool OnWalkableCell(engine::Vector3 p) {
        auto grid = engine::Navigation::Grid();
        engine::GridPoint g = grid->ToGrid(p);
        int index = grid->CellIndexOf(g);
        return index >= 0 && grid->IsWalkable(index % grid->Columns(), index / grid->Columns());
    }

    // Whether every point of the path's segments (sampled finely) lies on walkable cells.
    static bool PathStaysOnSurface(const engine::NavigationPath& path) {
        for (size_t i = 1; i < path.Corners.size(); ++i) {
            for (int k = 0; k <= 200; ++k) {
                auto p = engine::Vector3::LerpUnclamped(path.Corners[i - 1], path.Corners[i], k / 200.0f);
                if (!OnWalkableCell(p)) {
                    return false;
                }
            }
        }
        return true;
    }

    static float CornerLength(const engine::NavigationPath& path) {
        double sum = 0;
        for (size_t i = 1; i < path.Corners.size(); ++i) {
            sum += engine::Vector3::Distance(path.Corners[i - 1], path.Corners[i]);
        }
        return static_cast<float>(sum);
    }
};

}  // namespace zktest
