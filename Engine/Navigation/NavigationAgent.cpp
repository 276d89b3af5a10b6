#include "Engine/Navigation/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include "Engine/Navigation/NavigationCrowd.h"
#include "Engine/Navigation/NavigationGrid.h"
#include "Engine/Navigation/WalkableSurface.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(NavigationAgent);

namespace {

// Within this many cells of a corner the agent counts as on it.
constexpr double OnCorner = 1e-6;
// Looking this far ahead (seconds at full speed), an agent checks whether it can already see the corner
// after the next one and steers straight there.
constexpr double LookAhead = 0.5;

}  // namespace

NavigationAgent::NavigationAgent() {
    NavigationCrowd::Add(*this);
}

NavigationAgent::~NavigationAgent() {
    NavigationCrowd::Remove(*this);
}

void NavigationAgent::Fields(FieldVisitor& visitor) {
    visitor.Field("Speed", Speed);
    visitor.Field("Acceleration", Acceleration);
    visitor.Field("StoppingDistance", StoppingDistance);
    visitor.Field("Radius", Radius);
}

void NavigationAgent::OnEnable() {
    NavigationCrowd::EnsureStep();
}

float NavigationAgent::EffectiveRadius() const {
    Vector3 scale = GetTransform().LossyScale();
    return std::fabs(Radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
}

bool NavigationAgent::UpdatePlace(const std::shared_ptr<const NavigationGrid>& grid) {
    Vector3 position = GetTransform().Position();
    if (_placedValid && position == _placed && _gridGeneration == grid->Generation()) {
        return _onSurface;
    }
    // First step, a new surface, or moved by other code: find the place on the surface again, and the way on
    // from there.
    _placedValid = true;
    _placed = position;
    _displaced = true;
    _replan = _hasPath;
    if (_gridGeneration != grid->Generation()) {
        _gridGeneration = grid->Generation();
        _cellSize = grid->CellSize();
        if (_hasPath) {
            // The old path belongs to another surface: the same end on this one.
            GridPoint destination;
            if (Navigation::Snap(*grid, _corners.back(), destination)) {
                _destination = destination;
                _replan = true;
            } else {
                ResetPath();
            }
        }
    }
    GridPoint point;
    _onSurface = Navigation::Snap(*grid, position, point);
    if (_onSurface) {
        _point = point;
    }
    return _onSurface;
}

bool NavigationAgent::Replan(const std::shared_ptr<const NavigationGrid>& grid) {
    _replan = false;
    NavigationPath path = Navigation::PathBetween(grid, _point, _destination, &_gridCorners);
    if (path.Status == NavigationPathStatus::Invalid) {
        ResetPath();
        return false;
    }
    _hasPath = true;
    _pathStatus = path.Status;
    _corners = std::move(path.Corners);
    _next = _corners.size() > 1 ? 1 : 0;
    _displaced = false;
    _gridGeneration = grid->Generation();
    _cellSize = grid->CellSize();
    // What is left of the path after each corner: the remaining distance is then the leg to the next corner
    // plus one number.
    _after.assign(_gridCorners.size(), 0);
    for (size_t i = _gridCorners.size(); i-- > 1;) {
        _after[i - 1] = _after[i] + Distance(_gridCorners[i - 1], _gridCorners[i]);
    }
    return true;
}

bool NavigationAgent::SetDestination(Vector3 destination) {
    NavigationCrowd::EnsureStep();
    auto grid = Navigation::Grid();
    if (!grid || !UpdatePlace(grid)) {
        ResetPath();
        return false;
    }
    GridPoint end;
    if (!Navigation::Snap(*grid, destination, end)) {
        ResetPath();
        return false;
    }
    _destination = end;
    return Replan(grid);
}

Vector3 NavigationAgent::Destination() const {
    return _hasPath && !_corners.empty() ? _corners.back() : GetTransform().Position();
}

void NavigationAgent::SetStopped(bool stopped) {
    _stopped = stopped;
    if (stopped) {
        _velocity = {};
        _desiredVelocity = {};
    }
}

bool NavigationAgent::Warp(Vector3 position) {
    auto grid = Navigation::Grid();
    GridPoint point;
    if (!grid || !Navigation::Snap(*grid, position, point)) {
        return false;
    }
    ResetPath();
    _point = point;
    _onSurface = true;
    _gridGeneration = grid->Generation();
    _velocity = {};
    GetTransform().SetPosition(grid->ToWorld(point));
    _placed = GetTransform().Position();
    _placedValid = true;
    return true;
}

void NavigationAgent::ResetPath() {
    _hasPath = false;
    _replan = false;
    _pathStatus = NavigationPathStatus::Invalid;
    _corners.clear();
    _gridCorners.clear();
    _after.clear();
    _next = 0;
    _desiredVelocity = {};
}

double NavigationAgent::RemainingCells() const {
    if (!_hasPath || _gridCorners.empty()) {
        return 0;
    }
    return Distance(_point, _gridCorners[_next]) + _after[_next];
}

float NavigationAgent::RemainingDistance() const {
    return static_cast<float>(RemainingCells() * _cellSize);
}

bool NavigationAgent::IsWalking() const {
    return _hasPath && !_stopped && RemainingDistance() > StoppingDistance;
}

void NavigationAgent::FollowPath(const NavigationGrid& grid, bool look) {
    _desiredVelocity = {};
    if (!_hasPath || _stopped || _gridCorners.empty()) {
        return;
    }
    if (_replan) {
        auto shared = Navigation::Grid();
        if (!shared || !Replan(shared)) {
            return;
        }
    }
    const size_t last = _gridCorners.size() - 1;
    const double lookAhead = std::max(double(Speed) * LookAhead / grid.CellSize(), 1.0);
    while (_next < last) {
        double toCorner = Distance(_point, _gridCorners[_next]);
        if (toCorner <= OnCorner ||
            (look && (toCorner <= lookAhead || _displaced) && grid.Clear(_point, _gridCorners[_next + 1]))) {
            ++_next;
        } else {
            break;
        }
    }
    if (look && _displaced) {
        if (!grid.Clear(_point, _gridCorners[_next])) {
            // Pushed out of sight of the corner: a new path from here.
            auto shared = Navigation::Grid();
            if (!shared || !Replan(shared)) {
                return;
            }
        }
        _displaced = false;
    }
    float remaining = RemainingDistance();
    if (remaining <= StoppingDistance) {
        return;
    }
    GridPoint to = _gridCorners[_next];
    double du = to.u - _point.u;
    double dv = to.v - _point.v;
    double length = Length(du, dv);
    if (length <= 0) {
        return;
    }
    // Slow down so as to come to a stand at the stopping distance.
    double braking = std::sqrt(2.0 * std::max(0.0f, Acceleration) * double(remaining - StoppingDistance));
    double speed = std::min(double(std::max(0.0f, Speed)), braking);
    _desiredVelocity = {static_cast<float>(du / length * speed), 0, static_cast<float>(dv / length * speed)};
}

}  // namespace engine
