/*
 * Checks the walker that follows a path of scene waypoints and plain positions by being updated
 * with time steps. A path is handed over destination first, its first update leaves the start
 * point, and each segment then takes its walking time plus one update for the arrival. The tests
 * therefore count updates exactly, and record each walk's end as a label in Ends and each new
 * segment start in Starts. They cover whole chains, walks cut off midway, speed changes during a
 * segment, resuming on the present segment, and waypoints that are empty or destroyed.
 */
#include "Source/Game/Levels/Waypoints/WaypointMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Game/Levels/Waypoints/MapWaypoint.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::Vector3;
using game::MapWaypoint;
using game::WaypointMovement;
using game::WaypointRef;

// With the step below, one update walks 2 × 0.25 = 0.5 units, so the distances used give whole
// numbers of updates.
constexpr float Speed = 2;
// At 0.25 s an update the shown position catches the exact point at once (0.25 × 10 ≥ 1).
constexpr float Dt = 0.25f;

// Catches a NaN or an infinity, such as a division by a segment time of zero could produce.
bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The members are public because the actions in EndCase are lambdas outside this class that use
// Record and Ends.
class WaypointMovementTest : public zktest::EngineTest {
public:
    MapWaypoint& Waypoint(const std::string& name, Vector3 at) {
        auto object = engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        return object->AddComponent<MapWaypoint>();
    }

    // A callback that records its walk's end under a label.
    game::Action<bool> Record(std::string label) {
        // The label is captured by value because the callback runs long after Record has returned;
        // the fixture itself has to outlive the walk.
        return [this, label](bool success) { Ends.push_back(label + (success ? ":true" : ":false")); };
    }

    // Sets the test speed and starts a straight walk labelled "walk".
    void Walk(WaypointMovement& movement, Vector3 to) {
        movement.SetDefaultSpeed(Speed);
        movement.GoPath({WaypointRef::Virtual(to)}, Record("walk"));
    }

    // Records the name of each scene waypoint that becomes a segment's start.
    void TrackStarts(WaypointMovement& movement) {
        // The reference may be empty, which is written as "none" instead of being followed.
        movement.CurrentStartMapWaypoint.AddListener([this](const engine::Ref<MapWaypoint>& waypoint) {
            Starts.push_back(waypoint ? waypoint->GetSceneObject().Name() : "none");
        });
    }

    // Updates until a walk ends: the number of updates, or -1 when none ended within max.
    int UpdatesUntilEnd(WaypointMovement& movement, float dt = Dt, int max = 400) {
        // Ends may already hold earlier entries, so the wait is for growth beyond this size.
        const size_t before = Ends.size();
        for (int i = 1; i <= max; ++i) {
            movement.Update(dt);
            // Checked at every update, since a bad position in the middle of a walk could be
            // overwritten by the time it ends.
            EXPECT_TRUE(IsFinite(movement.CurrentPosition().Value())) << "update " << i;
            if (Ends.size() > before) {
                return i;
            }
        }
        return -1;
    }

    static void UpdateTimes(WaypointMovement& movement, int times, float dt = Dt) {
        for (int i = 0; i < times; ++i) {
            movement.Update(dt);
        }
    }

    // Labels of finished walks in the order their callbacks ran, such as "walk:true". Tests with
    // several cases clear it between them.
    std::vector<std::string> Ends;
    std::vector<std::string> Starts;
};

// One chain with the exact number of updates it takes. For "three in order" the lengths are 1, 1
// and 2, so the walk costs 1 + 3 + 3 + 5 = 12.
struct ChainCase {
    std::string Name;
    // Scene waypoints by name.
    std::map<std::string, Vector3> Points;
    // The order of walking (the path handed over is the reverse: its first entry is the destination).
    std::vector<std::string> Walk;
    // One update leaves the start point, then each segment of length L costs 2L + 1 updates.
    int Updates;
    // The scene waypoints that became a segment's start, in order (an unchanged value is not announced).
    std::vector<std::string> Starts;
    Vector3 End;
};

