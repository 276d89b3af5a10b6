#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math/Vector3.h"

namespace engine {

// A point in the grid's own frame, measured in cells: u along world x, v along world z, (0, 0) at the corner
// of the first cell.
struct GridPoint {
    double u = 0;
    double v = 0;
};

inline double Length(double du, double dv) {
    return std::sqrt(du * du + dv * dv);
}

inline double Distance(GridPoint a, GridPoint b) {
    return Length(a.u - b.u, a.v - b.v);
}

// Corner indices, as a view into a list the grid keeps.
struct CornerList {
    const uint16_t* First = nullptr;
    size_t Count = 0;
    const uint16_t* begin() const { return First; }
    const uint16_t* end() const { return First + Count; }
    bool empty() const { return Count == 0; }
};

// The walkable cells of one surface and what is derived from them once: the corner points that paths bend
// around, which of them see each other, how far each cell is from the nearest blocked one, and the connected
// regions. Immutable once built, except for a lazily filled per-cell cache; used on the main thread only.
//
// The walkable region is the union of the walkable cells, kept a hair (Margin) away from blocked cells and
// from the outside, so that a point on it never touches a blocked cell. Paths are exact shortest paths in that
// region: straight segments that bend only at Corners, the convex corners of blocked cells.
class NavigationGrid {
public:
    // How far points stay from blocked cells, in cells.
    static constexpr double Margin = 1e-3;
    // Refused above this many cells: a level's surface is far smaller, a hostile one could exhaust memory.
    static constexpr int64_t MaxCells = int64_t(1) << 22;
    // Refused above this many corners: every pair of them is tested for sight when the surface is built.
    static constexpr size_t MaxCorners = 2048;
    // Up to this many cell-corner pairs, every cell's first corners are listed when the grid is built; above,
    // each cell's on first use.
    static constexpr size_t MaxPreparedWork = size_t(1) << 23;
    // Above this many vertex-corner pairs the sight answers are not kept.
    static constexpr size_t MaxVertexSights = size_t(1) << 25;

    struct Corner {
        GridPoint Point;
        // The grid vertex it sits beside and the side its blocked cell lies on (-1 or +1 per axis).
        int VertexU = 0;
        int VertexV = 0;
        int BlockedSideU = 0;
        int BlockedSideV = 0;
        int Region = -1;
    };
    struct Edge {
        int To;
        double Length;
    };

    // walkable holds columns * rows flags, row by row from the row of least z, each row from least x.
    // Returns null (with the reason in error) when the sizes are out of range.
    static std::shared_ptr<const NavigationGrid> Build(Vector3 origin, float cellSize, int columns, int rows,
                                                       std::vector<uint8_t> walkable, std::string* error);

    Vector3 Origin() const { return _origin; }
    float CellSize() const { return _cellSize; }
    double InverseCellSize() const { return _inverseCellSize; }
    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    // Changes whenever a grid is built, so that caches can tell two surfaces apart.
    uint64_t Generation() const { return _generation; }

    GridPoint ToGrid(Vector3 world) const;
    // On the surface's plane.
    Vector3 ToWorld(GridPoint point) const;

    bool IsWalkable(int column, int row) const;
    int CellIndexOf(GridPoint point) const;  // -1 outside the grid
    // The connected region (walkable cells joined by a shared side) of a cell; -1 for blocked or outside.
    int RegionOf(int cellIndex) const {
        if (cellIndex < 0) {
            return -1;
        }
        uint16_t region = _region[static_cast<size_t>(cellIndex)];
        return region == NoRegion ? -1 : region;
    }
    int RegionOf(GridPoint point) const { return RegionOf(CellIndexOf(point)); }

    // Whether the segment keeps clear of every blocked cell (touching one counts as blocked).
    bool Clear(GridPoint a, GridPoint b) const;

    // The point moved, by at most Margin, into the usable part of its cell; unchanged when its cell is blocked.
    GridPoint Settle(GridPoint point) const;
    // The nearest usable point of a walkable cell to the point, within maxDistance cells; none when no
    // walkable cell is that close.
    std::optional<GridPoint> Nearest(GridPoint point, double maxDistance) const;
    // Same, restricted to one region.
    std::optional<GridPoint> NearestInRegion(GridPoint point, int region) const;

    const std::vector<Corner>& Corners() const { return _corners; }
    const std::vector<Edge>& EdgesOf(int corner) const { return _edges[static_cast<size_t>(corner)]; }

    // The corners a path from a point may bend at first: from the point's cell, those that every usable point
    // of the cell sees and that a path from there can wrap around; when there are none, those the point itself
    // sees. The rule is the same for both ends of a path, so path lengths are symmetric. Returns the cell's
    // shared list or scratch, filled; valid until the next call.
    CornerList FirstCorners(GridPoint point, std::vector<uint16_t>& scratch) const;

    // The usable rectangle of a walkable cell.
    void UsableCell(int column, int row, GridPoint& min, GridPoint& max) const;

private:
    NavigationGrid() = default;

    bool Blocked(int column, int row) const { return !IsWalkable(column, row); }
    bool ColumnBlocked(int column, int row0, int row1) const;
    bool RowBlocked(int row, int column0, int column1) const;
    // Squared distance to the nearest usable point of a walkable cell, and that point.
    double ClosestInCell(GridPoint point, int column, int row, GridPoint& closest) const;
    // The nearest usable point among the cells in the range (of one region, or every walkable one when
    // region is -1), within a squared distance; the first found wins a tie.
    std::optional<GridPoint> NearestOf(GridPoint point, int c0, int c1, int r0, int r1, double best,
                                       int region) const;
    void BuildClearance();
    bool BuildRegions();
    void BuildCorners();
    bool Wraps(const Corner& corner, double du, double dv) const;
    CornerList CellCorners(int cellIndex) const;
    void ListCell(int cellIndex) const;
    void BuildEdges();
    bool SeesCorner(GridPoint from, int corner) const;

    Vector3 _origin;
    float _cellSize = 1;
    double _inverseCellSize = 1;
    int _columns = 0;
    int _rows = 0;
    uint64_t _generation = 0;
    std::vector<uint8_t> _walkable;
    // Blocked flags as bits, one word run per row and per column, for fast range tests.
    int _rowWords = 0;
    int _columnWords = 0;
    std::vector<uint64_t> _rowBits;
    std::vector<uint64_t> _columnBits;
    // Chebyshev distance, in cells, from each cell to the nearest blocked cell or the outside.
    std::vector<uint16_t> _clearance;
    static constexpr uint16_t NoRegion = 0xFFFF;
    std::vector<uint16_t> _region;
    std::vector<Corner> _corners;
    std::vector<std::vector<Edge>> _edges;
    // Filled on first use.
    // Each cell's list: where it starts in the pool (NotListed until asked for) and how long it is.
    static constexpr uint32_t NotListed = 0xFFFFFFFFu;
    mutable std::vector<uint32_t> _cellListStart;
    mutable std::vector<uint16_t> _cellListCount;
    mutable std::vector<uint16_t> _cellListPool;
    // Whether each grid vertex sees each corner: 0 not asked yet, 1 yes, 2 no. Left empty when too large.
    mutable std::vector<uint8_t> _vertexSight;
};

}  // namespace engine
