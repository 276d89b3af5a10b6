/*
 * Builds small scenes of spheres and boxes and checks what ray casts and sphere overlaps report
 * about them, then how colliders load from templates and how layer names are looked up. The
 * fixture's helpers make an object with one collider and return a reference to that collider, so a
 * test can go on to turn its object or switch it off. Query results become lists of object names,
 * so one comparison covers both which objects were found and in what order. The shared forward ray
 * starts at z -10, so an expected distance is the z of the surface met plus 10.
 */
#include "Engine/Physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace engine {
namespace {

class PhysicsTest : public zktest::EngineTest {
protected:
    // The local Ref ends with the call while tests go on using the returned collider, so they rely
    // on the scene keeping the object alive.
    SphereCollider& Sphere(const std::string& name, Vector3 position, float radius = 0.5f) {
        Ref<SceneObject> o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        auto& c = o->AddComponent<SphereCollider>();
        c.Radius = radius;
        return c;
    }
    // Size holds full edge lengths, not half extents: the default box placed at z 8 has its front
    // at z 7.5.
    BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}) {
        Ref<SceneObject> o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        auto& c = o->AddComponent<BoxCollider>();
        c.Size = size;
        return c;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) {
            out.push_back(h.Collider->GetSceneObject().Name());
        }
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) {
            out.push_back(c->GetSceneObject().Name());
        }
        return out;
    }

    Ray _forward{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(PhysicsTest, RaycastAllReturnsEveryHitNearestFirst) {
    // Made out of distance order, the far one first, so a result in creation order would fail.
    Box("FarBox", {0, 0, 8});
    Sphere("Near", {0, 0, 0}, 1);
    // The box is 2 deep, so its front lies at z 3 and the ray meets it after 13. The ray passes
    // 0.2 beside its centre, inside the half width of 1, and the normal must still point straight
    // back.
    Box("Middle", {0.2f, 0, 4}, {2, 2, 2});
    Sphere("Aside", {5, 0, 2});

    auto hits = Physics::RaycastAll(_forward);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "FarBox"}));
    EXPECT_NEAR(hits[0].Distance, 9, 1e-4);
    EXPECT_TRUE(zktest::NearVector(hits[0].Point, {0, 0, -1}, 1e-4f));
    EXPECT_TRUE(zktest::NearVector(hits[0].Normal, Vector3::Back(), 1e-4f));
    EXPECT_NEAR(hits[1].Distance, 13, 1e-4);
    EXPECT_TRUE(zktest::NearVector(hits[1].Normal, Vector3::Back(), 1e-4f));
    EXPECT_NEAR(hits[2].Distance, 17.5, 1e-4);

    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast(_forward, nearest));
    EXPECT_EQ(nearest.Collider->GetSceneObject().Name(), "Near");
    // The distance limit is inclusive and cuts what lies beyond.
    EXPECT_EQ(Names(Physics::RaycastAll(_forward, 13)), (std::vector<std::string>{"Near", "Middle"}));
    // A negative limit yields an empty result rather than meaning "no limit"; Physics::Infinity
    // serves for that below.
    EXPECT_TRUE(Physics::RaycastAll(_forward, -1).empty());
}

TEST_F(PhysicsTest, HitsAtTheSameDistanceKeepSceneOrder) {
    Box("First", {0, 0, 0});
    Sphere("Second", {0, 0, 0.5f}, 1);  // front at z -0.5, as the box's
    Box("Third", {0, 0, 0});
    // The sphere was made between the two boxes, so a query that took all boxes before all spheres
    // would give First, Third, Second.
    auto hits = Physics::RaycastAll(_forward);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"First", "Second", "Third"}));
    for (const auto& h : hits) {
        EXPECT_NEAR(h.Distance, 9.5, 1e-4);
    }
}