// The cases include segments of length 0, which cost the arrival update alone: A, A, B is 1 + 3 +
// 1 + 3 = 8.
TEST_F(WaypointMovementTest, AChainIsWalkedInOrderAndEndsOnceWithSuccessAtItsLastPoint) {
    const std::vector<ChainCase> cases = {
        {"the empty chain", {}, {}, 1, {}, {0, 0, 0}},
        {"a chain of one", {{"A", {0, 0, 2}}}, {"A"}, 6, {"A"}, {0, 0, 2}},
        {"three in order",
         {{"A", {0, 0, 1}}, {"B", {1, 0, 1}}, {"C", {1, 0, 3}}},
         {"A", "B", "C"},
         12,
         {"A", "B", "C"},
         {1, 0, 3}},
        {"one waypoint twice in a row",
         {{"A", {0, 0, 1}}, {"B", {0, 0, 2}}},
         {"A", "A", "B"},
         8,
         {"A", "B"},
         {0, 0, 2}},
        {"two waypoints on one spot",
         {{"A", {0, 0, 1}}, {"B", {0, 0, 1}}, {"C", {1, 0, 1}}},
         {"A", "B", "C"},
         8,
         {"A", "B", "C"},
         {1, 0, 1}},
        {"a chain beginning where the walker stands",
         {{"A", {0, 0, 0}}, {"B", {0, 0, 1}}},
         {"A", "B"},
         5,
         {"A", "B"},
         {0, 0, 1}},
        {"a chain coming back to its start",
         {{"A", {0, 0, 1}}, {"B", {0, 0, 2}}},
         {"A", "B", "A"},
         10,
         {"A", "B", "A"},
         {0, 0, 1}},
    };
    for (const ChainCase& c : cases) {
        Ends.clear();
        Starts.clear();
        // Each case makes its own waypoints and finds them through this map, so waypoints of the
        // same name from earlier cases do not matter.
        std::map<std::string, MapWaypoint*> waypoints;
        for (const auto& [name, at] : c.Points) {
            waypoints[name] = &Waypoint(name, at);
        }
        std::vector<WaypointRef> path;
        // Walked backwards to turn the walking order into the order GoPath expects, with the
        // destination first.
        for (auto it = c.Walk.rbegin(); it != c.Walk.rend(); ++it) {
            path.emplace_back(waypoints.at(*it));
        }
        WaypointMovement movement({0, 0, 0});
        movement.SetDefaultSpeed(Speed);
        // Attached before GoPath, so the very first segment start is recorded as well.
        TrackStarts(movement);
        movement.GoPath(path, Record("walk"));
        // Holds for the empty chain too: it counts as moving until its single update has reported
        // the end.
        EXPECT_TRUE(movement.IsMoving()) << c.Name;

        EXPECT_EQ(UpdatesUntilEnd(movement), c.Updates) << c.Name;
        EXPECT_EQ(Ends, std::vector<std::string>{"walk:true"}) << c.Name;
        EXPECT_EQ(Starts, c.Starts) << c.Name;
        EXPECT_FALSE(movement.IsMoving()) << c.Name;
        EXPECT_EQ(movement.CurrentPosition().Value(), c.End) << c.Name;
        // Two more seconds of updates must neither call the callback again nor move the walker.
        UpdateTimes(movement, 8);
        EXPECT_EQ(Ends.size(), 1u) << c.Name << ": a walk ends once";
        EXPECT_EQ(movement.CurrentPosition().Value(), c.End) << c.Name;
    }
}

// One way of ending a walk midway, with the entries expected at once and those expected later.
struct EndCase {
    std::string Name;
    // Receives the fixture as well as the walker, so that an action can start a labelled second
    // walk or add its own marker.
    std::function<void(WaypointMovementTest&, WaypointMovement&)> Act;
    // Ends recorded right after Act, and after updating until nothing moves any more.
    std::vector<std::string> AtOnce;
    // Contains the entries of AtOnce again, because Ends is not cleared between the two checks.
    std::vector<std::string> Later;
    Vector3 Where;
};

