/*
 * Turns a rectangle of walkable flags into the tables that path finding and movement query, and
 * answers those queries. Build checks its input, then derives bitmaps of blocked cells,
 * clearances, regions, corners and the edges between corners, in that order, because later steps
 * read what earlier ones filled in. Points are measured in cells, and touching a blocked cell
 * counts as hitting it, so UsableCell, Settle and the corner points keep Margin off blocked cells.
 * The tables stay as built, except the per-cell corner lists and the vertex sight table, which
 * const methods fill in on first use when the grid is too large to prepare up front.
 */
#include "Engine/Navigation/NavigationGrid.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <limits>

#include <fmt/format.h>

namespace engine {

namespace {

// Range tests widen by this much, so that a segment that runs along a blocked cell within rounding noise
// counts as touching it.
constexpr double Tolerance = 1e-9;

// Atomic, so that grids built on different threads get different numbers. The first grid gets 1,
// so the 0 an agent starts with matches no grid.
std::atomic<uint64_t> g_generation{0};

// For example, from 2 to 4 takes the low five bits (11111) and removes the low two, leaving 11100.
// The case of 63 stands apart because shifting a 64-bit value by 64 is undefined.
uint64_t RangeMask(int from, int to) {
    // Bits from..to of one word, both included (0 <= from <= to <= 63).
    uint64_t high = to == 63 ? ~uint64_t(0) : ((uint64_t(1) << (to + 1)) - 1);
    return high & ~((uint64_t(1) << from) - 1);
}

// Both ends are included, and whole words are tested at once. Bits 60 to 70 become bits 60 to 63
// of the first word and bits 0 to 6 of the second.
bool AnyBit(const uint64_t* words, int from, int to) {
    int firstWord = from >> 6;
    int lastWord = to >> 6;
    for (int w = firstWord; w <= lastWord; ++w) {
        int lo = w == firstWord ? (from & 63) : 0;
        int hi = w == lastWord ? (to & 63) : 63;
        if (words[w] & RangeMask(lo, hi)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Gives null on failure, with the reason in error when the caller passed one. The flags are row by
// row, nonzero for walkable. Sizes are checked before anything is allocated from them.
std::shared_ptr<const NavigationGrid> NavigationGrid::Build(Vector3 origin, float cellSize, int columns, int rows,
                                                            std::vector<uint8_t> walkable, std::string* error) {
    auto fail = [error](std::string message) {
        if (error) {
            *error = std::move(message);
        }
        return std::shared_ptr<const NavigationGrid>();
    };
    // Written as a negated comparison so that NaN fails too; infinity is caught by the second
    // test.
    if (!(cellSize > 0) || !std::isfinite(cellSize)) {
        return fail(fmt::format("the cell size {} is not a positive number", cellSize));
    }
    if (columns < 1 || rows < 1) {
        return fail(fmt::format("{} x {} cells is empty", columns, rows));
    }
    // The product is taken in 64 bits, so large sides cannot overflow before they are compared.
    if (int64_t(columns) * rows > MaxCells || columns > 65535 || rows > 65535) {
        return fail(fmt::format("{} x {} cells is more than the {} allowed", columns, rows, MaxCells));
    }
    if (walkable.size() != size_t(columns) * size_t(rows)) {
        return fail(fmt::format("{} cell flags for {} x {} cells", walkable.size(), columns, rows));
    }
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) {
        return fail("its position is not a finite point");
    }

    std::shared_ptr<NavigationGrid> grid(new NavigationGrid());
    grid->_origin = origin;
    grid->_cellSize = cellSize;
    grid->_inverseCellSize = 1.0 / double(cellSize);
    grid->_columns = columns;
    grid->_rows = rows;
    grid->_generation = ++g_generation;
    grid->_walkable = std::move(walkable);

    // Rounded up to whole words: 64 columns take one word a row, 65 take two.
    grid->_rowWords = (columns + 63) / 64;
    grid->_columnWords = (rows + 63) / 64;
    grid->_rowBits.assign(size_t(rows) * size_t(grid->_rowWords), 0);
    grid->_columnBits.assign(size_t(columns) * size_t(grid->_columnWords), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!grid->_walkable[size_t(r) * size_t(columns) + size_t(c)]) {
                // A set bit means blocked. Each blocked cell is recorded twice, by row and by
                // column, so that Clear can test a run of cells along either axis with a few word
                // masks. Column 70 is bit 6 of its row's second word.
                grid->_rowBits[size_t(r) * size_t(grid->_rowWords) + size_t(c >> 6)] |= uint64_t(1) << (c & 63);
                grid->_columnBits[size_t(c) * size_t(grid->_columnWords) + size_t(r >> 6)] |= uint64_t(1)
                                                                                              << (r & 63);
            }
        }
    }
    grid->BuildClearance();
    if (!grid->BuildRegions()) {
        return fail(fmt::format("it has more than {} separate walkable regions", NoRegion - 1));
    }
    grid->BuildCorners();
    // Checked before BuildEdges, whose work grows with the square of the number of corners.
    if (grid->_corners.size() > MaxCorners) {
        return fail(fmt::format("its blocked cells have {} corners, more than the {} allowed; draw simpler shapes",
                                grid->_corners.size(), MaxCorners));
    }
    grid->BuildEdges();
    grid->_cellListStart.assign(grid->_walkable.size(), NotListed);
    grid->_cellListCount.assign(grid->_walkable.size(), 0);
    // One byte for each pair of grid vertex and corner. 100 x 50 cells with 20 corners need 101 *
    // 51 * 20 = 103020. Above the limit the table stays empty and SeesCorner tests the line each
    // time.
    size_t sights = size_t(columns + 1) * size_t(rows + 1) * grid->_corners.size();
    if (sights <= MaxVertexSights) {
        grid->_vertexSight.assign(sights, 0);
    }
    // Grids with more work than this list a cell when CellCorners is first asked for it, and keep
    // the sight table for that.
    if (grid->_walkable.size() * grid->_corners.size() <= MaxPreparedWork) {
        // Worked out now, while the level loads, rather than in the frames where agents first come by.
        for (int cell = 0; cell < columns * rows; ++cell) {
            if (grid->_walkable[size_t(cell)]) {
                grid->ListCell(cell);
            }
        }
        // Every walkable cell has its list by now, so the sight answers have served their purpose
        // and their memory is given back.
        grid->_vertexSight.clear();
        grid->_vertexSight.shrink_to_fit();
    }
    return grid;
}

// World x becomes u and world z becomes v; the height is dropped. With the origin at x = 10 and
// cells of 0.5, a world x of 12 gives u = (12 - 10) * 2 = 4.
GridPoint NavigationGrid::ToGrid(Vector3 world) const {
    return {(double(world.x) - _origin.x) * _inverseCellSize, (double(world.z) - _origin.z) * _inverseCellSize};
}

// The surface is flat, so the height is the origin's. The result is narrowed to float, so
// converting back with ToGrid may give a slightly different point.
Vector3 NavigationGrid::ToWorld(GridPoint point) const {
    return {static_cast<float>(_origin.x + point.u * _cellSize), _origin.y,
            static_cast<float>(_origin.z + point.v * _cellSize)};
}

// Cells outside the grid are simply not walkable, which lets BuildRegions ask about neighbours
// without checking the border itself.
bool NavigationGrid::IsWalkable(int column, int row) const {
    if (column < 0 || row < 0 || column >= _columns || row >= _rows) {
        return false;
    }
    return _walkable[size_t(row) * size_t(_columns) + size_t(column)] != 0;
}

// Gives -1 outside the grid and for NaN, which fails the negated comparisons. A cell owns its
// lower sides only: u = 3.0 is in column 3, and u equal to the number of columns is outside. The
// casts round down because both values are known not to be negative.
int NavigationGrid::CellIndexOf(GridPoint point) const {
    if (!(point.u >= 0) || !(point.v >= 0) || point.u >= _columns || point.v >= _rows) {
        return -1;
    }
    return static_cast<int>(point.v) * _columns + static_cast<int>(point.u);
}

// Rows row0 to row1, both included, with row0 <= row1. A range that leaves the grid anywhere is
// blocked, so a segment running along the outer border is not clear.
bool NavigationGrid::ColumnBlocked(int column, int row0, int row1) const {
    if (column < 0 || column >= _columns || row0 < 0 || row1 >= _rows) {
        return true;
    }
    return AnyBit(&_columnBits[size_t(column) * size_t(_columnWords)], row0, row1);
}

// The same test along a row, on the row bitmap.
bool NavigationGrid::RowBlocked(int row, int column0, int column1) const {
    if (row < 0 || row >= _rows || column0 < 0 || column1 >= _columns) {
        return true;
    }
    return AnyBit(&_rowBits[size_t(row) * size_t(_rowWords)], column0, column1);
}

// Whether the segment stays off every blocked cell, where touching a side or a corner already
// counts as hitting it. Values that are not finite are turned away first, since they cannot be
// cast to cell numbers.
bool NavigationGrid::Clear(GridPoint a, GridPoint b) const {
    if (!std::isfinite(a.u) || !std::isfinite(a.v) || !std::isfinite(b.u) || !std::isfinite(b.v)) {
        return false;
    }
    // Short moves in the open: every cell within the start's clearance is free, and the segment stays
    // nearer to its start than that.
    if (int start = CellIndexOf(a); start >= 0) {
        double reach = std::max(std::fabs(b.u - a.u), std::fabs(b.v - a.v));
        // A clearance of 3 means two rings of free cells around the start's cell, so a move of
        // less than 2 on both axes stays inside them wherever in the cell it begins. A cell next
        // to a blocked one has clearance 1 and can't pass here.
        if (reach < double(_clearance[size_t(start)]) - 1 - 1e-6) {
            return true;
        }
    }
    // Walk the major axis one line of cells at a time; in each, test the closed cells that the segment's part
    // there touches. Where the cells around are free far enough (their clearance), lines are skipped: over t
    // lines the segment drifts at most t cells sideways, so nothing within the clearance can be reached.
    const bool alongU = std::fabs(b.u - a.u) >= std::fabs(b.v - a.v);
    // From here on 0 marks the major axis and 1 the minor one, so one loop serves both directions
    // and the slope stays within -1 to 1.
    const double a0 = alongU ? a.u : a.v;
    const double a1 = alongU ? a.v : a.u;
    const double b0 = alongU ? b.u : b.v;
    const double b1 = alongU ? b.v : b.u;
    const double d0 = b0 - a0;
    // The major length is 0 only when both points are the same; a slope of 0 then avoids dividing
    // by zero.
    const double slope = d0 == 0 ? 0 : (b1 - a1) / d0;
    const double lo0 = std::min(a0, b0);
    const double hi0 = std::max(a0, b0);
    // A segment starting exactly on 3.0 touches the lines on both sides: ceil gives 3, less one is
    // 2. Starting at 3.4 it gives 3. The last line is found the same way from the other end, where
    // 3.0 gives 3.
    const int first = static_cast<int>(std::ceil(lo0 - Tolerance)) - 1;
    const int last = static_cast<int>(std::floor(hi0 + Tolerance));
    // Tests one line; gives how many lines from it on are known to be free (at least 1).
    auto test = [&](int line, bool& blocked) {
        double x0 = std::max(double(line), lo0);
        // The part of the segment within this line. For a line touched only at its edge it shrinks
        // to one point, and the outer max keeps its end from falling before its start.
        double x1 = std::max(std::min(double(line) + 1, hi0), x0);
        double y0 = a1 + (x0 - a0) * slope;
        double y1 = a1 + (x1 - a0) * slope;
        if (y0 > y1) {
            std::swap(y0, y1);
        }
        // Widened sideways by the same rule: a part from 2.0 to 2.5 tests cells 1 and 2.
        int from = static_cast<int>(std::ceil(y0 - Tolerance)) - 1;
        int to = static_cast<int>(std::floor(y1 + Tolerance));
        blocked = alongU ? ColumnBlocked(line, from, to) : RowBlocked(line, from, to);
        int column = alongU ? line : from;
        int row = alongU ? from : line;
        if (column >= 0 && row >= 0 && column < _columns && row < _rows) {
            // With k = 6 this gives 3: this line and the next two. The segment touches at most
            // cell from + 2 on this line and from + 4 two lines on, inside the five free rings.
            // Clearance is the same in all directions, so the count also holds when walking down
            // from the high end.
            int k = _clearance[size_t(row) * size_t(_columns) + size_t(column)];
            if (k >= 4) {
                return k - 3;
            }
        }
        return 1;
    };
    // From both ends at once: a blocked segment is found at the obstacle nearer to either end.
    int low = first;
    int high = last;
    while (low <= high) {
        bool blocked = false;
        low += test(low, blocked);
        if (blocked) {
            return false;
        }
        // The low end has passed the high one, so every line is already known to be free.
        if (high < low) {
            break;
        }
        high -= test(high, blocked);
        if (blocked) {
            return false;
        }
    }
    return true;
}

// The part of a cell where an agent may stand, Margin off its blocked neighbours. If only the
// right neighbour of cell (4, 2) is blocked, it spans u from 4 to 5 - Margin and v from 2 to 3.
// Margin must not exceed half a cell: with blocked cells on two opposite sides min would pass max,
// which std::clamp does not allow.
void NavigationGrid::UsableCell(int column, int row, GridPoint& min, GridPoint& max) const {
    // A diagonal blocked neighbour is kept at a distance along u, so that the usable part stays a rectangle.
    double left = (Blocked(column - 1, row) || Blocked(column - 1, row - 1) || Blocked(column - 1, row + 1))
                      ? Margin
                      : 0;
    double right = (Blocked(column + 1, row) || Blocked(column + 1, row - 1) || Blocked(column + 1, row + 1))
                       ? Margin
                       : 0;
    double bottom = Blocked(column, row - 1) ? Margin : 0;
    double top = Blocked(column, row + 1) ? Margin : 0;
    min = {column + left, row + bottom};
    max = {column + 1 - right, row + 1 - top};
}

// Moves a point off the sides of blocked cells without leaving its own cell. A point left exactly
// on such a side touches the blocked cell, so every later Clear from it would fail and the agent
// could not move again.
GridPoint NavigationGrid::Settle(GridPoint point) const {
    int index = CellIndexOf(point);
    if (index < 0 || !_walkable[size_t(index)] || _clearance[size_t(index)] >= 2) {
        // Blocked, or with nothing blocked around: as it is.
        return point;
    }
    GridPoint min;
    GridPoint max;
    UsableCell(index % _columns, index / _columns, min, max);
    return {std::clamp(point.u, min.u, max.u), std::clamp(point.v, min.v, max.v)};
}

// The result is the squared distance, which NearestOf compares with a squared limit. The caller
// has to pick a walkable cell.
double NavigationGrid::ClosestInCell(GridPoint point, int column, int row, GridPoint& closest) const {
    GridPoint min;
    GridPoint max;
    UsableCell(column, row, min, max);
    closest = {std::clamp(point.u, min.u, max.u), std::clamp(point.v, min.v, max.v)};
    return (closest.u - point.u) * (closest.u - point.u) + (closest.v - point.v) * (closest.v - point.v);
}

// The distance is in cells; a negative one or NaN finds nothing. A point already in a walkable
// cell is only settled, whatever the distance allowed.
std::optional<GridPoint> NavigationGrid::Nearest(GridPoint point, double maxDistance) const {
    if (!(maxDistance >= 0) || !std::isfinite(point.u) || !std::isfinite(point.v)) {
        return std::nullopt;
    }
    int own = CellIndexOf(point);
    if (own >= 0 && _walkable[size_t(own)]) {
        return Settle(point);
    }
    // The cap keeps an infinite distance out of the casts to int below; NearestOf still gets the
    // real limit. A point too far outside gives an empty range: u = -5 with a reach of 2 gives
    // columns 0 to -3, so nothing is searched.
    double reach = std::min(maxDistance, double(_columns + _rows) * 2);
    int c0 = std::max(0, static_cast<int>(std::floor(point.u - reach)));
    int c1 = std::min(_columns - 1, static_cast<int>(std::floor(point.u + reach)));
    int r0 = std::max(0, static_cast<int>(std::floor(point.v - reach)));
    int r1 = std::min(_rows - 1, static_cast<int>(std::floor(point.v + reach)));
    return NearestOf(point, c0, c1, r0, r1, maxDistance * maxDistance, -1);
}

// Searches the whole grid with no distance limit, so its cost grows with the number of cells.
// Empty for a negative region or one that no cell belongs to.
std::optional<GridPoint> NavigationGrid::NearestInRegion(GridPoint point, int region) const {
    if (region < 0) {
        return std::nullopt;
    }
    return NearestOf(point, 0, _columns - 1, 0, _rows - 1, std::numeric_limits<double>::infinity(), region);
}

// best is a squared distance. A negative region accepts every walkable cell, any other only the
// cells of that region.
std::optional<GridPoint> NavigationGrid::NearestOf(GridPoint point, int c0, int c1, int r0, int r1, double best,
                                                   int region) const {
    std::optional<GridPoint> found;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            int index = r * _columns + c;
            if (region < 0 ? !_walkable[size_t(index)] : RegionOf(index) != region) {
                continue;
            }
            GridPoint q;
            double d = ClosestInCell(point, c, r, q);
            // A cell exactly at the limit counts while nothing has been found. After that only a
            // strictly nearer one replaces it, so the first of equally near cells in row order
            // wins and the result repeats.
            if (d < best || (!found && d <= best)) {
                best = d;
                found = q;
            }
        }
    }
    return found;
}

