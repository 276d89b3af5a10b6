#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Battle/CharacterAiState.h"
#include "Source/Game/Battle/NavMeshMovement.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Levels/SpawnBounds.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

class HeroStrollTest : public zktest::BattleWorldTest {};

// Outside battle an idle hero strolls to walkable points near the gate; where none can be found it stays
// where it stands instead of setting off for the world's origin. The hero starts well away from the gate, so
// that its first stroll is a walk.
TEST_F(HeroStrollTest, AnIdleHeroStrollsNearTheGateOrStaysWhereNoWalkablePointIsFound) {
    struct Case {
        const char* Name;
        bool BoundsOffTheSurface;
    };
    for (const Case c : {Case{"bounds on the surface", false}, Case{"bounds off the surface", true}}) {
        SCOPED_TRACE(c.Name);
        RestartFieldWorld();
        StartLevel(1000);
        if (c.BoundsOffTheSurface) {
            game::SpawnBounds& bounds = *Level().LevelView->GateWanderBounds;
            bounds.BottomLeft->GetTransform().SetPosition({100, 0, 100});
            bounds.TopRight->GetTransform().SetPosition({101, 0, 101});
        }
        game::HeroCharacter& hero = Hero(game::UnitType::Swordsman, {2, 0, 7});
        Step();
        const engine::Vector3 start = At(hero);
        float farthest = 0;
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            farthest = std::max(farthest, engine::Vector3::Distance(At(hero), start));
        }
        if (c.BoundsOffTheSurface) {
            EXPECT_LT(farthest, 0.01f);
            EXPECT_GT(engine::Vector3::Distance(hero.GetView()->NavMeshAgent()->Destination(),
                                                engine::Vector3::Zero()),
                      1.0f)
                << "never sent to the origin";
        } else {
            EXPECT_GT(farthest, 0.3f);
        }
    }
}

// A hero whose stroll ends within its stopping distance of where it stands never moves, so no move ever ends:
// it must still count as arrived and stroll again, not stand as travelling until the battle. The strolls
// here stay within 2 of the hero, inside a stopping distance of 3, so none of them needs a walk.
TEST_F(HeroStrollTest, AHeroWhoseStrollNeedsNoWalkStrollsAgain) {
    StartLevel(1000);
    const engine::Vector3 spawn{2, 0, 3};
    game::SpawnBounds& bounds = *Level().LevelView->GateWanderBounds;
    bounds.BottomLeft->GetTransform().SetPosition(spawn);
    bounds.TopRight->GetTransform().SetPosition(spawn);
    game::HeroCharacter& hero = Hero(game::UnitType::Swordsman, spawn);
    engine::NavigationAgent& agent = *hero.GetView()->NavMeshAgent();
    agent.StoppingDistance = 3;
    // The AI's GoTo and the mover's next update come in one frame, so a stroll that needs no walk is over
    // by the frame's end: it shows as a new destination with the hero idle again.
    int strolls = 0;
    int travellingFrames = 0;
    engine::Vector3 destination = agent.Destination();
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        strolls += engine::Vector3::Distance(agent.Destination(), destination) > 0.001f ? 1 : 0;
        destination = agent.Destination();
        travellingFrames += hero.AI().State == game::CharacterAiState::Traveling ? 1 : 0;
    }
    EXPECT_GE(strolls, 2) << "strolls again";
    EXPECT_EQ(travellingFrames, 0) << "each stroll counts as arrived at once";
    EXPECT_LT(engine::Vector3::Distance(At(hero), spawn), 0.01f) << "no stroll was a walk";
}

// A bare agent on the shipped level's surface with its own mover, which the test updates itself.
class NavMeshMovementArrivalTest : public zktest::BattleWorldTest {
protected:
    static constexpr engine::Vector3 Start{2, 0, 3};

    // A fresh level and walker at Start.
    game::NavMeshMovement& StartWalker() {
        _movement.reset();
        _walker.Reset();
        RestartFieldWorld();
        StartLevel(1000);
        _walker = engine::SceneObject::Create("Walker");
        _walker->GetTransform().SetPosition(Start);
        _movement = std::make_unique<game::NavMeshMovement>(&_walker->AddComponent<engine::NavigationAgent>());
        Step();
        return *_movement;
    }

    // Frames with the mover updated after each, as its character would.
    void Walk(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            _movement->Update(engine::Time::DeltaTime());
        }
    }

private:
    engine::Ref<engine::SceneObject> _walker;
    std::unique_ptr<game::NavMeshMovement> _movement;
};

// How often the callback of one GoTo runs, by how far the destination lies against the stopping distance:
// inside it or exactly at it the agent has no walk and the next update counts as the arrival; just beyond it
// the agent walks and the callback comes when it stops.
TEST_F(NavMeshMovementArrivalTest, AGoToRunsItsCallbackOnceWhetherOrNotItNeedsAWalk) {
    struct Case {
        const char* Name;
        // The stopping distance against the length of the path to the destination.
        float StoppingOverPath;
        bool Walks;
    };
    constexpr float Stopping = 0.5f;
    for (const Case c : {Case{"inside the stopping distance", 2.0f, false}, Case{"exactly at it", 1.0f, false},
                         Case{"just beyond it", 0.8f, true}}) {
        SCOPED_TRACE(c.Name);
        game::NavMeshMovement& movement = StartWalker();
        engine::NavigationAgent* agent = movement.Agent();
        const engine::Vector3 destination = Start + engine::Vector3{Stopping / c.StoppingOverPath, 0, 0};
        ASSERT_TRUE(agent->SetDestination(destination));
        agent->StoppingDistance = agent->RemainingDistance() * c.StoppingOverPath;
        agent->ResetPath();

        int calls = 0;
        movement.GoTo(destination, [&] { ++calls; });
        EXPECT_EQ(calls, 0) << "never during the GoTo";
        bool moved = false;
        int callsOnArrival = -1;
        for (int frame = 0; frame < 120 && callsOnArrival < 0; ++frame) {
            Walk(1);
            moved |= movement.IsMoving.Value();
            if (!movement.IsMoving.Value() && (moved || !c.Walks)) {
                callsOnArrival = calls;
            }
        }
        EXPECT_EQ(moved, c.Walks);
        EXPECT_EQ(callsOnArrival, 1) << "once, at the first update that finds it arrived";
        if (!c.Walks) {
            Walk(30);
            EXPECT_EQ(calls, 1) << "and not again";
        }
    }
}

// A GoTo that needs no walk, replaced or stopped before the next update, never runs its callback.
TEST_F(NavMeshMovementArrivalTest, AReplacedOrStoppedGoToDoesNotRunItsCallback) {
    struct Case {
        const char* Name;
        bool Replaced;
    };
    for (const Case c : {Case{"replaced", true}, Case{"stopped", false}}) {
        SCOPED_TRACE(c.Name);
        game::NavMeshMovement& movement = StartWalker();
        movement.Agent()->StoppingDistance = 0.5f;
        int oldCalls = 0;
        int newCalls = 0;
        movement.GoTo(Start + engine::Vector3{0.1f, 0, 0}, [&] { ++oldCalls; });
        if (c.Replaced) {
            movement.GoTo(Start + engine::Vector3{2, 0, 0}, [&] { ++newCalls; });
        } else {
            movement.Stop();
        }
        Walk(120);
        EXPECT_EQ(oldCalls, 0);
        if (c.Replaced) {
            EXPECT_GE(newCalls, 1) << "the walk that replaced it arrives";
        }
    }
}

}  // namespace