// The rule checked is that a walk's callback runs once, whatever ends the walk: a new walk, a
// stop, a teleport or the arrival.
TEST_F(WaypointMovementTest, EveryWalkEndsExactlyOnceTrueAtItsEndFalseWhenCutOff) {
    // Each case starts one second into a walk from (0, 0, 0) to (0, 0, 4), labelled "first".
    const std::vector<EndCase> cases = {
        {"a second walk cuts the first off before it begins",
         [](WaypointMovementTest& t, WaypointMovement& m) {
             // The first walk's callback has to run inside this call, before the second walk makes
             // any progress.
             m.GoPath({WaypointRef::Virtual({2, 0, 2})}, t.Record("second"));
         },
         {"first:false"},
         {"first:false", "second:true"},
         {2, 0, 2}},
        {"stop with the callback",
         [](WaypointMovementTest&, WaypointMovement& m) { m.Stop(true); },
         {"first:false"},
         {"first:false"},
         {0, 0, 2}},
        {"stop without the callback leaves it to the next walk's start",
         [](WaypointMovementTest& t, WaypointMovement& m) {
             m.Stop(false);
             // The marker shows when the callback ran: after it, so the stop stayed silent and the
             // next walk's start delivered the false.
             t.Ends.push_back("stopped");
             m.GoToDirect({0, 0, 3}, t.Record("second"));
         },
         {"stopped", "first:false"},
         {"stopped", "first:false", "second:true"},
         {0, 0, 3}},
        {"teleport with success",
         [](WaypointMovementTest&, WaypointMovement& m) { m.Teleport({5, 0, 5}, true); },
         {"first:true"},
         {"first:true"},
         {5, 0, 5}},
        {"teleport without success",
         [](WaypointMovementTest&, WaypointMovement& m) { m.Teleport({5, 0, 5}, false); },
         {"first:false"},
         {"first:false"},
         {5, 0, 5}},
        {"go-to does not move and succeeds at the next update",
         [](WaypointMovementTest& t, WaypointMovement& m) { m.GoTo({9, 0, 9}, t.Record("second")); },
         {"first:false"},
         {"first:false", "second:true"},
         {0, 0, 2}},
    };
    for (const EndCase& c : cases) {
        Ends.clear();
        WaypointMovement movement({0, 0, 0});
        movement.SetDefaultSpeed(Speed);
        movement.GoPath({WaypointRef::Virtual({0, 0, 4})}, Record("first"));
        UpdateTimes(movement, 5);  // leaves the start, then 1 s of walking
        ASSERT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 2})) << c.Name;

        c.Act(*this, movement);
        EXPECT_EQ(Ends, c.AtOnce) << c.Name;
        // Ten seconds at speed 2 is far more than the second walks need, so a late or repeated
        // callback would show up.
        UpdateTimes(movement, 40);
        EXPECT_EQ(Ends, c.Later) << c.Name;
        EXPECT_FALSE(movement.IsMoving()) << c.Name;
        EXPECT_TRUE(zktest::NearVector(movement.CurrentPosition().Value(), c.Where, 1e-5f)) << c.Name;
    }
}

// The target at (7, 0, 7) is ignored as far as movement goes: the walker stays at (1, 0, 1) and
// still reports success.
TEST_F(WaypointMovementTest, GoToReportsSuccessAtTheNextUpdateWithoutMoving) {
    WaypointMovement movement({1, 0, 1});
    movement.SetDefaultSpeed(Speed);
    movement.GoTo({7, 0, 7}, Record("goto"));
    EXPECT_TRUE(Ends.empty());
    movement.Update(Dt);
    EXPECT_EQ(Ends, std::vector<std::string>{"goto:true"});
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{1, 0, 1}));
}