// Gives each cell its distance in rings to the nearest blocked cell: 0 for a blocked cell, 1 when
// one of its eight neighbours is blocked. Two sweeps over the grid are enough, instead of a search
// from each cell.
void NavigationGrid::BuildClearance() {
    const size_t count = _walkable.size();
    _clearance.assign(count, 0);
    std::vector<int> d(count, 0);
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _columns; ++c) {
            // Starting from the distance to the border spares the sweeps any cells outside the
            // grid. In an open 5 x 5 grid the centre starts at 3 and the border cells at 1.
            size_t i = size_t(r) * size_t(_columns) + size_t(c);
            // The outside counts as blocked.
            d[i] = _walkable[i] ? std::min({c + 1, r + 1, _columns - c, _rows - r}) : 0;
        }
    }
    auto at = [&](int c, int r) -> int& { return d[size_t(r) * size_t(_columns) + size_t(c)]; };
    // Carries distances on from the four neighbours this order has already visited.
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _columns; ++c) {
            int& v = at(c, r);
            if (v == 0) {
                continue;
            }
            if (c > 0) {
                v = std::min(v, at(c - 1, r) + 1);
            }
            if (r > 0) {
                v = std::min(v, at(c, r - 1) + 1);
                if (c > 0) {
                    v = std::min(v, at(c - 1, r - 1) + 1);
                }
                if (c + 1 < _columns) {
                    v = std::min(v, at(c + 1, r - 1) + 1);
                }
            }
        }
    }
    // The same in reverse for the other four neighbours. It has to run backwards, so that the
    // values it reads already include the blocked cells farther on.
    for (int r = _rows - 1; r >= 0; --r) {
        for (int c = _columns - 1; c >= 0; --c) {
            int& v = at(c, r);
            if (v == 0) {
                continue;
            }
            if (c + 1 < _columns) {
                v = std::min(v, at(c + 1, r) + 1);
            }
            if (r + 1 < _rows) {
                v = std::min(v, at(c, r + 1) + 1);
                if (c + 1 < _columns) {
                    v = std::min(v, at(c + 1, r + 1) + 1);
                }
                if (c > 0) {
                    v = std::min(v, at(c - 1, r + 1) + 1);
                }
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        _clearance[i] = static_cast<uint16_t>(std::min(d[i], 65535));
    }
}

// Numbers the connected areas with a flood fill from each cell not yet reached. Cells join across
// their sides only: where two free cells meet just at a corner between blocked ones, a segment
// through that corner touches the blocked cells, so there is no way through.
bool NavigationGrid::BuildRegions() {
    _region.assign(_walkable.size(), NoRegion);
    uint16_t next = 0;
    std::deque<int> open;
    for (size_t start = 0; start < _walkable.size(); ++start) {
        if (!_walkable[start] || _region[start] != NoRegion) {
            continue;
        }
        // NoRegion marks cells not yet reached, so it cannot serve as a region's number.
        if (next == NoRegion) {
            return false;
        }
        _region[start] = next;
        open.push_back(static_cast<int>(start));
        while (!open.empty()) {
            int i = open.front();
            open.pop_front();
            int c = i % _columns;
            int r = i / _columns;
            const int neighbours[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
            for (const auto& n : neighbours) {
                if (IsWalkable(n[0], n[1])) {
                    size_t j = size_t(n[1]) * size_t(_columns) + size_t(n[0]);
                    // Cells are marked when queued, not when taken out, so each enters the queue
                    // once.
                    if (_region[j] == NoRegion) {
                        _region[j] = next;
                        open.push_back(static_cast<int>(j));
                    }
                }
            }
        }
        ++next;
    }
    return true;
}

void NavigationGrid::BuildCorners() {
    // A path bends only where exactly one of the four cells around a grid vertex is blocked: there the
    // blocked cell's corner juts into the walkable region. The bend point sits Margin off that corner.
    for (int j = 0; j <= _rows; ++j) {
        for (int i = 0; i <= _columns; ++i) {
            const bool sw = Blocked(i - 1, j - 1);
            const bool se = Blocked(i, j - 1);
            const bool nw = Blocked(i - 1, j);
            const bool ne = Blocked(i, j);
            // Two blocked cells side by side make a straight wall, two on a diagonal close the
            // gap, and three leave an inner corner; a shortest path bends at none of them.
            if (int(sw) + int(se) + int(nw) + int(ne) != 1) {
                continue;
            }
            Corner corner;
            corner.VertexU = i;
            corner.VertexV = j;
            // With only the lower left cell blocked at vertex (5, 3), both sides are -1 and the
            // point becomes (5 + Margin, 3 + Margin), in the free cell diagonally opposite.
            corner.BlockedSideU = (sw || nw) ? -1 : 1;
            corner.BlockedSideV = (sw || se) ? -1 : 1;
            corner.Point = {i - corner.BlockedSideU * Margin, j - corner.BlockedSideV * Margin};
            corner.Region = RegionOf(corner.Point);
            if (corner.Region >= 0) {
                _corners.push_back(corner);
            }
            // Stops one past the limit, which is enough for Build to refuse the grid.
            if (_corners.size() > MaxCorners) {
                return;
            }
        }
    }
}

// Joins every two corners that see each other, in both directions with the same length. Each pair
// is tested once, so 100 corners mean 4950 pairs; those in different regions are skipped before
// the costlier line test.
void NavigationGrid::BuildEdges() {
    _edges.assign(_corners.size(), {});
    for (size_t a = 0; a < _corners.size(); ++a) {
        for (size_t b = a + 1; b < _corners.size(); ++b) {
            if (_corners[a].Region != _corners[b].Region) {
                continue;
            }
            if (Clear(_corners[a].Point, _corners[b].Point)) {
                double length = Distance(_corners[a].Point, _corners[b].Point);
                _edges[a].push_back({static_cast<int>(b), length});
                _edges[b].push_back({static_cast<int>(a), length});
            }
        }
    }
    for (auto& list : _edges) {
        std::sort(list.begin(), list.end(), [](const Edge& x, const Edge& y) { return x.To < y.To; });
    }
}

// du and dv lead from the corner's vertex to the point. With the lower left cell blocked, (-2, 1)
// lies beside it on u only and can wrap; (2, 1) lies beside it on neither axis and cannot. An
// offset of 0 does not count as beside.
bool NavigationGrid::Wraps(const Corner& corner, double du, double dv) const {
    // A straight path from a point can bend around the corner only when the point lies beside the blocked
    // cell on exactly one axis: from the diagonal in front of it the corner is never the way round.
    bool besideU = du * corner.BlockedSideU > 0;
    bool besideV = dv * corner.BlockedSideV > 0;
    return besideU != besideV;
}

// The table holds 0 for not tested, 1 for seen and 2 for not seen. It is filled here although the
// method is const. A whole-numbered point must lie within the grid, borders included, because it
// is used as an index: with 10 columns, (3, 2) is vertex 2 * 11 + 3 = 25.
bool NavigationGrid::SeesCorner(GridPoint from, int corner) const {
    // Whole-vertex points are shared by the four cells around them: their answers are kept.
    if (!_vertexSight.empty() && from.u == std::floor(from.u) && from.v == std::floor(from.v)) {
        size_t vertex = size_t(from.v) * size_t(_columns + 1) + size_t(from.u);
        uint8_t& known = _vertexSight[vertex * _corners.size() + size_t(corner)];
        if (known == 0) {
            known = Clear(from, _corners[size_t(corner)].Point) ? 1 : 2;
        }
        return known == 1;
    }
    return Clear(from, _corners[size_t(corner)].Point);
}

// The cell must be inside the grid. The list is made from a pointer into the shared pool, and
// listing another cell may grow the pool and move it, so don't hold a list across a call for a
// different cell.
CornerList NavigationGrid::CellCorners(int cellIndex) const {
    auto i = size_t(cellIndex);
    if (_cellListStart[i] == NotListed) {
        ListCell(cellIndex);
    }
    return {_cellListPool.data() + _cellListStart[i], _cellListCount[i]};
}

// Appends the corners that all of the cell's usable part can see, as one run at the end of the
// pool. Call it once a cell, as a second call would append the run again; CellCorners checks for
// that.
void NavigationGrid::ListCell(int cellIndex) const {
    auto i = size_t(cellIndex);
    int column = cellIndex % _columns;
    int row = cellIndex / _columns;
    GridPoint min;
    GridPoint max;
    UsableCell(column, row, min, max);
    const int region = RegionOf(cellIndex);
    const size_t start = _cellListPool.size();
    for (size_t k = 0; k < _corners.size(); ++k) {
        const Corner& corner = _corners[k];
        // The cell's centre can speak for its whole inside: corner vertices are whole numbers, so
        // no vertex line cuts through a cell and all its inner points lie on the same side.
        if (corner.Region != region ||
            !Wraps(corner, column + 0.5 - corner.VertexU, row + 0.5 - corner.VertexV)) {
            continue;
        }
        // Seen from the corners of the usable rectangle's sides that face it, it is seen from all of the
        // rectangle: a blocked cell cannot fit between two of those sight lines without touching one.
        GridPoint p = corner.Point;
        bool left = p.u < min.u;
        bool right = p.u > max.u;
        bool below = p.v < min.v;
        bool above = p.v > max.v;
        // A corner point within the rectangle has no side facing it, so all four rectangle corners
        // are tested.
        bool inside = !left && !right && !below && !above;
        // For a point straight to the left, only the two left corners need a sight test; for one
        // to the lower left, all but the upper right.
        const GridPoint candidates[4] = {{min.u, min.v}, {max.u, min.v}, {min.u, max.v}, {max.u, max.v}};
        // A rectangle corner is needed unless both sides that meet there face away from the point.
        const bool needed[4] = {left || below, right || below, left || above, right || above};
        bool seen = true;
        for (int c = 0; c < 4 && seen; ++c) {
            if (needed[c] || inside) {
                seen = SeesCorner(candidates[c], static_cast<int>(k));
            }
        }
        if (seen) {
            _cellListPool.push_back(static_cast<uint16_t>(k));
        }
    }
    // Set even when nothing was seen: a count of 0 with a real start means listed and empty, which
    // keeps the cell from being worked out again.
    _cellListStart[i] = static_cast<uint32_t>(start);
    _cellListCount[i] = static_cast<uint16_t>(_cellListPool.size() - start);
}

// The corners a path from the point can go to first; none for a point outside the grid or in a
// blocked cell. The result points into the shared pool or into scratch, so scratch must stay alive
// and unchanged while the list is used.
CornerList NavigationGrid::FirstCorners(GridPoint point, std::vector<uint16_t>& scratch) const {
    scratch.clear();
    int index = CellIndexOf(point);
    if (index < 0 || !_walkable[size_t(index)]) {
        return {};
    }
    CornerList shared = CellCorners(index);
    if (!shared.empty()) {
        return shared;
    }
    // No corner is seen from the whole cell, so each is tested from this exact point. This is not
    // kept, since another point in the cell may see different corners.
    const int region = RegionOf(index);
    for (size_t k = 0; k < _corners.size(); ++k) {
        const Corner& corner = _corners[k];
        // The cheap tests come first, so that the line test runs only for corners that could be
        // the way round.
        if (corner.Region == region &&
            Wraps(corner, point.u - corner.VertexU, point.v - corner.VertexV) && Clear(point, corner.Point)) {
            scratch.push_back(static_cast<uint16_t>(k));
        }
    }
    return {scratch.data(), scratch.size()};
}

}  // namespace engine
