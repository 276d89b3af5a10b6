#pragma once

#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Action.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Source/Game/Levels/Waypoints/IMovement.h"
#include "Source/Game/Levels/Waypoints/WaypointRef.h"

namespace game {

class MapWaypoint;

// Walks a chain of waypoints one straight segment after the other, on the time its owner feeds to Update
// (the frame's scaled delta: it stands still at time scale 0). A segment's duration is fixed when it
// begins; only SetSpeedMultiplier re-times the segment under way. CurrentPosition eases toward the exact
// point on the segment.
//
// With no positive walking speed (0, negative or not a number) the walker holds where it stands: a segment
// begun then waits untimed and is timed at the first update that has a speed, and SetSpeedMultiplier to
// such a speed keeps the share of the segment already walked until a speed returns. A zero-length segment
// takes no time.
//
// A walk's callback may start another walk, but must not free the walker: an owner that goes away on
// arrival does so through the engine's deferred Destroy.
class WaypointMovement final : public IMovement {
public:
    explicit WaypointMovement(engine::Vector3 start);
    WaypointMovement(const WaypointMovement&) = delete;
    WaypointMovement& operator=(const WaypointMovement&) = delete;

    float WalkSpeedMultiplier = 1;
    // Overrides WalkSpeedMultiplier while it is not (approximately) 1.
    float CustomSpeedMultiplier = 1;
    // The scene waypoints of the present segment; a plain waypoint leaves them as they were.
    EventVariable<engine::Ref<MapWaypoint>> CurrentStartMapWaypoint;
    EventVariable<engine::Ref<MapWaypoint>> CurrentEndMapWaypoint;

    EventVariable<engine::Vector3>& CurrentPosition() override { return _currentPosition; }
    // A unit vector toward the exact point, or zero when the shown position is within 0.01 of it.
    EventVariable<engine::Vector3>& MovingDirection() override { return _movingDirection; }
    bool IsMoving() const override { return !_currentPath.empty(); }

    void Update(float deltaTime) override;
    // Update on the frame's scaled delta.
    void Update();

    // The caller's list is copied, never changed; empty entries are skipped with a warning. When the chain
    // begins on the segment the walker is on, its first waypoint is left out, so the walker does not go
    // back to that segment's end first.
    void GoPath(const std::vector<WaypointRef>& path, Action<bool> endCallback) override;
    // No route search exists: the walker does not move and the walk ends with true at the next update.
    void GoTo(engine::Vector3 destination, Action<bool> callback) override;
    // A straight walk to the destination.
    void GoToDirect(engine::Vector3 destination, Action<bool> callback) override;
    // Ends the walk with callbackSuccess and stands at the destination.
    void Teleport(engine::Vector3 destination, bool callbackSuccess) override;
    // Moves the shown and exact point only; a walk under way goes on.
    void TeleportWithoutInvoke(engine::Vector3 destination) override;
    // Without invokeCallback the callback stays stored, and the next walk's start cuts it off.
    void Stop(bool invokeCallback) override;
    void SetSpeedCustom(float speed) override;
    void SetDefaultSpeed(float speed) override;
    // Re-times the segment under way, keeping the share of it already walked.
    void SetSpeedMultiplier(float speedBonus) override;

    float WalkSpeed() const;
    // The present segment's duration (infinite while it waits for a speed) and the time spent on it.
    float MoveTimeTotal() const { return _moveTimeTotal; }
    float MoveTimeCurrent() const { return _moveTimeCurrent; }

private:
    // Cuts the earlier walk off, stores the new callback and drops the path.
    void BeginWalk(Action<bool> callback);
    void DropPath();
    void UpdateMovement(float deltaTime);
    void UpdateCurrentPosition(float deltaTime);
    void UpdateMoveDirection();
    void InvokeMovementEndCallback(bool success);

    float SegmentLength() const;
    // 0 for a zero-length segment; infinite when there is no positive speed to walk it at.
    float SegmentDuration(float length) const;
    // Times the present segment at the walking speed with walkedShare of it behind the walker.
    void TimeSegment(float walkedShare);
    float WalkedShare() const;
    bool BeginsOnPresentSegment(const std::vector<WaypointRef>& chain) const;

    EventVariable<engine::Vector3> _currentPosition;
    EventVariable<engine::Vector3> _movingDirection;
    // The waypoints still ahead; the back is the next one.
    std::vector<WaypointRef> _currentPath;
    WaypointRef _currentStartWaypoint;
    WaypointRef _currentEndWaypoint;
    engine::Vector3 _currentTargetPos;
    float _moveTimeTotal = 0;
    float _moveTimeCurrent = 0;
    // The share of a held segment (infinite duration) already walked.
    float _heldShare = 0;
    Action<bool> _movementEndCallback;
    float _defaultSpeed = 0;
};

}  // namespace game