// A speed change in the middle of a segment keeps the share already walked and rescales the times
// around it.
TEST_F(WaypointMovementTest, AFasterMultiplierHalfwayThroughAFourSecondSegmentLeavesOneSecond) {
    WaypointMovement movement({0, 0, 0});
    Walk(movement, {0, 0, 8});
    movement.Update(Dt);  // leaves the start: the segment takes 4 s
    EXPECT_FLOAT_EQ(movement.MoveTimeTotal(), 4);
    // Two steps of a whole second each; a step this long lets the shown position reach the exact
    // one immediately.
    UpdateTimes(movement, 2, 1);
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 4}));

    movement.SetSpeedMultiplier(2);
    EXPECT_FLOAT_EQ(movement.WalkSpeed(), 4);
    // At speed 4 the 8 units take 2 s, and half of them are behind the walker, so the current time
    // becomes 1.
    EXPECT_FLOAT_EQ(movement.MoveTimeTotal(), 2);
    EXPECT_FLOAT_EQ(movement.MoveTimeCurrent(), 1);
    movement.Update(0.5f);
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 6}));
    movement.Update(0.5f);
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 8}));
    // Reaching the last point does not end the walk yet; the following update reports the arrival.
    EXPECT_TRUE(Ends.empty());
    movement.Update(Dt);
    EXPECT_EQ(Ends, std::vector<std::string>{"walk:true"});
}

// With a default speed of 2, multipliers 3 and 1 give 6, while 3 and 0.5 give 1, because the
// custom one replaces the other instead of adding to it.
TEST_F(WaypointMovementTest, ACustomMultiplierOverridesTheWalkMultiplierUnlessItIsAboutOne) {
    struct Case {
        float Walk;
        float Custom;
        float Expected;
    };
    // 1.0000001 counts as one, so the walk multiplier of 3 applies; a custom 0 is far from one and
    // brings the speed to 0.
    const std::vector<Case> cases = {
        {1, 1, 2}, {3, 1, 6}, {3, 0.5f, 1}, {3, 1.0000001f, 6}, {3, 0, 0},
    };
    for (const Case& c : cases) {
        WaypointMovement movement({0, 0, 0});
        movement.SetDefaultSpeed(Speed);
        movement.WalkSpeedMultiplier = c.Walk;
        movement.CustomSpeedMultiplier = c.Custom;
        EXPECT_FLOAT_EQ(movement.WalkSpeed(), c.Expected) << c.Walk << " " << c.Custom;
    }
}

// The shown position closes a share of the gap equal to ten times the step: 0.05 s closes half of
// it.
TEST_F(WaypointMovementTest, TheShownPositionEasesTowardTheExactPointAndTheDirectionPointsAtIt) {
    WaypointMovement movement({0, 0, 0});
    Walk(movement, {0, 0, 8});
    movement.Update(0.05f);  // leaves the start
    movement.Update(0.05f);  // the exact point is 0.1 ahead; the shown one closes half the gap
    // Half of the 0.1 gap gives 0.05, while the direction is of unit length however small the gap
    // is.
    EXPECT_TRUE(zktest::NearVector(movement.CurrentPosition().Value(), {0, 0, 0.05f}, 1e-6f));
    EXPECT_TRUE(zktest::NearVector(movement.MovingDirection().Value(), {0, 0, 1}, 1e-6f));
    movement.Teleport({3, 0, 0}, true);
    movement.Update(0.05f);
    // After a teleport the shown and the exact point coincide, so there is no direction left to
    // point in.
    EXPECT_EQ(movement.MovingDirection().Value(), Vector3::Zero());
}

// Drives a walker from its Update, as an owner on the battlefield would.
class WalkerProbe : public engine::Component {
public:
    // Not owned. While it is null the probe does nothing, which lets a test detach a walker that
    // is about to go away.
    WaypointMovement* Movement = nullptr;
    void Update() override {
        if (Movement) {
            // Called without a step, so the walker takes the frame's own game time, and with it
            // the time scale.
            Movement->Update();
        }
    }
};

