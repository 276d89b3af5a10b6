/*
 * Answers path, sampling and random-point queries on the grid of the surface in use. World points
 * are snapped to grid points, worked on in cells and converted back at the end. Paths that can't
 * run straight read a PathField, kept in a cache keyed by grid and source; shared length queries
 * also keep one field per anchor for a limited game time. Surfaces, cache and anchors live in one
 * static state, and whenever a surface is added, removed or changed the fields are dropped.
 */
#include "Engine/Navigation/Navigation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Navigation/PathField.h"
#include "Engine/Physics/FlatTable.h"
#include "Engine/Navigation/WalkableSurface.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Time/Time.h"

namespace engine {

namespace {

constexpr float DefaultSharedFieldLifetime = 0.25f;
// Fields kept for reuse; enough for every target of a battle and the agents' destinations.
constexpr size_t FieldCacheCapacity = 256;

// Coordinates are kept as bit patterns, so only an exactly equal source on the same grid
// generation shares a field.
struct FieldKey {
    uint64_t Generation;
    uint64_t U;
    uint64_t V;
    bool operator==(const FieldKey&) const = default;
};

struct FieldKeyHash {
    size_t operator()(const FieldKey& k) const {
        uint64_t h = k.Generation * 0x9E3779B97F4A7C15ULL;
        h ^= k.U + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        h ^= k.V + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};

// LastUse is a value of UseCounter, not a time; the smallest marks the field unused the longest.
struct CachedField {
    std::shared_ptr<const PathField> Field;
    uint64_t LastUse = 0;
};

// Shares ownership of its field, which therefore survives eviction from the cache. Both times are
// game time in seconds.
struct Anchor {
    std::shared_ptr<const PathField> Field;
    double BuiltAt = 0;
    double LastUsed = 0;
};

struct State {
    // In the order they switched on.
    std::vector<Ref<WalkableSurface>> Surfaces;
    std::unordered_map<FieldKey, CachedField, FieldKeyHash> Fields;
    uint64_t UseCounter = 0;
    // By object id.
    FlatTable<Anchor> Anchors;
    double LastSweep = 0;
    float Lifetime = DefaultSharedFieldLifetime;
};

State& S() {
    static State state;
    return state;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("Navigation", [] { Navigation::Reset(); });

// Finds the surface point for a world point within maxDistance, height included; distance is
// written only on success.
std::optional<GridPoint> SampleOn(const NavigationGrid& grid, Vector3 point, float maxDistance,
                                  float* distance) {
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0)) {
        return std::nullopt;
    }
    double dy = double(point.y) - grid.Origin().y;
    // Squared distance left in the plane once the height is used up: with maxDistance 5 and a
    // height of 3, 25 - 9 = 16, so 4 units sideways.
    double reach = double(maxDistance) * maxDistance - dy * dy;
    if (!(reach >= 0)) {
        return std::nullopt;
    }
    GridPoint at = grid.ToGrid(point);
    std::optional<GridPoint> found;
    if (grid.RegionOf(at) >= 0) {
        // On the surface already (the common case): at most a hair from where it is.
        GridPoint settled = grid.Settle(at);
        double du = (settled.u - at.u) * grid.CellSize();
        double dv = (settled.v - at.v) * grid.CellSize();
        if (du * du + dv * dv <= reach) {
            found = settled;
        }
    } else {
        found = grid.Nearest(at, std::sqrt(reach) / grid.CellSize());
    }
    if (found && distance) {
        *distance = Vector3::Distance(point, grid.ToWorld(*found));
    }
    return found;
}

// Without a surface the distance is 0, which leaves no room for any height above or below the
// plane.
float SnapDistanceOf(const WalkableSurface* surface) {
    return surface ? surface->SnapDistance : 0;
}

// Anchors must go too, since each holds its own pointer to a field.
void DropFields() {
    S().Fields.clear();
    S().Anchors.Clear();
}

}  // namespace

// Searches from the newest to the oldest, so an earlier surface takes over when later ones are
// gone or have no grid.
WalkableSurface* Navigation::Surface() {
    for (auto it = S().Surfaces.rbegin(); it != S().Surfaces.rend(); ++it) {
        WalkableSurface* surface = it->Get();
        if (surface && surface->Grid()) {
            return surface;
        }
    }
    return nullptr;
}

std::shared_ptr<const NavigationGrid> Navigation::Grid() {
    WalkableSurface* surface = Surface();
    return surface ? surface->Grid() : nullptr;
}

void Navigation::AddSurface(WalkableSurface& surface) {
    auto& surfaces = S().Surfaces;
    // Takes out dead references, so back() can be dereferenced below, and the surface itself, so
    // that switching on again moves it to the end without a duplicate.
    std::erase_if(surfaces, [&](const Ref<WalkableSurface>& s) { return !s || s.Get() == &surface; });
    if (!surfaces.empty()) {
        Log::Warning(fmt::format("Walkable surface '{}' switched on while '{}' is on; navigation uses '{}'",
                                 surface.GetName(), surfaces.back()->GetName(), surface.GetName()),
                     &surface);
    }
    surfaces.emplace_back(&surface);
    DropFields();
}

void Navigation::RemoveSurface(WalkableSurface& surface) {
    std::erase_if(S().Surfaces, [&](const Ref<WalkableSurface>& s) { return !s || s.Get() == &surface; });
    DropFields();
}

void Navigation::SurfaceChanged(WalkableSurface&) {
    DropFields();
}

// The snap distance comes from the surface in use, whichever grid is passed. On failure snapped is
// left as it was.
bool Navigation::Snap(const NavigationGrid& grid, Vector3 point, GridPoint& snapped) {
    auto found = SampleOn(grid, point, SnapDistanceOf(Surface()), nullptr);
    if (!found) {
        return false;
    }
    snapped = *found;
    return true;
}

std::shared_ptr<const PathField> Navigation::FieldFrom(const std::shared_ptr<const NavigationGrid>& grid,
                                                       GridPoint source) {
    auto& state = S();
    FieldKey key{grid->Generation(), std::bit_cast<uint64_t>(source.u), std::bit_cast<uint64_t>(source.v)};
    auto it = state.Fields.find(key);
    if (it != state.Fields.end()) {
        it->second.LastUse = ++state.UseCounter;
        return it->second.Field;
    }
    // Makes room by dropping the least recently used field. The linear scan runs only on a miss
    // with a full cache.
    if (state.Fields.size() >= FieldCacheCapacity) {
        auto oldest = std::min_element(state.Fields.begin(), state.Fields.end(), [](const auto& a, const auto& b) {
            return a.second.LastUse < b.second.LastUse;
        });
        state.Fields.erase(oldest);
    }
    auto field = std::make_shared<const PathField>(grid, source);
    state.Fields.emplace(key, CachedField{field, ++state.UseCounter});
    return field;
}

// Early returns hand back the default path: invalid, no corners, infinite length.
NavigationPath Navigation::PathBetween(const std::shared_ptr<const NavigationGrid>& grid, GridPoint from,
                                       GridPoint to, std::vector<GridPoint>* gridCorners) {
    NavigationPath path;
    int fromRegion = grid->RegionOf(from);
    if (fromRegion < 0 || grid->RegionOf(to) < 0) {
        return path;
    }
    NavigationPathStatus status = NavigationPathStatus::Complete;
    if (grid->RegionOf(to) != fromRegion) {
        // The end is in another region, so the path goes to the nearest point of the start's
        // region instead and counts as partial.
        auto reachable = grid->NearestInRegion(to, fromRegion);
        if (!reachable) {
            return path;
        }
        to = *reachable;
        status = NavigationPathStatus::Partial;
    }
    std::vector<GridPoint> points{from};
    double length = 0;
    // With a clear line between the ends, two corners are the whole path and no field is needed.
    if (grid->Clear(from, to)) {
        length = Distance(from, to);
        points.push_back(to);
    } else {
        // The field starts at the end point, so agents heading for the same destination from
        // different places share it.
        auto field = FieldFrom(grid, to);
        int first = -1;
        length = field->LengthFrom(from, &first);
        if (!std::isfinite(length) || first < 0) {
            return path;
        }
        field->AppendRoute(first, points);
    }
    path.Status = status;
    path.Length = static_cast<float>(length * grid->CellSize());
    path.Corners.reserve(points.size());
    for (const GridPoint& p : points) {
        path.Corners.push_back(grid->ToWorld(p));
    }
    // Moved last because the world corners are read from points above; after an invalid path
    // gridCorners keeps its old contents.
    if (gridCorners) {
        *gridCorners = std::move(points);
    }
    return path;
}

NavigationPath Navigation::CalculatePath(Vector3 from, Vector3 to) {
    auto grid = Grid();
    GridPoint a;
    GridPoint b;
    if (!grid || !Snap(*grid, from, a) || !Snap(*grid, to, b)) {
        return {};
    }
    return PathBetween(grid, a, b);
}

std::optional<float> Navigation::PathLength(Vector3 from, Vector3 to) {
    NavigationPath path = CalculatePath(from, to);
    // A partial path is refused too, as its length leads to a different point than the one asked
    // for.
    if (!path.IsComplete()) {
        return std::nullopt;
    }
    return path.Length;
}

std::optional<NavigationHit> Navigation::SamplePosition(Vector3 point, float maxDistance) {
    auto grid = Grid();
    if (!grid) {
        return std::nullopt;
    }
    float distance = 0;
    auto found = SampleOn(*grid, point, maxDistance, &distance);
    if (!found) {
        return std::nullopt;
    }
    return NavigationHit{grid->ToWorld(*found), distance};
}

std::optional<Vector3> Navigation::RandomPointInBox(Vector3 center, Vector3 size) {
    auto grid = Grid();
    if (!grid) {
        return std::nullopt;
    }
    // A negative size counts as its absolute value.
    Vector3 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
    float plane = grid->Origin().y;
    // The surface is flat, so a box that doesn't reach its plane holds none of it; touching the
    // plane is enough.
    if (!(plane >= center.y - half.y && plane <= center.y + half.y)) {
        return std::nullopt;
    }
    GridPoint lo = grid->ToGrid(center - half);
    GridPoint hi = grid->ToGrid(center + half);
    lo = {std::max(lo.u, 0.0), std::max(lo.v, 0.0)};
    hi = {std::min(hi.u, double(grid->Columns())), std::min(hi.v, double(grid->Rows()))};
    if (!(lo.u < hi.u) || !(lo.v < hi.v)) {
        return std::nullopt;
    }
    // Rejects points that Settle would move. Taking the moved point instead would make the places
    // it moves to more likely than the rest.
    auto usable = [&](GridPoint p) {
        if (grid->RegionOf(p) < 0) {
            return false;
        }
        GridPoint settled = grid->Settle(p);
        return settled.u == p.u && settled.v == p.v;
    };
    // Mostly walkable boxes: a few uniform draws over the box, kept when they land on the surface, are
    // uniform over its walkable part.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Braces evaluate left to right, so u takes the first draw and v the second, and the same
        // random sequence gives the same point.
        GridPoint p{lo.u + double(Random::Value()) * (hi.u - lo.u), lo.v + double(Random::Value()) * (hi.v - lo.v)};
        if (usable(p)) {
            return grid->ToWorld(p);
        }
    }
    // Mostly blocked: choose among the walkable pieces by their area.
    int c0 = static_cast<int>(std::floor(lo.u));
    // A box reaching the grid's edge has hi.u equal to the column count: with 10 columns, floor
    // gives 10 and the last valid index is 9.
    int c1 = std::min(grid->Columns() - 1, static_cast<int>(std::floor(hi.u)));
    int r0 = static_cast<int>(std::floor(lo.v));
    int r1 = std::min(grid->Rows() - 1, static_cast<int>(std::floor(hi.v)));
    struct Piece {
        GridPoint Min;
        GridPoint Max;
        double Area;
    };
    std::vector<Piece> pieces;
    double total = 0;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (!grid->IsWalkable(c, r)) {
                continue;
            }
            GridPoint min;
            GridPoint max;
            grid->UsableCell(c, r, min, max);
            min = {std::max(min.u, lo.u), std::max(min.v, lo.v)};
            max = {std::min(max.u, hi.u), std::min(max.v, hi.v)};
            // Cells that the box only touches have no area left after clipping and are skipped.
            if (max.u > min.u && max.v > min.v) {
                double area = (max.u - min.u) * (max.v - min.v);
                pieces.push_back({min, max, area});
                total += area;
            }
        }
    }
    if (pieces.empty()) {
        return std::nullopt;
    }
    double pick = double(Random::Value()) * total;
    // Stands if rounding leaves pick slightly above the last area.
    const Piece* chosen = &pieces.back();
    for (const Piece& piece : pieces) {
        // With areas 1, 3 and 0.5 and a pick of 2.5, the first piece leaves 1.5, which falls in
        // the second.
        if (pick <= piece.Area) {
            chosen = &piece;
            break;
        }
        pick -= piece.Area;
    }
    double u = chosen->Min.u + double(Random::Value()) * (chosen->Max.u - chosen->Min.u);
    double v = chosen->Min.v + double(Random::Value()) * (chosen->Max.v - chosen->Min.v);
    return grid->ToWorld({u, v});
}

