/*
 * Runs Dijkstra once from a source point over a grid's corners, then answers path queries from the
 * stored result. The constructor leaves each reached corner its distance to the source and the
 * next corner on the way. LengthFrom joins a query point to that table and reports the corner it
 * chose, which AppendRoute follows link by link back to the source.
 */
#include "Engine/Navigation/PathField.h"

#include <cmath>
#include <limits>
#include <queue>
#include <utility>

namespace engine {

namespace {

constexpr double Unreached = std::numeric_limits<double>::infinity();

}  // namespace

PathField::PathField(std::shared_ptr<const NavigationGrid> grid, GridPoint source)
    : _grid(std::move(grid)), _source(source) {
    const auto& corners = _grid->Corners();
    _distance.assign(corners.size(), Unreached);
    _next.assign(corners.size(), -1);
    _region = _grid->RegionOf(source);
    // A source without a region leaves every distance infinite, and LengthFrom then answers
    // Unreached for any point.
    if (_region < 0) {
        return;
    }
    // Dijkstra over the corners; ties settle by index, so a field is the same on every run.
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    for (int k : _grid->FirstCorners(source, _scratch)) {
        double d = Distance(corners[size_t(k)].Point, source);
        // Corners seeded here keep -1 in _next, which later marks the end of a chain.
        if (d < _distance[size_t(k)]) {
            _distance[size_t(k)] = d;
            open.push({d, k});
        }
    }
    std::vector<uint8_t> done(corners.size(), 0);
    while (!open.empty()) {
        auto [d, k] = open.top();
        open.pop();
        // A corner is pushed again whenever a shorter way turns up, so one pushed at 9 and then at
        // 7 settles at 7, and its entry of 9 is dropped here.
        if (done[size_t(k)]) {
            continue;
        }
        done[size_t(k)] = 1;
        for (const auto& edge : _grid->EdgesOf(k)) {
            double through = d + edge.Length;
            if (through < _distance[size_t(edge.To)]) {
                _distance[size_t(edge.To)] = through;
                _next[size_t(edge.To)] = k;
                open.push({through, edge.To});
            }
        }
    }
}

double PathField::LengthFrom(GridPoint point, int* firstCorner, double limit) const {
    if (firstCorner) {
        *firstCorner = -1;
    }
    if (_region < 0 || _grid->RegionOf(point) != _region) {
        return Unreached;
    }
    // No path is shorter than the straight line, so beyond the limit nothing needs a sight test.
    double straight = Distance(point, _source);
    if (!(straight < limit)) {
        return Unreached;
    }
    if (_grid->Clear(point, _source)) {
        return straight;
    }
    const auto& corners = _grid->Corners();
    double best = Unreached;
    for (int k : _grid->FirstCorners(point, _scratch)) {
        double rest = _distance[size_t(k)];
        // The leg to the corner only adds length, so a rest of 9 can't beat a best of 8. Unreached
        // corners drop out here too.
        if (!(rest < limit) || !(rest < best)) {
            continue;
        }
        double through = rest + Distance(point, corners[size_t(k)].Point);
        if (through < best) {
            best = through;
            if (firstCorner) {
                *firstCorner = k;
            }
        }
    }
    return best < limit ? best : Unreached;
}

void PathField::AppendRoute(int firstCorner, std::vector<GridPoint>& out) const {
    const auto& corners = _grid->Corners();
    // A chain can't be longer than the corners there are; the bound guards against a broken field.
    size_t guard = corners.size() + 1;
    // A firstCorner of -1 skips the loop, so a straight path yields the source alone.
    for (int k = firstCorner; k >= 0 && guard-- > 0; k = _next[size_t(k)]) {
        out.push_back(corners[size_t(k)].Point);
    }
    out.push_back(_source);
}

}  // namespace engine