// Whether a pause holds the walker depends on the time it is fed, so this test runs real frames
// instead of passing steps by hand.
TEST_F(WaypointMovementTest, AWalkerFedTheFramesGameTimeHoldsAtTimeScaleZero) {
    WaypointMovement movement({0, 0, 0});
    auto object = engine::SceneObject::Create("Walker");
    object->AddComponent<WalkerProbe>().Movement = &movement;
    Walk(movement, {0, 0, 2});
    // The first frame leaves the start point and the other 30 walk.
    Step(31);  // half a second of walking
    const Vector3 halfway = movement.CurrentPosition().Value();
    // The exact point is 1 unit along; the shown one trails a little behind it, hence a range and
    // not one value.
    EXPECT_GT(halfway.z, 0.5f);
    EXPECT_LT(halfway.z, 1.0f);

    engine::Time::SetTimeScale(0);
    Step(300);
    EXPECT_EQ(movement.CurrentPosition().Value(), halfway);
    EXPECT_TRUE(movement.IsMoving());
    EXPECT_TRUE(Ends.empty());

    engine::Time::SetTimeScale(1);
    // About 30 frames of walking remain, so 25 are too few; had the paused frames counted, the
    // walk would be over by now.
    Step(25);
    EXPECT_TRUE(Ends.empty()) << "the held time is not made up";
    Step(10);
    EXPECT_EQ(Ends, std::vector<std::string>{"walk:true"});
    // The walker is a local that disappears before the scene object does, so the probe must let go
    // of it first.
    object->GetComponent<WalkerProbe>()->Movement = nullptr;
}

// No speed is set before the path is given, so the walk has started but its segment cannot make
// progress.
TEST_F(WaypointMovementTest, AWalkerWithoutSpeedHoldsAndWalksOnceItHasOne) {
    WaypointMovement movement({0, 0, 0});
    movement.GoPath({WaypointRef::Virtual({0, 0, 2})}, Record("walk"));
    UpdateTimes(movement, 20);
    EXPECT_EQ(movement.CurrentPosition().Value(), Vector3::Zero());
    EXPECT_TRUE(movement.IsMoving());
    EXPECT_TRUE(Ends.empty());

    movement.SetDefaultSpeed(Speed);
    // The start point was left during the idle updates, so the count is 4 for the 2 units and 1
    // for the arrival.
    EXPECT_EQ(UpdatesUntilEnd(movement), 5) << "1 s of walking, then the arrival";
    EXPECT_EQ(Ends, std::vector<std::string>{"walk:true"});
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 2}));
}

// Losing the speed in the middle of a segment must not lose the share already walked, since the
// times cannot be scaled from a speed of 0.
TEST_F(WaypointMovementTest, AMultiplierOfZeroMidSegmentHoldsTheWalkerWhereItIsUntilASpeedReturns) {
    WaypointMovement movement({0, 0, 0});
    Walk(movement, {0, 0, 8});
    movement.Update(Dt);
    UpdateTimes(movement, 2, 1);

    // The walker is at 4 of 8 units when the speed drops to 0.
    movement.SetSpeedMultiplier(0);
    UpdateTimes(movement, 5, 1);
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 4}));
    EXPECT_TRUE(Ends.empty());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u) << "a speed of 0 is a deliberate halt";

    // A negative multiplier is refused with a warning, and the 0 set before it stays in force, so
    // the walker keeps standing.
    movement.SetSpeedMultiplier(-1);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "speed multiplier -1 is not a number of 0 or more"));
    UpdateTimes(movement, 5, 1);
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 4}));

    // The remaining 4 units at speed 2 take the two steps of one second below.
    movement.SetSpeedMultiplier(1);
    UpdateTimes(movement, 2, 1);
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 8})) << "the second half takes 2 s";
    EXPECT_TRUE(Ends.empty());
    movement.Update(Dt);
    EXPECT_EQ(Ends, std::vector<std::string>{"walk:true"});
}