TEST_F(PhysicsTest, QueriesSkipWhatTheyShouldNotSee) {
    // Made first but farthest away, so it must come last in each list that holds it.
    Sphere("Plain", {0, 0, 10});
    Sphere("Ignored", {0, 0, 0}).GetSceneObject().SetLayer(Layers::IgnoreRaycast);
    Sphere("Trigger", {0, 0, 2}).IsTrigger = true;
    Sphere("Disabled", {0, 0, 4}).SetEnabled(false);
    Sphere("Inactive", {0, 0, 6}).GetSceneObject().SetActive(false);
    Sphere("Layer5", {0, 0, 8}).GetSceneObject().SetLayer(5);

    EXPECT_EQ(Names(Physics::RaycastAll(_forward)), (std::vector<std::string>{"Trigger", "Layer5", "Plain"}));
    // Widening the mask to all layers brings back Ignored alone: a disabled collider and an
    // inactive object stay out whatever the mask.
    EXPECT_EQ(Names(Physics::RaycastAll(_forward, Physics::Infinity, Layers::AllLayers)),
              (std::vector<std::string>{"Ignored", "Trigger", "Layer5", "Plain"}));
    EXPECT_EQ(Names(Physics::RaycastAll(_forward, Physics::Infinity, Layers::MaskOf(5))),
              (std::vector<std::string>{"Layer5"}));
    EXPECT_EQ(Names(Physics::RaycastAll(_forward, Physics::Infinity, Layers::DefaultRaycastLayers,
                                        QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Layer5", "Plain"}));
    // The global switch decides for calls that name no trigger choice. An explicit Collide or
    // Ignore overrides it, so the last query still finds Trigger.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::RaycastAll(_forward)), (std::vector<std::string>{"Layer5", "Plain"}));
    EXPECT_EQ(Names(Physics::RaycastAll(_forward, Physics::Infinity, Layers::DefaultRaycastLayers,
                                        QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"Trigger", "Layer5", "Plain"}));
}

TEST_F(PhysicsTest, ARayThatStartsInsideAShapeDoesNotHitIt) {
    // The ray starts at the centre of both Ball and Crate. It leaves them at z -8 and z -8.5, and
    // those far surfaces must not be reported as hits.
    Sphere("Ball", {0, 0, -10}, 2);
    Box("Crate", {0, 0, -10}, {3, 3, 3});
    Box("Ahead", {0, 0, 0});
    EXPECT_EQ(Names(Physics::RaycastAll(_forward)), (std::vector<std::string>{"Ahead"}));
    // Behind the origin counts as nothing either.
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, 5}, {0, 0, 1})).empty());
}

