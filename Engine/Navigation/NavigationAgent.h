#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Scene/Component.h"

namespace engine {

class NavigationGrid;

// Moves its object over the walkable surface toward a destination, along the corners of its path.
//
// Agents move at the frame's navigation step (FrameStage::Navigation), once a frame on the scaled delta,
// all of them together in the order they were made, so a run repeats exactly. An agent steers to its next
// corner at up to Speed, speeding up and slowing down at up to Acceleration, brakes so as to stand still at
// StoppingDistance from the end, keeps apart from the agents around it (their radii never overlap where the
// surface leaves room), and never leaves the surface. It only moves its object: it never turns it. A move
// of the object by other code is taken as the agent's new place.
class NavigationAgent : public Component {
public:
    NavigationAgent();
    ~NavigationAgent() override;

    // Units per second.
    float Speed = 3.5f;
    // Units per second, per second.
    float Acceleration = 8.0f;
    // The agent stops this far short of the end of its path.
    float StoppingDistance = 0.0f;
    // Before the object's scale: the radius used is Radius times the object's (uniform) scale.
    float Radius = 0.5f;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;

    // Works out the path from where the agent stands at once (the remaining distance holds on return). A
    // destination off the surface is snapped onto it. False, with the path dropped, when there is no path;
    // true for a partial one (the agent goes as near as it can).
    bool SetDestination(Vector3 destination);
    // Where the current path ends; the agent's place when it has none.
    Vector3 Destination() const;
    // A stopped agent keeps its path but stands still until resumed.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);
    // Puts the agent at the point (snapped onto the surface) at once and drops its path; false, and nothing
    // changes, when the point is too far off the surface.
    bool Warp(Vector3 position);
    // Drops the path; the agent brakes to a stand.
    void ResetPath();

    bool HasPath() const { return _hasPath; }
    NavigationPathStatus PathStatus() const { return _hasPath ? _pathStatus : NavigationPathStatus::Invalid; }
    // The path from where it started to its end; empty without a path.
    const std::vector<Vector3>& PathCorners() const { return _corners; }
    // Along the path from the agent's place to its end; 0 without a path.
    float RemainingDistance() const;
    // Where the agent moved over the last step, per second.
    Vector3 Velocity() const { return _velocity; }
    // The velocity the agent steers for along its path; zero when it is stopped, has arrived or has no path.
    Vector3 DesiredVelocity() const { return _desiredVelocity; }
    // Radius times the object's scale.
    float EffectiveRadius() const;
    // Whether the agent stands on the surface (it stays put when not).
    bool IsOnSurface() const { return _onSurface; }

private:
    friend class NavigationCrowd;

    bool UpdatePlace(const std::shared_ptr<const NavigationGrid>& grid);
    // look: whether this step looks ahead along the path (sight tests), which an agent does every few steps.
    void FollowPath(const NavigationGrid& grid, bool look);
    bool Replan(const std::shared_ptr<const NavigationGrid>& grid);
    double RemainingCells() const;
    // Has a path it is walking along (not stopped, not arrived).
    bool IsWalking() const;

    // The agent's place as the agent last put it, and where it stands in the grid.
    Vector3 _placed;
    bool _placedValid = false;
    bool _onSurface = false;
    GridPoint _point;
    uint64_t _gridGeneration = 0;

    float _cellSize = 1;
    bool _hasPath = false;
    bool _replan = false;
    bool _stopped = false;
    NavigationPathStatus _pathStatus = NavigationPathStatus::Invalid;
    std::vector<Vector3> _corners;
    std::vector<GridPoint> _gridCorners;
    // Cells left from each corner to the end.
    std::vector<double> _after;
    // The corner being steered to.
    size_t _next = 0;
    GridPoint _destination;
    Vector3 _velocity;
    Vector3 _desiredVelocity;
    // Set when avoidance or the surface pushed the agent off its line.
    bool _displaced = false;
    int _slot = -1;
};

}  // namespace engine