// Covers the gap between handing over a new path and its first update, when the old segment is
// over and the new one has no times yet.
TEST_F(WaypointMovementTest, AMultiplierRightAfterAStartTakesEffectWithoutGoingBack) {
    WaypointMovement movement({0, 0, 0});
    movement.SetDefaultSpeed(Speed);
    movement.GoPath({WaypointRef::Virtual({0, 0, 4})}, Record("first"));
    UpdateTimes(movement, 5);  // at (0, 0, 2), on the segment from the start
    movement.GoPath({WaypointRef::Virtual({0, 0, 6})}, Record("second"));

    // Set before any update of the second walk; both times have to read 0 instead of values scaled
    // from the first walk's segment.
    movement.SetSpeedMultiplier(2);
    EXPECT_EQ(movement.MoveTimeTotal(), 0);
    EXPECT_EQ(movement.MoveTimeCurrent(), 0);
    // Begins at the walker's own z, so any step backwards would lower it.
    float nearest = 2;
    for (int i = 0; i < 4; ++i) {
        movement.Update(Dt);
        nearest = std::min(nearest, movement.CurrentPosition().Value().z);
    }
    EXPECT_EQ(nearest, 2) << "the walker never heads back toward the old segment's start";
    // One update leaves the start and three walk 4 × 0.25 = 1 unit each, from 2 to 5.
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 5})) << "at speed 4";
    // One unit is left: one update to walk it and one for the arrival.
    EXPECT_EQ(UpdatesUntilEnd(movement), 2);
    EXPECT_EQ(Ends, (std::vector<std::string>{"first:false", "second:true"}));
}

// A segment between equal points has no length to divide by a speed, so its times must stay 0 even
// when the speed changes or is missing.
TEST_F(WaypointMovementTest, AZeroLengthSegmentTakesNoTimeAtAnySpeed) {
    MapWaypoint& a = Waypoint("A", {0, 0, 1});
    WaypointMovement movement({0, 0, 0});
    movement.SetDefaultSpeed(Speed);
    // The same waypoint twice gives a middle segment of length 0; in walking order the path is A,
    // A and then (0, 0, 2).
    movement.GoPath({WaypointRef::Virtual({0, 0, 2}), &a, &a}, Record("walk"));
    UpdateTimes(movement, 4);  // leaves the start, 0.5 s to A, then on the segment from A to A
    movement.SetSpeedMultiplier(0.5f);
    EXPECT_EQ(movement.MoveTimeTotal(), 0);
    EXPECT_EQ(movement.MoveTimeCurrent(), 0);
    EXPECT_EQ(UpdatesUntilEnd(movement), 1 + 4 + 1) << "A to A, then 1 s at speed 1, then the arrival";

    // This walker has no speed at all, but it already stands on its destination.
    WaypointMovement still({0, 0, 1});
    still.GoPath({&a}, Record("still"));
    still.Update(Dt);
    EXPECT_EQ(still.MoveTimeTotal(), 0) << "no speed, but nothing to walk";
    // The first update left the start point, so the next one is the arrival.
    EXPECT_EQ(UpdatesUntilEnd(still), 1);
    EXPECT_EQ(Ends.back(), "still:true");
}

// A new path given in the middle of a segment, written like a real path with the destination
// first.
struct ResumeCase {
    std::string Name;
    // The path handed over while the walker is halfway from S to E, by waypoint name.
    std::vector<std::string> Path;
    // Segment starts announced during the second walk alone.
    std::vector<std::string> Starts;
    // Whether the walker keeps heading away from S (toward E) first.
    bool Onward;
};

