/*
 * Puts agents on small surfaces made from rows of text, gives them destinations and steps the
 * frame loop to see how they move. The order is the same in nearly all tests: MakeSurface, then
 * Agent, then SetDestination, which finds the path at once, then Step, which does the moving.
 * Positions are in world units on the x and z axes, and the first row of text is the far edge with
 * the largest z. Many checks run after each frame rather than at the end, so a brief overlap or a
 * cut corner is caught too.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Time.h"
#include "Tests/Engine/Navigation/NavigationTestSupport.h"
#include "Tests/Support/MathAssertions.h"

namespace engine {
namespace {

using zktest::NearVector;

class NavigationAgentTest : public zktest::NavigationTest {
protected:
    // Makes an agent on a new object that is already in place when the component is added. The
    // high acceleration keeps starting and braking short: from rest to speed 3 takes 3 / 20 = 0.15
    // seconds.
    NavigationAgent& Agent(Vector3 at, float radius = 0.3f, float speed = 3) {
        Ref<SceneObject> o = SceneObject::Create("Agent" + std::to_string(_made++));
        o->GetTransform().SetPosition(at);
        auto& agent = o->AddComponent<NavigationAgent>();
        agent.Radius = radius;
        agent.Speed = speed;
        agent.Acceleration = 20;
        return agent;
    }
    static Vector3 At(const NavigationAgent& agent) { return agent.GetTransform().Position(); }

    int _made = 0;
};

TEST_F(NavigationAgentTest, SettingADestinationGivesThePathAtOnce) {
    MakeSurface(Open(20, 20));
    auto& agent = Agent({2, 0, 2});
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    ASSERT_TRUE(agent.SetDestination({2, 0, 12}));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavigationPathStatus::Complete);
    // No frame has run yet, so this is the length of the fresh path: from z 2 to z 12 in a
    // straight line, which needs only a start and an end corner.
    EXPECT_NEAR(agent.RemainingDistance(), 10, 1e-4);
    EXPECT_EQ(agent.PathCorners().size(), 2u);
    EXPECT_TRUE(NearVector(agent.Destination(), {2, 0, 12}, 1e-4f));
    Step();
    EXPECT_GT(agent.Velocity().z, 0);
    EXPECT_LT(agent.RemainingDistance(), 10);
    // Dropping the path: the agent brakes to a stand.
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    // The desired velocity falls to zero at once, while the real velocity needs some frames to
    // follow.
    EXPECT_EQ(agent.DesiredVelocity(), Vector3::Zero());
    Step(30);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
}

TEST_F(NavigationAgentTest, AnAgentWalksAroundAnObstacleAndStaysOnTheSurface) {
    MakeSurface(WallWithAWayRound());
    auto& agent = Agent({1.5f, 0, 0.5f});
    ASSERT_TRUE(agent.SetDestination({1.5f, 0, 4.5f}));
    // RemainingDistance is also 0 without a path, so the loop relies on the assertion above. If
    // the frames run out first, the position check below fails.
    for (int frame = 0; frame < 600 && agent.RemainingDistance() > 0; ++frame) {
        Step();
        // The wall fills x 0 to 7 at z 2 to 3, so the way from z 0.5 to z 4.5 leads round its
        // right end, where a cut corner would touch a blocked cell.
        ASSERT_TRUE(OnWalkableCell(At(agent))) << "frame " << frame;
    }
    EXPECT_TRUE(NearVector(At(agent), {1.5f, 0, 4.5f}, 1e-4f));
}

TEST_F(NavigationAgentTest, AnAgentArrivingInsideItsStoppingDistanceWantsToStandStill) {
    MakeSurface(Open(30, 10));
    auto& agent = Agent({1, 0, 5});
    agent.StoppingDistance = 2;
    ASSERT_TRUE(agent.SetDestination({21, 0, 5}));
    bool arrived = false;
    for (int frame = 0; frame < 1200 && !arrived; ++frame) {
        Step();
        arrived = agent.RemainingDistance() <= agent.StoppingDistance;
    }
    ASSERT_TRUE(arrived);
    // Checked in the very frame of arrival, when the agent may still be rolling; the real velocity
    // is checked after more steps.
    EXPECT_EQ(agent.DesiredVelocity(), Vector3::Zero());
    // It braked on the way: it stands close to the stopping distance, not past the end.
    Step(60);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    EXPECT_EQ(agent.DesiredVelocity(), Vector3::Zero());
    // The path is 20 long and the agent should halt about 2 before its end; the bounds let it roll
    // on by less than 0.5 while braking.
    EXPECT_GT(agent.RemainingDistance(), 1.5f);
    EXPECT_LE(agent.RemainingDistance(), 2.0f);
    // Arriving does not drop the path, so callers have to compare distances instead of waiting for
    // HasPath to turn false.
    EXPECT_TRUE(agent.HasPath());
}

TEST_F(NavigationAgentTest, AStoppedAgentStandsUntilResumed) {
    MakeSurface(Open(20, 20));
    auto& agent = Agent({2, 0, 2});
    ASSERT_TRUE(agent.SetDestination({18, 0, 2}));
    Step(10);
    agent.SetStopped(true);
    // Taken with no step since the stop, and compared exactly below: a stopped agent halts on the
    // spot, unlike one whose path is reset, which brakes.
    Vector3 held = At(agent);
    Step(20);
    EXPECT_EQ(At(agent), held);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    EXPECT_EQ(agent.DesiredVelocity(), Vector3::Zero());
    EXPECT_TRUE(agent.HasPath());
    agent.SetStopped(false);
    Step(10);
    EXPECT_GT(At(agent).x, held.x);
}

TEST_F(NavigationAgentTest, AJumpIsSnappedOntoTheSurface) {
    auto& surface = MakeSurface({
        "....",
        "..##",
        "....",
    });
    // The farthest a point may be moved to reach walkable ground; the last jump in this test goes
    // well beyond it.
    surface.SnapDistance = 1;
    auto& agent = Agent({0.5f, 0, 0.5f});
    agent.SetDestination({3.5f, 0, 2.5f});
    // Into the block: out at its nearest side.
    ASSERT_TRUE(agent.Warp({3.5f, 0, 1.6f}));
    // The block fills x 2 to 4 and z 1 to 2. From z 1.6 the side at z 2 is 0.4 away and the one at
    // z 1 is 0.6, so the agent comes out at z 2.
    EXPECT_TRUE(NearVector(At(agent), {3.5f, 0, 2.0f}, 2e-3f));
    // A successful jump also drops the path set before it.
    EXPECT_FALSE(agent.HasPath());
    // Too far off: nothing changes.
    Vector3 before = At(agent);
    EXPECT_FALSE(agent.Warp({10, 0, 10}));
    EXPECT_EQ(At(agent), before);
}

TEST_F(NavigationAgentTest, TheRadiusGrowsWithTheObjectsScale) {
    MakeSurface(Open(10, 10));
    auto& agent = Agent({5, 0, 5}, 0.5f);
    agent.GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_FLOAT_EQ(agent.EffectiveRadius(), 1);
    // Two scaled agents side by side are pushed a scaled distance apart.
    auto& other = Agent({5.5f, 0, 5}, 0.5f);
    other.GetTransform().SetLocalScale({2, 2, 2});
    Step(5);
    // Each radius counts as 0.5 * 2 = 1, so the centres must end up 2 apart. They start only 0.5
    // apart and have no destination, so the push alone separates them.
    EXPECT_GE(Vector3::Distance(At(agent), At(other)), 2 - 1e-3f);
}

TEST_F(NavigationAgentTest, TwoAgentsSentThroughOneGapDontOverlap) {
    // A wall with a gap a cell wide: the agents' centres can't pass side by side.
    MakeSurface({
        "..........",
        "..........",
        "..........",
        "####.#####",
        "..........",
        "..........",
        "..........",
    }, 1);
    // The agents start on opposite sides of the gap at x 4 to 5 and their destinations are
    // swapped, so their ways cross right where there is room for one.
    auto& a = Agent({4.2f, 0, 0.5f}, 0.4f);
    auto& b = Agent({5.8f, 0, 0.8f}, 0.4f);
    ASSERT_TRUE(a.SetDestination({5.5f, 0, 6.5f}));
    ASSERT_TRUE(b.SetDestination({4.5f, 0, 6.5f}));
    // Larger than any distance on this 10 by 7 field, so the first frame replaces it.
    float closest = 100;
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        float apart = Vector3::Distance(At(a), At(b));
        closest = std::min(closest, apart);
        // Two radii of 0.4 make 0.8 the least distance between the centres. The loop runs all its
        // frames, so this must also hold once both have arrived.
        ASSERT_GE(apart, 0.8f - 1e-3f) << "frame " << frame;
        ASSERT_TRUE(OnWalkableCell(At(a)) && OnWalkableCell(At(b))) << "frame " << frame;
    }
    EXPECT_LT(closest, 1.0f);  // they did meet at the gap
    EXPECT_TRUE(NearVector(At(a), {5.5f, 0, 6.5f}, 0.05f));
    EXPECT_TRUE(NearVector(At(b), {4.5f, 0, 6.5f}, 0.05f));
}

// A crowd on a field with obstacles, each agent sent to random points (engine::Random) again and again.
std::vector<Vector3> RunCrowd(zktest::NavigationTest& test, int frames) {
    // The pointers stay valid for the whole run, since the agents are destroyed only after their
    // final positions are read.
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        Ref<SceneObject> o = SceneObject::Create("Walker");
        o->GetTransform().SetPosition(*Navigation::RandomPointInBox({10, 0, 10}, {20, 0, 20}));
        auto& agent = o->AddComponent<NavigationAgent>();
        agent.Radius = 0.3f;
        // Speeds lie between 2 and 4. Each draw advances the shared random sequence, so adding,
        // removing or reordering draws changes the whole run for a given seed.
        agent.Speed = 2 + Random::Range(0.0f, 2.0f);
        agents.push_back(&agent);
    }
    for (int frame = 0; frame < frames; ++frame) {
        for (NavigationAgent* agent : agents) {
            // Covers the first frame, a destination that gave no path, and arrival. Agents are
            // visited in the order they were made, which keeps the random draws in the same order
            // in each run.
            if (!agent->HasPath() || agent->RemainingDistance() <= agent->StoppingDistance) {
                agent->SetDestination(*Navigation::RandomPointInBox({10, 0, 10}, {20, 0, 20}));
            }
        }
        Application::Get().Step();
    }
    std::vector<Vector3> positions;
    for (NavigationAgent* agent : agents) {
        positions.push_back(agent->GetTransform().Position());
        // Removed at once, so that a following run does not start among the agents of this one,
        // which would push its walkers about.
        DestroyImmediate(&agent->GetSceneObject());
    }
    (void)test;
    return positions;
}

TEST_F(NavigationAgentTest, TheSameSeedAndInputsGiveTheSamePositionsAfterAThousandFrames) {
    std::vector<std::string> rows = Open(20, 20);
    // Builds walls in rows 4, 8 and 12 from column 3 to 16, with one-cell gaps at columns 7 and
    // 14, where c % 7 is 0. The crowd has to squeeze through these or go round the ends.
    for (int r = 4; r < 16; r += 4) {
        for (int c = 3; c < 17; ++c) {
            if (c % 7 != 0) {
                rows[size_t(r)][size_t(c)] = '#';
            }
        }
    }
    MakeSurface(rows);
    Random::InitState(42);
    auto first = RunCrowd(*this, 1000);
    // The same seed again: the first run has used up many draws, so without this the second would
    // continue the sequence.
    Random::InitState(42);
    auto second = RunCrowd(*this, 1000);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, not nearly: a tiny difference in one frame can grow over a thousand
        // frames of agents pushing each other.
        EXPECT_EQ(first[i], second[i]) << "agent " << i;
        EXPECT_TRUE(OnWalkableCell(first[i]));
    }
    // A different seed gives a different run.
    Random::InitState(43);
    EXPECT_NE(RunCrowd(*this, 100), first);
}

TEST_F(NavigationAgentTest, AgentsMoveOnTheScaledDelta) {
    MakeSurface(Open(20, 20));
    auto& agent = Agent({2, 0, 2});
    agent.SetDestination({18, 0, 2});
    // Frames still run at scale 0 but their scaled delta is 0, so an agent with a path stays where
    // it is.
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_TRUE(NearVector(At(agent), {2, 0, 2}, 1e-6f));
    Time::SetTimeScale(1);
    Step(10);
    EXPECT_GT(At(agent).x, 2.1f);
}

TEST_F(NavigationAgentTest, AnAgentFollowsAMoveByOtherCode) {
    MakeSurface(Open(20, 20));
    auto& agent = Agent({2, 0, 2});
    agent.SetDestination({2, 0, 18});
    Step(5);
    agent.GetTransform().SetPosition({10, 0, 10});
    Step();
    // The agent takes up the new position instead of pulling the object back to x 2; the tolerance
    // leaves room for one frame of walking.
    EXPECT_NEAR(At(agent).x, 10, 0.1f);
    // It heads on to its destination from there.
    Step(30);
    // The destination has x 2, so a falling x shows that the agent steers from its new place and
    // not along the old straight line.
    EXPECT_LT(At(agent).x, 10);
}

TEST_F(NavigationAgentTest, WithoutASurfaceAnAgentFindsNoPathAndStays) {
    auto& agent = Agent({2, 0, 2});
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    EXPECT_FALSE(agent.HasPath());
    Step(5);
    // Exact equality: a refused destination must not move the agent at all, not even by a snap.
    EXPECT_EQ(At(agent), (Vector3{2, 0, 2}));
    EXPECT_FALSE(agent.IsOnSurface());
}

TEST_F(NavigationAgentTest, AgentFieldsLoadFromATemplate) {
    // The values go from JSON through Register, Load and Instantiate into the component's fields,
    // matched by name. Acceleration is written as a whole number and must still load into a float.
    Templates::Register("Prefabs/Units/Enemy/Test", nlohmann::ordered_json::parse(R"({
        "name": "Enemy",
        "components": [{"type": "NavigationAgent", "fields": {
            "Speed": 1.5, "Acceleration": 4, "StoppingDistance": 0.5, "Radius": 0.25
        }}]
    })"));
    Ref<SceneObject> enemy = Instantiate(*Templates::Load("Prefabs/Units/Enemy/Test"));
    auto* agent = enemy->GetComponent<NavigationAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->Speed, 1.5f);
    EXPECT_FLOAT_EQ(agent->Acceleration, 4);
    EXPECT_FLOAT_EQ(agent->StoppingDistance, 0.5f);
    EXPECT_FLOAT_EQ(agent->Radius, 0.25f);
}

}  // namespace
}  // namespace engine
