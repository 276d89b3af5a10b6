#pragma once

#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Source/Core/Action.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Source/Game/Levels/Waypoints/WaypointRef.h"

namespace game {

// Something that walks: it reports where it is shown and where it heads. A walk's callback gets true when
// the walk reached its end and false when it was cut off.
class IMovement {
public:
    virtual ~IMovement() = default;

    virtual EventVariable<engine::Vector3>& CurrentPosition() = 0;
    virtual EventVariable<engine::Vector3>& MovingDirection() = 0;
    virtual bool IsMoving() const = 0;
    virtual void Update(float deltaTime) = 0;
    // The path's last entry is walked first, its first entry is the destination.
    virtual void GoPath(const std::vector<WaypointRef>& path, Action<bool> endCallback) = 0;
    virtual void GoTo(engine::Vector3 destination, Action<bool> callback) = 0;
    virtual void GoToDirect(engine::Vector3 destination, Action<bool> callback) = 0;
    virtual void Teleport(engine::Vector3 destination, bool callbackSuccess) = 0;
    virtual void TeleportWithoutInvoke(engine::Vector3 destination) = 0;
    virtual void Stop(bool invokeCallback) = 0;
    virtual void SetSpeedCustom(float speed) = 0;
    virtual void SetDefaultSpeed(float speed) = 0;
    virtual void SetSpeedMultiplier(float speedBonus) = 0;
};

}  // namespace game
