/*
 * Moves a view's navigation agent and turns its polled distances into an arrival callback. GoTo
 * stores the callback and starts the walk, and Update later detects the end of the walk and runs
 * it. A flag covers destinations that need no walk, which would show no change from moving to
 * standing. The agent is looked up through its reference on every use, so without one commands do
 * nothing and queries report no path. The path and random point queries leave the walk untouched.
 */
#include "Source/Game/Battle/NavMeshMovement.h"

#include <string>
#include <utility>

#include "Engine/Core/Random.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace game {

namespace {

constexpr int RandomPointAttempts = 30;
constexpr float RandomPointSampleDistance = 1;

class PathAnchor final : public engine::Object {
public:
    std::string GetName() const override { return "PathAnchor"; }
};

// Uniform in the unit ball, from the game's one source of chance.
engine::Vector3 InsideUnitSphere() {
    // Draws from the enclosing cube and rejects what lies outside the ball: (0.9, 0.9, 0.9) has a
    // squared length of 2.43 and is drawn again, (0.5, 0.5, 0.5) has 0.75 and is kept. About half
    // the cube is ball, so two draws are typical. Scaling a random direction by a uniform length
    // would crowd points at the centre.
    while (true) {
        const engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                engine::Random::Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1) {
            return p;
        }
    }
}

}  // namespace

NavMeshMovement::NavMeshMovement(engine::NavigationAgent* agent)
    : _agent(agent), _pathAnchor(std::make_unique<PathAnchor>()) {
    // A view taken from the pool may still hold its last owner's path. The agent never turns its object, so
    // there is no rotation of its own to switch off.
    if (agent) {
        agent->ResetPath();
        agent->SetStopped(false);
    }
}

NavMeshMovement::~NavMeshMovement() = default;

engine::Vector3 NavMeshMovement::Position() const {
    const engine::NavigationAgent* agent = _agent.Get();
    return agent ? agent->GetTransform().Position() : engine::Vector3::Zero();
}

void NavMeshMovement::GoTo(engine::Vector3 destination, Callback callback) {
    // The callback of an unfinished walk is replaced without being run.
    _gotoCallback = std::move(callback);
    // Stays false for a real walk. With a stopping distance of 0.5, a remaining distance of 0.3
    // sets it below, while 2 leaves it clear and the end of the walk reports the arrival.
    _arrivalPending = false;
    if (engine::NavigationAgent* agent = _agent.Get()) {
        agent->SetStopped(false);
        agent->SetDestination(destination);
        // The path is planned at once, so its remaining distance tells already whether there is a walk.
        _arrivalPending = !(agent->RemainingDistance() > agent->StoppingDistance);
    }
}

void NavMeshMovement::Stop() {
    if (engine::NavigationAgent* agent = _agent.Get()) {
        agent->SetStopped(true);
    }
    // Dropped so that a halt is never reported as an arrival. Only another GoTo sets the agent
    // walking again.
    _gotoCallback = nullptr;
    _arrivalPending = false;
}

// Leaves the stored callback and the pending flag as they are, so a callback from an earlier GoTo
// can still run after the jump.
void NavMeshMovement::Teleport(engine::Vector3 destination) {
    if (engine::NavigationAgent* agent = _agent.Get()) {
        agent->Warp(destination);
    }
}

void NavMeshMovement::SetSpeed(float speed) {
    if (engine::NavigationAgent* agent = _agent.Get()) {
        agent->Speed = speed;
    }
}

float NavMeshMovement::GetPathLength(engine::Vector3 destination) const {
    const engine::NavigationAgent* agent = _agent.Get();
    if (!agent) {
        return Unreachable;
    }
    return engine::Navigation::PathLength(agent->GetTransform().Position(), destination)
        .value_or(Unreachable);
}

bool NavMeshMovement::GetRandomPoint(engine::Vector3 center, float range, engine::Vector3& result) const {
    // The offset and the surface search add up: with a range of 1 the result can lie up to 2 from
    // the centre.
    for (int attempt = 0; attempt < RandomPointAttempts; ++attempt) {
        const engine::Vector3 candidate = center + InsideUnitSphere() * range;
        if (auto hit = engine::Navigation::SamplePosition(candidate, RandomPointSampleDistance)) {
            result = hit->Position;
            return true;
        }
    }
    result = engine::Vector3::Zero();
    return false;
}

std::optional<float> NavMeshMovement::SharedPathLengthTo(engine::Vector3 point, float shorterThan) const {
    const engine::NavigationAgent* agent = _agent.Get();
    if (!agent) {
        return std::nullopt;
    }
    return engine::Navigation::SharedPathLength(*_pathAnchor, agent->GetTransform().Position(), point,
                                                shorterThan);
}

void NavMeshMovement::Update(float /*deltaTime*/) {
    const engine::NavigationAgent* agent = _agent.Get();
    if (!agent) {
        return;
    }
    CurrentPosition.SetValue(agent->GetTransform().Position());
    DesiredVelocity.SetValue(agent->DesiredVelocity());
    // Has to be refreshed before the arrival test below, which compares the new value with the
    // previous one: a remaining distance falling from 2 to 0.3, with a stopping distance of 0.5,
    // turns it from true to false.
    IsMoving.SetValue(agent->RemainingDistance() > agent->StoppingDistance);
    // Cleared before the callback runs, so a GoTo made inside the callback can set it again for
    // the next update.
    const bool arrivedWithoutMoving = std::exchange(_arrivalPending, false);
    if (!IsMoving.Value() && (IsMoving.PreviousValue() || arrivedWithoutMoving) && _gotoCallback) {
        // A copy: the callback may replace itself.
        Callback callback = _gotoCallback;
        callback();
    }
}

}  // namespace game
