#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Navigation/NavigationGrid.h"

namespace engine {

class Object;
class PathField;
class WalkableSurface;

enum class NavigationPathStatus {
    // Reaches the end.
    Complete,
    // The end lies in a part of the surface that can't be reached from the start: the path goes to the
    // reachable point nearest to it.
    Partial,
    // No path: no surface, or an end too far off it.
    Invalid,
};

struct NavigationPath {
    NavigationPathStatus Status = NavigationPathStatus::Invalid;
    // From the start to the end, both included, on the surface's plane; empty when invalid.
    std::vector<Vector3> Corners;
    // Along the corners; infinity when invalid, so that an unanswered query never reads as the nearest.
    float Length = std::numeric_limits<float>::infinity();

    bool IsComplete() const { return Status == NavigationPathStatus::Complete; }
};

struct NavigationHit {
    Vector3 Position;
    // From the sampled point.
    float Distance = 0;
};

// Path queries on the level's walkable surface (WalkableSurface). Path ends off the surface are first
// snapped onto it as SamplePosition does, within the surface's SnapDistance.
//
// Path length has one definition, written at PathField: CalculatePath, PathLength and SharedPathLength all
// read it, so a target chosen by the shared lengths is the one direct queries would choose. It is symmetric:
// from a to b is as long as from b to a, up to rounding far below a millimetre.
class Navigation {
public:
    // The surface in use: the one that switched on last and could be read. Null when none.
    static WalkableSurface* Surface();
    static std::shared_ptr<const NavigationGrid> Grid();

    static NavigationPath CalculatePath(Vector3 from, Vector3 to);
    // The length of a complete path; none when there is no complete path.
    static std::optional<float> PathLength(Vector3 from, Vector3 to);
    // The nearest point of the surface within maxDistance of the point; none when there is none.
    static std::optional<NavigationHit> SamplePosition(Vector3 point, float maxDistance);
    // A point of the surface inside the box (centre and size), uniform over the walkable area there, drawn
    // from engine::Random; none when the box holds no walkable area.
    static std::optional<Vector3> RandomPointInBox(Vector3 center, Vector3 size);

    // Path lengths from shared work, for many askers at once: the path length between the anchor (at
    // anchorPosition) and the other point. The first ask about an anchor works out a field from where the
    // anchor stands (PathField); later asks read it for SharedFieldLifetime seconds of game time before it is
    // worked out again from where the anchor then stands. Askers about one anchor therefore share one field a
    // tick; an asker can be its own anchor, since lengths are symmetric.
    //
    // With shorterThan, a length that is not shorter reads as none: a search for the nearest passes its best so
    // far and is spared the work of every path that can't beat it (no path is shorter than the straight line).
    static std::optional<float> SharedPathLength(const Object& anchor, Vector3 anchorPosition, Vector3 other,
                                                 float shorterThan = std::numeric_limits<float>::infinity());
    static float SharedFieldLifetime();
    static void SetSharedFieldLifetime(float seconds);

    // For the surfaces.
    static void AddSurface(WalkableSurface& surface);
    static void RemoveSurface(WalkableSurface& surface);
    static void SurfaceChanged(WalkableSurface& surface);

    // For the agents: the field from a settled source point of the grid, shared through a cache.
    static std::shared_ptr<const PathField> FieldFrom(const std::shared_ptr<const NavigationGrid>& grid,
                                                      GridPoint source);
    // For the agents: the point snapped onto the surface as path ends are; false when it is too far off.
    static bool Snap(const NavigationGrid& grid, Vector3 point, GridPoint& snapped);
    // For the agents: the path between two snapped points of the grid; gridCorners, when given, receives the
    // corners in the grid's frame.
    static NavigationPath PathBetween(const std::shared_ptr<const NavigationGrid>& grid, GridPoint from,
                                      GridPoint to, std::vector<GridPoint>* gridCorners = nullptr);

    static void Reset();
};

}  // namespace engine