TEST_F(PhysicsTest, BoxesFollowTheirObjectsRotationAndScale) {
    // A board ten long along its own x, turned a quarter about y, its centre moved along its own x.
    BoxCollider& board = Box("Board", {0, 0, 0});
    board.GetTransform().SetLocalScale({10, 1, 1});
    board.GetTransform().SetEulerAngles({0, 90, 0});
    // Center is in local units and is scaled with the object: 0.2 times the x scale of 10 puts the
    // centre 2 along the board.
    board.Center = {0.2f, 0, 0};
    // Probe points are built from the object's own axes, so they stay right whichever way a
    // positive turn about y goes.
    Vector3 along = board.GetTransform().Right();
    Vector3 across = board.GetTransform().Forward();
    EXPECT_NEAR(std::fabs(along.z), 1, 1e-4);  // the long side now lies along z
    Vector3 centre = board.WorldCenter();
    EXPECT_TRUE(zktest::NearVector(centre, along * 2, 1e-4f));

    // Starts 5 above the given point. The board's top is 0.5 above its centre, hence the distance
    // of 4.5. Half the length is 5 and half the width 0.5, so probes at 4.9 and 0.4 hit while 5.1
    // and 0.6 miss.
    auto down = [](Vector3 p) { return Ray(p + Vector3{0, 5, 0}, Vector3::Down()); };
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down(centre + along * 4.9f), hit));
    EXPECT_NEAR(hit.Distance, 4.5, 1e-4);
    EXPECT_TRUE(zktest::NearVector(hit.Normal, Vector3::Up(), 1e-4f));
    EXPECT_TRUE(Physics::Raycast(down(centre - along * 4.9f), hit));
    EXPECT_FALSE(Physics::Raycast(down(centre + along * 5.1f), hit));
    EXPECT_TRUE(Physics::Raycast(down(centre + across * 0.4f), hit));
    EXPECT_FALSE(Physics::Raycast(down(centre + across * 0.6f), hit));
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingAndCrossingShapes) {
    Box("Box", {0, 0, 0}, {2, 2, 2});
    Sphere("Ball", {10, 0, 0}, 1);
    Box("Turned", {20, 0, 0}, {2, 2, 2}).GetTransform().SetEulerAngles({0, 45, 0});
    struct Case {
        Vector3 Center;
        float Radius;
        std::vector<std::string> Expected;
    };
    // Touching counts as overlap: a centre at 2.5 with radius 1.5 just reaches the face at 1. For
    // the centre (2, 2, 0) the nearest box point is (1, 1, 0), so radius 1.3 misses although it
    // would reach the box on each axis taken alone. At 21.3 with radius 0.1 an unturned box,
    // ending at 21, would be missed.
    const std::vector<Case> cases{
        {{0, 0, 0}, 0.1f, {"Box"}},         // inside
        {{2.5f, 0, 0}, 1.5f, {"Box"}},      // touches the face
        {{2.5f, 0, 0}, 1.4f, {}},           // just short of it
        {{2, 2, 0}, 1.3f, {}},              // the edge is sqrt(2) away
        {{2, 2, 0}, 1.42f, {"Box"}},        //
        {{12.5f, 0, 0}, 1.5f, {"Ball"}},    // spheres touching
        {{12.5f, 0, 0}, 1.4f, {}},          //
        {{5, 0, 0}, 5, {"Box", "Ball"}},    // scene order
        {{21.3f, 0, 0}, 0.1f, {"Turned"}},  // the turned box's corner reaches 20 + 1.414
        {{21.5f, 0, 0}, 0.05f, {}},         //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Physics::OverlapSphere(c.Center, c.Radius)), c.Expected)
            << c.Center.x << ", " << c.Center.y << " r " << c.Radius;
    }
}

TEST_F(PhysicsTest, CollidersLoadFromTemplates) {
    Templates::Register("Prefabs/Crate", nlohmann::ordered_json::parse(R"({
        "name": "Crate", "layer": 3,
        "components": [
            {"type": "BoxCollider", "fields": {"IsTrigger": true, "Center": {"x": 0, "y": 1, "z": 0},
                                               "Size": {"x": 2, "y": 3, "z": 4}}},
            {"type": "SphereCollider", "enabled": false, "fields": {"Radius": 2.5}}
        ]
    })"));
    Ref<SceneObject> crate = Templates::Load("Prefabs/Crate");
    ASSERT_TRUE(crate);
    auto* box = crate->GetComponent<BoxCollider>();
    auto* ball = crate->GetComponent<SphereCollider>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(box->IsTrigger);
    EXPECT_EQ(box->Center, (Vector3{0, 1, 0}));
    EXPECT_EQ(box->Size, (Vector3{2, 3, 4}));
    EXPECT_FLOAT_EQ(ball->Radius, 2.5f);
    // GetComponent has returned the collider even though the template switches it off, so being
    // disabled does not hide a component from lookup.
    EXPECT_FALSE(ball->IsEnabled());
}

TEST_F(PhysicsTest, LayerNamesCanBeSetAndLookedUp) {
    EXPECT_EQ(Layers::NameToLayer("UI"), Layers::UI);
    // An unknown name gives -1, which no real layer index can equal.
    EXPECT_EQ(Layers::NameToLayer("Buildings"), -1);
    Layers::SetLayerName(8, "Buildings");
    EXPECT_EQ(Layers::NameToLayer("Buildings"), 8);
    EXPECT_EQ(Layers::LayerToName(8), "Buildings");
    // Index 40 is out of range: reading its name gives an empty string and its mask is 0, matching
    // no layer, whereas naming layer 32 throws.
    EXPECT_EQ(Layers::LayerToName(40), "");
    EXPECT_THROW(Layers::SetLayerName(32, "x"), std::out_of_range);
    EXPECT_EQ(Layers::MaskOf(40), 0u);
}

}  // namespace
}  // namespace engine