// Refreshes the anchor's field if needed, rules out distant points by straight line, and only then
// snaps the point and reads its length from the field.
std::optional<float> Navigation::SharedPathLength(const Object& anchor, Vector3 anchorPosition, Vector3 other,
                                                  float shorterThan) {
    WalkableSurface* surface = Surface();
    if (!surface || !(shorterThan > 0)) {
        return std::nullopt;
    }
    const auto& grid = surface->Grid();
    auto& state = S();
    const double now = Time::GameTimeAsDouble();
    if (now - state.LastSweep >= 2.0 * state.Lifetime) {
        // Anchors nobody asked about for a while (gone, or out of the fight) let their fields go.
        state.LastSweep = now;
        // With a lifetime of 0.25, a sweep at time 10 keeps the anchors used since 9.5.
        double since = now - 2.0 * state.Lifetime;
        state.Anchors.Filter([since](uint64_t, const Anchor& a) { return a.LastUsed >= since; });
    }
    // FieldFrom below changes only the field cache, so this reference into the anchors stays
    // valid.
    Anchor& entry = state.Anchors.At(anchor.GetInstanceId());
    entry.LastUsed = now;
    // Until the lifetime runs out the field is kept even if the anchor moves. A lifetime of 0
    // makes every ask look the field up again.
    if (!entry.Field || entry.Field->GridPtr() != grid || now - entry.BuiltAt >= state.Lifetime) {
        auto source = SampleOn(*grid, anchorPosition, surface->SnapDistance, nullptr);
        if (!source) {
            // Without a field the next ask tries again instead of reading one from an old
            // position.
            entry.Field.reset();
            return std::nullopt;
        }
        entry.Field = FieldFrom(grid, *source);
        entry.BuiltAt = now;
    }
    // The limit in cells, a little wide so that rounding never drops a length the float test below keeps.
    double limit = double(shorterThan) * grid->InverseCellSize() * (1 + 1e-6) + 1e-9;
    if (std::isfinite(limit)) {
        // Snapping moves the point by at most the snap distance, and no path is shorter than the straight
        // line: a point that far beyond the limit needn't be snapped at all.
        GridPoint raw = grid->ToGrid(other);
        // In cells: shorterThan 10, snap distance 1 and a cell size of 0.5 give 20 + 2 = 22, plus
        // the rounding margins.
        double reach = limit + double(surface->SnapDistance) * grid->InverseCellSize() + 1e-6;
        double du = raw.u - entry.Field->Source().u;
        double dv = raw.v - entry.Field->Source().v;
        if (du * du + dv * dv >= reach * reach) {
            return std::nullopt;
        }
    }
    auto point = SampleOn(*grid, other, surface->SnapDistance, nullptr);
    if (!point) {
        return std::nullopt;
    }
    double length = entry.Field->LengthFrom(*point, nullptr, limit);
    if (!std::isfinite(length)) {
        return std::nullopt;
    }
    auto world = static_cast<float>(length * grid->CellSize());
    // Tests the very float that is returned, so a result is strictly below the caller's best and a
    // tie reads as none.
    if (!(world < shorterThan)) {
        return std::nullopt;
    }
    return world;
}

float Navigation::SharedFieldLifetime() {
    return S().Lifetime;
}

void Navigation::SetSharedFieldLifetime(float seconds) {
    // Zero is allowed; negative, NaN and infinite values are refused and the old lifetime stays.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        Log::Error(fmt::format("A shared field lifetime of {} seconds is refused", seconds));
        return;
    }
    S().Lifetime = seconds;
}

// Forgets the surfaces as well as the fields and puts the lifetime back to its default.
void Navigation::Reset() {
    S() = State();
}

}  // namespace engine
