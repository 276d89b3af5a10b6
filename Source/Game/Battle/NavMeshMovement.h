#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Observables/EventVariable.h"

namespace engine {
class NavigationAgent;
class Object;
}  // namespace engine

namespace game {

// A character's walking on the level's walkable surface, through the navigation agent of its view. It also
// measures path lengths (one definition: the engine's) and picks walkable points near a place.
//
// A mover without an agent (a view that lacks one) stands still and finds no path.
class NavMeshMovement {
public:
    using Callback = std::function<void()>;

    // What "no path" reads as: farther than any path, so an unreachable place is never the nearest.
    static constexpr float Unreachable = std::numeric_limits<float>::infinity();

    explicit NavMeshMovement(engine::NavigationAgent* agent);
    ~NavMeshMovement();
    NavMeshMovement(const NavMeshMovement&) = delete;
    NavMeshMovement& operator=(const NavMeshMovement&) = delete;

    // Refreshed every update for observers; nothing reads them yet.
    EventVariable<engine::Vector3> CurrentPosition;
    EventVariable<engine::Vector3> DesiredVelocity;
    // The agent has farther to go than its stopping distance.
    EventVariable<bool> IsMoving{false};

    // Replaces the stored callback, sends the agent there and lets it move. A destination already within
    // the stopping distance (or one with no path) counts as reached at the next update.
    void GoTo(engine::Vector3 destination, Callback callback);
    // Stops the agent where it stands (it keeps its path) and drops the stored callback.
    void Stop();
    // Puts the agent there at once.
    void Teleport(engine::Vector3 destination);
    void SetSpeed(float speed);

    // The length of the agent's path to the destination; Unreachable when there is no complete path.
    float GetPathLength(engine::Vector3 destination) const;
    // Up to 30 tries at points within range of the centre, each looked for on the surface within 1 of it: the
    // first found is the result. False, with the result at zero, when none is.
    bool GetRandomPoint(engine::Vector3 center, float range, engine::Vector3& result) const;

    // The path length between this mover's agent and the point, from the field shared by everyone who asks
    // about this mover (Navigation::SharedPathLength). With shorterThan, a length that is not shorter reads
    // as none; so does no path.
    std::optional<float> SharedPathLengthTo(engine::Vector3 point,
                                            float shorterThan = std::numeric_limits<float>::infinity()) const;

    // Every frame, after the AI: reads the agent; while it has stopped moving after a move, the stored
    // callback runs (again each update, until it moves again, Stop drops it or GoTo replaces it). A GoTo
    // that needs no move runs it once, at the update after it.
    void Update(float deltaTime);

    engine::NavigationAgent* Agent() const { return _agent.Get(); }
    engine::Vector3 Position() const;

private:
    engine::Ref<engine::NavigationAgent> _agent;
    Callback _gotoCallback;
    // Set by a GoTo that leaves the agent with nothing to walk: IsMoving never turns true for it, so without
    // this its callback would never run and the caller would wait forever.
    bool _arrivalPending = false;
    // The identity under which the shared path field of this mover is kept.
    std::unique_ptr<engine::Object> _pathAnchor;
};

}  // namespace game
