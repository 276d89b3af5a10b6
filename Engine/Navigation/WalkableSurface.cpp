/*
 * Turns rows of text into a navigation grid and tells the navigation system about it. Enabling
 * builds the grid and then adds the surface, while disabling removes the surface but keeps its
 * grid. Rebuild reports the change whether it ends with a grid or with none.
 */
#include "Engine/Navigation/WalkableSurface.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(WalkableSurface);

void WalkableSurface::Fields(FieldVisitor& visitor) {
    visitor.Field("CellSize", CellSize);
    visitor.Field("Rows", Rows);
    visitor.Field("SnapDistance", SnapDistance);
}

void WalkableSurface::OnEnable() {
    Rebuild();
    Navigation::AddSurface(*this);
}

void WalkableSurface::OnDisable() {
    Navigation::RemoveSurface(*this);
}

void WalkableSurface::Rebuild() {
    // This drops only the surface's own reference; whoever shares the old grid keeps it alive and
    // unchanged.
    _grid.reset();
    if (Rows.empty()) {
        Navigation::SurfaceChanged(*this);
        return;
    }
    size_t columns = 0;
    for (const auto& row : Rows) {
        columns = std::max(columns, row.size());
    }
    const size_t rows = Rows.size();
    std::vector<uint8_t> walkable;
    size_t unknown = 0;
    size_t padded = 0;
    // Sizes above the cap allocate no flags, yet Build is still called below, since its refusal
    // supplies the text for the log.
    if (columns * rows <= size_t(NavigationGrid::MaxCells)) {
        walkable.assign(columns * rows, 0);
        for (size_t text = 0; text < rows; ++text) {
            const std::string& row = Rows[text];
            // The first text is the far edge: the row of largest z.
            size_t r = rows - 1 - text;
            // The cells a short row lacks keep the 0 they were assigned above.
            padded += row.size() < columns ? 1 : 0;
            for (size_t c = 0; c < row.size(); ++c) {
                if (row[c] == '.') {
                    // With 3 rows of 4 columns, text 0 has r = 2, so its character at c = 1 sets
                    // flag 2 * 4 + 1 = 9.
                    walkable[r * columns + c] = 1;
                } else if (row[c] != '#') {
                    ++unknown;
                }
            }
        }
    }
    std::string error;
    _grid = NavigationGrid::Build(GetTransform().Position(), CellSize, static_cast<int>(columns),
                                  static_cast<int>(rows), std::move(walkable), &error);
    if (!_grid) {
        Log::Error(fmt::format("Walkable surface '{}' can't be used: {}", GetName(), error), this);
    } else {
        if (unknown > 0) {
            Log::Warning(fmt::format("Walkable surface '{}': {} cells are neither '.' nor '#' and count as "
                                     "blocked",
                                     GetName(), unknown),
                         this);
        }
        if (padded > 0) {
            Log::Warning(fmt::format("Walkable surface '{}': {} rows are shorter than {} cells; the rest of "
                                     "each counts as blocked",
                                     GetName(), padded, columns),
                         this);
        }
    }
    Navigation::SurfaceChanged(*this);
}

}  // namespace engine
