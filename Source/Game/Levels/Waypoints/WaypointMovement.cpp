/*
 * Moves a walker along a chain of waypoints, stored with the next one at the back. Update first
 * advances a target point along the current segment by elapsed time, then eases the shown position
 * towards that target, and last derives the direction from the gap between them. The Go methods
 * only replace the path and callback; the walking happens in later updates. The end callback sits
 * in one slot, emptied when it is called.
 */
#include "Source/Game/Levels/Waypoints/WaypointMovement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Mathf.h"
#include "Engine/Time/Time.h"
#include "Source/Game/Levels/Waypoints/MapWaypoint.h"

namespace game {

namespace {

// Marks a segment that cannot be timed because the speed is not positive. It exceeds every elapsed
// time, so the segment never counts as finished.
constexpr float Untimed = std::numeric_limits<float>::infinity();

// A speed of 0 is a deliberate halt; a negative one or one that is not a number is a caller's fault.
void CheckSpeed(std::string_view what, float value) {
    // Negated so that NaN is caught as well. This only warns; the setters store the value all the
    // same.
    if (!(value >= 0)) {
        engine::Log::Warning(fmt::format(
            "Waypoint movement: {} {} is not a number of 0 or more; the walker holds while its speed is not "
            "positive",
            what, value));
    }
}

}  // namespace

WaypointMovement::WaypointMovement(engine::Vector3 start)
    : _currentPosition(start), _movingDirection(engine::Vector3::Zero()), _currentTargetPos(start) {}

float WaypointMovement::WalkSpeed() const {
    // A custom multiplier other than 1 replaces WalkSpeedMultiplier and is not combined with it:
    // default speed 2, custom 1.5 and walk 3 give 3, not 9.
    if (!engine::Mathf::Approximately(CustomSpeedMultiplier, 1)) {
        return _defaultSpeed * CustomSpeedMultiplier;
    }
    return _defaultSpeed * WalkSpeedMultiplier;
}

void WaypointMovement::Update() {
    Update(engine::Time::DeltaTime());
}

void WaypointMovement::Update(float deltaTime) {
    UpdateMovement(deltaTime);
    UpdateCurrentPosition(deltaTime);
    UpdateMoveDirection();
}

void WaypointMovement::BeginWalk(Action<bool> callback) {
    // The walk being replaced hears false before the new callback takes the slot; the other way
    // round, the new callback would be called at once.
    InvokeMovementEndCallback(false);
    _movementEndCallback = std::move(callback);
    DropPath();
}

void WaypointMovement::DropPath() {
    _currentPath.clear();
    _moveTimeTotal = 0;
    _moveTimeCurrent = 0;
    _heldShare = 0;
}

void WaypointMovement::GoPath(const std::vector<WaypointRef>& path, Action<bool> endCallback) {
    BeginWalk(std::move(endCallback));
    std::vector<WaypointRef> chain;
    chain.reserve(path.size() + 1);
    for (const WaypointRef& waypoint : path) {
        if (waypoint.IsSet()) {
            chain.push_back(waypoint);
        }
    }
    if (chain.size() < path.size()) {
        engine::Log::Warning(fmt::format("Waypoint movement: {} empty entries of a path of {} are skipped",
                                         path.size() - chain.size(), path.size()));
    }
    if (chain.size() >= 2 && BeginsOnPresentSegment(chain)) {
        chain.pop_back();
    }
    // The walk starts from the point reached.
    chain.push_back(WaypointRef::Virtual(_currentTargetPos));
    // An empty path leaves just the current point, so the next update ends the walk with true.
    _currentPath = std::move(chain);
}

// Tells whether the new path starts on the segment being walked, so its first waypoint can be
// skipped. Between A and B, the path C, B, A (walked from the back) loses A and the walker goes
// straight on to B; a path that begins with B and then A loses B, and it turns back at once.
bool WaypointMovement::BeginsOnPresentSegment(const std::vector<WaypointRef>& chain) const {
    const MapWaypoint* start = CurrentStartMapWaypoint.Value().Get();
    auto isStart = [start](const WaypointRef& waypoint) { return start && waypoint.Map() == start; };
    auto isEnd = [this](const WaypointRef& waypoint) { return waypoint.SameAs(_currentEndWaypoint); };
    const WaypointRef& first = chain.back();
    const WaypointRef& second = chain[chain.size() - 2];
    return (isStart(first) && isEnd(second)) || (isEnd(first) && isStart(second)) ||
           (isEnd(first) && isStart(first));
}

void WaypointMovement::GoTo(engine::Vector3 /*destination*/, Action<bool> callback) {
    BeginWalk(std::move(callback));
    _currentPath.push_back(WaypointRef::Virtual(_currentTargetPos));
}

void WaypointMovement::GoToDirect(engine::Vector3 destination, Action<bool> callback) {
    BeginWalk(std::move(callback));
    _currentPath.push_back(WaypointRef::Virtual(destination));
    _currentPath.push_back(WaypointRef::Virtual(_currentTargetPos));
}

void WaypointMovement::Teleport(engine::Vector3 destination, bool callbackSuccess) {
    InvokeMovementEndCallback(callbackSuccess);
    DropPath();
    // Both positions are set; with the target alone, the shown position would glide there.
    _currentPosition.SetValue(destination);
    _currentTargetPos = destination;
}

void WaypointMovement::TeleportWithoutInvoke(engine::Vector3 destination) {
    _currentPosition.SetValue(destination);
    _currentTargetPos = destination;
}

void WaypointMovement::Stop(bool invokeCallback) {
    // The path goes first, so a walk started by the callback is kept. A callback not invoked here
    // stays stored and is called when the next walk begins.
    DropPath();
    if (invokeCallback) {
        InvokeMovementEndCallback(false);
    }
}

void WaypointMovement::SetSpeedCustom(float speed) {
    CheckSpeed("speed", speed);
    _defaultSpeed = speed;
}

void WaypointMovement::SetDefaultSpeed(float speed) {
    CheckSpeed("speed", speed);
    // The segment under way keeps its timing; the new speed counts from the next timing.
    _defaultSpeed = speed;
}

void WaypointMovement::SetSpeedMultiplier(float speedBonus) {
    CheckSpeed("speed multiplier", speedBonus);
    WalkSpeedMultiplier = speedBonus;
    // A segment only just begun (or of no length) has no time to keep a share of; the next segment's
    // timing takes the new speed.
    if (!_currentPath.empty() && _currentStartWaypoint.IsSet() && _moveTimeTotal > 0) {
        TimeSegment(WalkedShare());
    }
}

void WaypointMovement::InvokeMovementEndCallback(bool success) {
    // The slot is emptied before the call, so a callback runs at most once and may itself start a
    // walk with a new one.
    Action<bool> callback = std::exchange(_movementEndCallback, Action<bool>());
    if (callback) {
        callback(success);
    }
}

float WaypointMovement::SegmentLength() const {
    if (_currentPath.empty()) {
        return 0;
    }
    return engine::Vector3::Distance(_currentStartWaypoint.Position(), _currentPath.back().Position());
}

float WaypointMovement::SegmentDuration(float length) const {
    // Tested before the speed, so waypoints at the same spot are passed even while the walker is
    // halted.
    if (!(length > 0)) {
        return 0;
    }
    const float speed = WalkSpeed();
    if (!(speed > 0)) {
        return Untimed;
    }
    return length / speed;
}

// Sets the segment's times so that the given share is already walked. Length 4 at speed 4 with
// share 0.5 gives a total of 1 and a current time of 0.5, so a speed change does not make the
// target jump.
void WaypointMovement::TimeSegment(float walkedShare) {
    const float duration = SegmentDuration(SegmentLength());
    if (std::isinf(duration)) {
        _moveTimeTotal = Untimed;
        _moveTimeCurrent = 0;
        // Time divided by infinity would give 0, so the share is kept aside until the speed is
        // positive again.
        _heldShare = walkedShare;
        return;
    }
    _moveTimeTotal = duration;
    _moveTimeCurrent = walkedShare * duration;
    _heldShare = 0;
}

float WaypointMovement::WalkedShare() const {
    if (std::isinf(_moveTimeTotal)) {
        return _heldShare;
    }
    return _moveTimeTotal > 0 ? engine::Mathf::Clamp01(_moveTimeCurrent / _moveTimeTotal) : 0;
}

void WaypointMovement::UpdateMovement(float deltaTime) {
    if (_currentPath.empty()) {
        return;
    }
    // A fresh path has both times at 0 and skips this branch, so its first entry is taken at once.
    if (_moveTimeTotal > _moveTimeCurrent) {
        if (std::isinf(_moveTimeTotal)) {
            // Tried again on each update, because the speed may have become positive since.
            TimeSegment(_heldShare);
            if (std::isinf(_moveTimeTotal)) {
                return;
            }
        }
        // Time beyond the segment's end is not carried over; the waypoint itself is taken on the
        // next update.
        _moveTimeCurrent = std::min(_moveTimeTotal, _moveTimeCurrent + deltaTime);
        const float t = WalkedShare();
        const engine::Vector3 start = _currentStartWaypoint.Position();
        const engine::Vector3 top = _currentPath.back().Position();
        _currentTargetPos = start + (top - start) * t;
        return;
    }
    WaypointRef reached = std::move(_currentPath.back());
    _currentPath.pop_back();
    _currentTargetPos = reached.Position();
    _currentStartWaypoint = reached;
    // Plain points leave the last scene waypoint in place.
    if (MapWaypoint* waypoint = reached.Map()) {
        CurrentStartMapWaypoint.SetValue(waypoint);
    }
    if (_currentPath.empty()) {
        DropPath();
        // Called last, after the path is cleared, so the callback can start the next walk.
        InvokeMovementEndCallback(true);
        return;
    }
    _currentEndWaypoint = _currentPath.back();
    if (MapWaypoint* waypoint = _currentEndWaypoint.Map()) {
        CurrentEndMapWaypoint.SetValue(waypoint);
    }
    TimeSegment(0);
}

void WaypointMovement::UpdateCurrentPosition(float deltaTime) {
    const engine::Vector3 shown = _currentPosition.Value();
    // At 0.02 s the shown position closes a fifth of the gap; from 0.1 s on it lands on the
    // target.
    const float step = engine::Mathf::Clamp01(deltaTime * 10);
    _currentPosition.SetValue(shown + (_currentTargetPos - shown) * step);
}

void WaypointMovement::UpdateMoveDirection() {
    const engine::Vector3 gap = _currentTargetPos - _currentPosition.Value();
    const float length = gap.Magnitude();
    // Gaps up to 0.01 count as standing still, which also avoids dividing by a length near 0.
    _movingDirection.SetValue(length > 0.01f ? gap / length : engine::Vector3::Zero());
}

}  // namespace game