// S, E and D are at (0, 0, 0), (0, 0, 4) and (4, 0, 2). The walker is halfway from S to E when the
// new chain arrives, and a chain that begins with either end of that segment must not send it
// there needlessly.
TEST_F(WaypointMovementTest, AChainBeginningOnThePresentSegmentSkipsItsFirstPointAndLeavesTheCallersList) {
    const std::vector<ResumeCase> cases = {
        {"on toward the segment's end", {"D", "E", "S"}, {"E", "D"}, true},
        // S is already the segment's start: reaching it again announces nothing.
        {"back toward the segment's start", {"D", "S", "E"}, {"D"}, false},
        {"the segment's start alone", {"E", "D", "S"}, {"D", "E"}, false},
    };
    for (const ResumeCase& c : cases) {
        Ends.clear();
        Starts.clear();
        std::map<std::string, MapWaypoint*> waypoints{
            {"S", &Waypoint("S", {0, 0, 0})}, {"E", &Waypoint("E", {0, 0, 4})}, {"D", &Waypoint("D", {4, 0, 2})}};
        WaypointMovement movement({0, 0, 0});
        movement.SetDefaultSpeed(Speed);
        // The path begins with S, where the walker stands, so that S to E becomes a segment
        // between two scene waypoints.
        movement.GoPath({waypoints["E"], waypoints["S"]}, Record("first"));
        UpdateTimes(movement, 2 + 4);  // leaves the start, passes S, 1 s toward E
        ASSERT_EQ(movement.CurrentPosition().Value(), (Vector3{0, 0, 2})) << c.Name;
        // Attached after S has become the start, so the first walk leaves no entry in Starts.
        TrackStarts(movement);

        std::vector<WaypointRef> path;
        for (const std::string& name : c.Path) {
            path.emplace_back(waypoints[name]);
        }
        movement.GoPath(path, Record("second"));
        // GoPath skips entries internally, so the list handed over is compared entry by entry to
        // show that it was left as it was.
        ASSERT_EQ(path.size(), c.Path.size()) << c.Name;
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(path[i].Map(), waypoints[c.Path[i]]) << c.Name << " entry " << i;
        }
        // Two updates are enough to move off z = 2, and the side the walker is on then tells which
        // way it went.
        UpdateTimes(movement, 2);
        const float z = movement.CurrentPosition().Value().z;
        EXPECT_EQ(z > 2, c.Onward) << c.Name << ": z " << z;
        EXPECT_GT(UpdatesUntilEnd(movement), 0) << c.Name;
        EXPECT_EQ(Starts, c.Starts) << c.Name;
        EXPECT_EQ(Ends, (std::vector<std::string>{"first:false", "second:true"})) << c.Name;
    }
}

// The position of a destroyed waypoint can no longer be read, so the walk has to go on with the
// last one known.
TEST_F(WaypointMovementTest, AWaypointDestroyedDuringTheWalkIsPassedWhereItWasLastSeen) {
    MapWaypoint& a = Waypoint("A", {0, 0, 2});
    MapWaypoint& b = Waypoint("B", {2, 0, 2});
    WaypointMovement movement({0, 0, 0});
    movement.SetDefaultSpeed(Speed);
    TrackStarts(movement);
    movement.GoPath({&b, &a}, Record("walk"));
    // One update leaves the start and two walk, so the walker is at z = 1 when A disappears.
    UpdateTimes(movement, 3);  // halfway to A
    engine::DestroyImmediate(&a.GetSceneObject());

    // 2 updates finish the way to A's old place, 1 arrives there, and B at 2 units takes 4 and its
    // arrival.
    EXPECT_EQ(UpdatesUntilEnd(movement), 2 + 1 + 5);
    EXPECT_EQ(Ends, std::vector<std::string>{"walk:true"});
    EXPECT_EQ(Starts, std::vector<std::string>{"B"}) << "a gone waypoint is announced as nothing";
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{2, 0, 2}));
}

TEST_F(WaypointMovementTest, EmptyEntriesOfAPathAreSkippedWithAWarning) {
    MapWaypoint& a = Waypoint("A", {0, 0, 1});
    // The reference is taken while the waypoint lives, so after the destruction it is a reference
    // to something gone and not one that was never set.
    engine::Ref<MapWaypoint> gone(&Waypoint("Gone", {9, 0, 9}));
    engine::DestroyImmediate(&gone->GetSceneObject());
    WaypointMovement movement({0, 0, 0});
    movement.SetDefaultSpeed(Speed);
    // Two kinds of empty entry sit between the real ones: one never set and one whose waypoint is
    // destroyed.
    movement.GoPath({WaypointRef::Virtual({1, 0, 1}), WaypointRef(), WaypointRef(gone), &a}, Record("walk"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "2 empty entries of a path of 4 are skipped"));
    // What remains is A and then (1, 0, 1), each 1 unit away, so the skipped entries cost no
    // updates.
    EXPECT_EQ(UpdatesUntilEnd(movement), 1 + 3 + 3);
    EXPECT_EQ(movement.CurrentPosition().Value(), (Vector3{1, 0, 1}));
}

}  // namespace
