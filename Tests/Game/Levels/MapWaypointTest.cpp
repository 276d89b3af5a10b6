/*
 * Checks how waypoints keep their links and parameters in order. Validating one waypoint tidies
 * its neighbour list and writes the missing return links into the neighbours, and resetting a
 * parameter enters it on the waypoint of its own object. Lookup by class then walks that parameter
 * list in order and passes over destroyed entries.
 */
#include "Source/Game/Levels/Waypoints/MapWaypoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Levels/Waypoints/MapWaypointParam.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::MapWaypoint;
using game::MapWaypointParam;

// Two empty classes, so that a lookup can tell parameters apart by type alone.
class QueueSlot : public MapWaypointParam {};
class PickupSpot : public MapWaypointParam {};

class MapWaypointTest : public zktest::EngineTest {
protected:
    static MapWaypoint& Waypoint(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<MapWaypoint>();
    }
    // Counts the entries instead of just finding one, so a doubled link shows up as 2.
    static size_t Lists(const MapWaypoint& of, const MapWaypoint& waypoint) {
        return static_cast<size_t>(std::count(of.Neighbors.begin(), of.Neighbors.end(), &waypoint));
    }
};

TEST_F(MapWaypointTest, ValidationDropsRepeatedAndMissingNeighboursAndMakesEveryLinkTwoWay) {
    MapWaypoint& a = Waypoint("A");
    MapWaypoint& b = Waypoint("B");
    MapWaypoint& c = Waypoint("C");
    MapWaypoint& d = Waypoint("D");
    MapWaypoint& gone = Waypoint("Gone");
    // This link already exists in one direction, which tests that validation does not add it
    // again.
    d.Neighbors = {&a};
    a.Neighbors = {&b, &gone, &b, &d, &c};
    // Destroyed after being listed, so a holds a dead entry when it is validated.
    engine::DestroyImmediate(&gone.GetSceneObject());

    a.OnValidate();
    // Five entries shrink to three: the second B and the dead one go, and the rest keep their
    // order.
    ASSERT_EQ(a.Neighbors.size(), 3u);
    EXPECT_EQ(a.Neighbors[0], &b);
    EXPECT_EQ(a.Neighbors[1], &d);
    EXPECT_EQ(a.Neighbors[2], &c);
    EXPECT_EQ(Lists(b, a), 1u);
    EXPECT_EQ(Lists(c, a), 1u);
    EXPECT_EQ(Lists(d, a), 1u) << "a link already two-way is not doubled";
    EXPECT_EQ(a.Transform.Get(), &a.GetTransform());
    EXPECT_EQ(b.Transform.Get(), nullptr) << "only the validated waypoint stores its node";
}

TEST_F(MapWaypointTest, APositionIsItsNodesAndAParamIsTheFirstLiveOneOfItsClass) {
    MapWaypoint& waypoint = Waypoint("Spot");
    waypoint.GetTransform().SetPosition({1, 0, 2});
    EXPECT_EQ(waypoint.Position(), (engine::Vector3{1, 0, 2}));

    EXPECT_EQ(waypoint.GetParam<QueueSlot>(), nullptr);
    auto& first = waypoint.GetSceneObject().AddComponent<QueueSlot>();
    auto& second = waypoint.GetSceneObject().AddComponent<QueueSlot>();
    auto& pickup = waypoint.GetSceneObject().AddComponent<PickupSpot>();
    // Filled by hand to fix the order, since the lookup returns the first match in this list.
    waypoint.Params = {&pickup, &first, &second};
    EXPECT_EQ(waypoint.GetParam<QueueSlot>(), &first);
    EXPECT_EQ(waypoint.GetParam<PickupSpot>(), &pickup);
    // Asking for the base class matches any parameter, so the first entry wins.
    EXPECT_EQ(waypoint.GetParam<MapWaypointParam>(), &pickup);
    engine::DestroyImmediate(&first);
    EXPECT_EQ(waypoint.GetParam<QueueSlot>(), &second);
}

TEST_F(MapWaypointTest, AParamsResetListsItOnceOnItsWaypointAddingTheWaypointWhenMissing) {
    auto object = engine::SceneObject::Create("Spot");
    auto& slot = object->AddComponent<QueueSlot>();
    slot.Reset();
    MapWaypoint* waypoint = object->GetComponent<MapWaypoint>();
    ASSERT_NE(waypoint, nullptr);
    // The second reset finds both the waypoint and its entry in place and must add neither again.
    slot.Reset();
    ASSERT_EQ(waypoint->Params.size(), 1u);
    EXPECT_EQ(waypoint->Params[0], &slot);
    EXPECT_EQ(object->GetComponents<MapWaypoint>().size(), 1u);
}

}  // namespace
