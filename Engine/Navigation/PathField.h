#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "Engine/Navigation/NavigationGrid.h"

namespace engine {

// The shortest path lengths from every corner of a surface to one source point, worked out once, so that the
// path from any point to the source costs one sight test and a short list to read.
//
// This is the one definition of path length on a surface. Between two points a and b (settled into their
// cells): none when they lie in different regions; the straight distance when a sees b; otherwise the least
// of |a - u| + G(u, w) + |w - b| over the first corners u of a and w of b (NavigationGrid::FirstCorners),
// G being the shortest chain of corners that see each other. A field is built from b and read at a, and
// CalculatePath is read from the same field, so both give the same number.
class PathField {
public:
    // source must be settled (NavigationGrid::Settle) on a walkable cell of the grid.
    PathField(std::shared_ptr<const NavigationGrid> grid, GridPoint source);

    const NavigationGrid& Grid() const { return *_grid; }
    const std::shared_ptr<const NavigationGrid>& GridPtr() const { return _grid; }
    GridPoint Source() const { return _source; }
    int Region() const { return _region; }

    // In cells, from a settled point; infinity when there is no path, or when the path is not shorter than
    // limit (which saves the work of paths that can't be). firstCorner receives the corner the path bends at
    // first, or -1 for a straight path.
    double LengthFrom(GridPoint point, int* firstCorner = nullptr,
                      double limit = std::numeric_limits<double>::infinity()) const;
    // The bends from firstCorner on to the source, the source included.
    void AppendRoute(int firstCorner, std::vector<GridPoint>& out) const;

private:
    std::shared_ptr<const NavigationGrid> _grid;
    GridPoint _source;
    int _region = -1;
    std::vector<double> _distance;
    // The next corner toward the source, or -1 when the source is in sight.
    std::vector<int> _next;
    mutable std::vector<uint16_t> _scratch;
};

}  // namespace engine
