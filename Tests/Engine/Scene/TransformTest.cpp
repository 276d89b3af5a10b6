/*
 * Checks how local and world placement follow from each other through a chain of parents. Tests
 * build small trees of scene objects, set local values, and compare world positions, turns, scales
 * and axes with results worked out by hand, or go to world space and back and expect the start.
 * Several trees combine a turned child with a parent stretched along one axis, because there the
 * scales can't simply be multiplied axis by axis. Reparenting and whole world placements are
 * checked by where probe points land as well as by the values read back.
 */
#include "Engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace engine {
namespace {

// World values pass through several float multiplications, so exact equality would fail on
// rounding. Checks on far points or long chains pass a looser 1e-3.
constexpr float kTol = 1e-4f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tol = kTol) {
    return zktest::NearVector(actual, expected, tol);
}

// The three references stay empty until BuildChain is called, so a test that uses them must call
// it first. The other tests create their own objects.
class TransformTest : public zktest::EngineTest {
protected:
    // Root at (10, 0, 0) turned +90 about y with scale 2; its child one unit ahead, turned +30 about y and
    // stretched along y; a grandchild one unit to the child's right.
    void BuildChain() {
        // Each parent must exist before its child, whose creation takes the parent's pointer. The
        // values set afterwards are all local, so their order has no effect on the result.
        _root = SceneObject::Create("Root");
        _child = SceneObject::Create("Child", _root.Get());
        _grandchild = SceneObject::Create("Grandchild", _child.Get());
        Transform& root = _root->GetTransform();
        root.SetLocalPosition({10, 0, 0});
        root.SetLocalEulerAngles({0, 90, 0});
        root.SetLocalScale({2, 2, 2});
        Transform& child = _child->GetTransform();
        child.SetLocalPosition({0, 0, 1});
        child.SetLocalEulerAngles({0, 30, 0});
        child.SetLocalScale({1, 3, 1});
        _grandchild->GetTransform().SetLocalPosition({1, 0, 0});
    }

    Ref<SceneObject> _root;
    Ref<SceneObject> _child;
    Ref<SceneObject> _grandchild;
};

TEST_F(TransformTest, WorldPlacementThroughRotatedScaledParentChain) {
    BuildChain();
    Transform& child = _child->GetTransform();
    Transform& grandchild = _grandchild->GetTransform();

    // One unit ahead of the root, doubled and turned to face +x.
    EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.EulerAngles(), {0, 120, 0}));
    // The root turns nothing but y and scales evenly, so the parts combine directly: yaw 90 + 30 =
    // 120, and scale 2 times {1, 3, 1}.
    EXPECT_TRUE(Near(child.LossyScale(), {2, 6, 2}));
    // The child's right at 120 degrees of yaw is (-0.5, 0, -0.866), doubled by the root's scale.
    EXPECT_TRUE(Near(grandchild.Position(), {11, 0, -1.7320508f}));
    // The grandchild has no turn of its own and reports the child's 120 degrees.
    EXPECT_TRUE(Near(grandchild.EulerAngles(), {0, 120, 0}));

    // Setting world values writes the local ones the chain needs.
    grandchild.SetPosition({0, 5, 0});
    EXPECT_TRUE(Near(grandchild.Position(), {0, 5, 0}));
    // Reads the stored local position back through the child, which shows that the local value
    // itself was rewritten and not just a world value remembered.
    EXPECT_TRUE(Near(child.TransformPoint(grandchild.LocalPosition()), {0, 5, 0}));
    grandchild.SetEulerAngles({0, 45, 0});
    // The child stands at 120 degrees, so the local yaw must be 45 - 120 = -75, which is reported
    // as 285.
    EXPECT_TRUE(Near(grandchild.LocalEulerAngles(), {0, 285, 0}));
    EXPECT_TRUE(Near(grandchild.EulerAngles(), {0, 45, 0}));
    grandchild.SetRotation(Quaternion::Euler(20, 0, 10));
    EXPECT_EQ(grandchild.Rotation(), Quaternion::Euler(20, 0, 10));
    // The parent's rotation stands on the left. Quaternion products depend on order, and the
    // swapped product would give another turn.
    EXPECT_EQ(child.Rotation() * grandchild.LocalRotation(), Quaternion::Euler(20, 0, 10));
}

TEST_F(TransformTest, TransformPointRoundTrip) {
    BuildChain();
    Transform& grandchild = _grandchild->GetTransform();
    grandchild.SetLocalEulerAngles({35, 10, 70});
    // An uneven scale with a negative z, under a parent stretched along y, also skews and mirrors
    // the space. The inverse has to undo the steps of the chain in reverse order. A single
    // combined scale wouldn't bring the points back.
    grandchild.SetLocalScale({0.5f, 4, -1});
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-3, 7.5f, 2}, {100, -40, 0.25f}};
    for (Vector3 p : points) {
        Vector3 world = grandchild.TransformPoint(p);
        // The tolerance is wider because the points reach 100 units out and the scales enlarge
        // them further, and float error grows with size.
        EXPECT_TRUE(Near(grandchild.InverseTransformPoint(world), p, 1e-3f))
            << p.x << ", " << p.y << ", " << p.z;
        // Runs the pair the other way round, starting from a world point, so that neither function
        // is checked just as the first half of the trip.
        EXPECT_TRUE(Near(grandchild.TransformPoint(grandchild.InverseTransformPoint(p)), p, 1e-3f));
        EXPECT_TRUE(Near(grandchild.InverseTransformVector(grandchild.TransformVector(p)), p, 1e-3f));
        EXPECT_TRUE(Near(grandchild.InverseTransformDirection(grandchild.TransformDirection(p)), p, 1e-3f));
    }
    // The local origin is the world position; directions ignore scale, vectors do not.
    EXPECT_TRUE(Near(grandchild.TransformPoint({0, 0, 0}), grandchild.Position()));
    // The object's y scale is 4 and further scales lie above it, yet the length stays 3.
    EXPECT_NEAR(grandchild.TransformDirection({0, 3, 0}).Magnitude(), 3, kTol);
    // A vector leaves out the translation, so adding the world position must give the same result
    // as transforming the point.
    EXPECT_TRUE(Near(grandchild.TransformVector({1, 0, 0}) + grandchild.Position(),
                     grandchild.TransformPoint({1, 0, 0})));
}

TEST_F(TransformTest, AxesOfARotatedObject) {
    struct Case {
        Vector3 parentEuler;
        Vector3 euler;
        Vector3 forward, right, up;
    };
    // The rows fix the sign of each turn: +90 of yaw takes forward from +z to +x, +90 of pitch
    // points it down, and +90 of roll takes right to +y. In the last row the child's pitch sends
    // forward to -y, which the parent's yaw leaves alone, while up goes from +z to +x.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, {0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 0, 0}, {0, -90, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 0, 0}, {90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 0}, {0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
        // The parent's turn adds to the child's.
        {{0, 90, 0}, {0, 90, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {90, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},
    };
    auto parent = SceneObject::Create("Parent");
    auto object = SceneObject::Create("Object", parent.Get());
    // A scaled parent must not bend the axes.
    parent->GetTransform().SetLocalScale({3, 0.5f, 2});
    // The same two objects serve every row, so a world rotation kept from an earlier row would
    // show up as a wrong axis.
    for (const Case& c : cases) {
        parent->GetTransform().SetLocalEulerAngles(c.parentEuler);
        Transform& t = object->GetTransform();
        t.SetLocalEulerAngles(c.euler);
        EXPECT_TRUE(Near(t.Forward(), c.forward)) << "euler " << c.euler.y << " parent " << c.parentEuler.y;
        EXPECT_TRUE(Near(t.Right(), c.right)) << "euler " << c.euler.y << " parent " << c.parentEuler.y;
        EXPECT_TRUE(Near(t.Up(), c.up)) << "euler " << c.euler.y << " parent " << c.parentEuler.y;
    }
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    auto object = SceneObject::Create("Object");
    Transform& t = object->GetTransform();
    t.SetPosition({1, 2, 3});
    t.LookAt({11, 2, 3});
    // The target lies 10 units along +x from the object, so forward becomes exactly that axis.
    EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.Up(), {0, 1, 0}));
    // Looking at its own position leaves it as it was.
    t.LookAt({1, 2, 3});
    // The offset to the target is zero and names no direction, so the result of the first call
    // must still stand.
    EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
}

TEST_F(TransformTest, LossyScaleOfAChildTurnedUnderAStretchedParent) {
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child", parent.Get());
    parent->GetTransform().SetLocalScale({2, 1, 1});
    // This turn moves the axes in the world without changing lengths, so the expected scale
    // doesn't depend on the 40 degrees.
    parent->GetTransform().SetLocalEulerAngles({0, 40, 0});
    // Turned a quarter about z, the child's own x runs along the parent's y and so is not stretched.
    child->GetTransform().SetLocalEulerAngles({0, 0, 90});
    child->GetTransform().SetLocalScale({1, 1, 3});
    // The child's y runs along the parent's stretched x, which gives 1 * 2 = 2, and z keeps its
    // own 3. Multiplying the scales axis by axis without regard to the turn would give {2, 1, 3}.
    EXPECT_TRUE(Near(child->GetTransform().LossyScale(), {1, 2, 3}));
    // The world lengths of the child's unit axes agree.
    Transform& t = child->GetTransform();
    EXPECT_NEAR(t.TransformVector({1, 0, 0}).Magnitude(), 1, kTol);
    EXPECT_NEAR(t.TransformVector({0, 1, 0}).Magnitude(), 2, kTol);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    for (bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays ? "world stays" : "local stays");
        auto oldParent = SceneObject::Create("Old");
        auto newParent = SceneObject::Create("New");
        auto object = SceneObject::Create("Object", oldParent.Get());
        oldParent->GetTransform().SetLocalPosition({-4, 1, 0});
        oldParent->GetTransform().SetLocalScale({2, 2, 2});
        newParent->GetTransform().SetLocalPosition({5, 0, 3});
        newParent->GetTransform().SetLocalEulerAngles({0, 90, 0});
        newParent->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        Transform& t = object->GetTransform();
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalEulerAngles({0, 0, 90});
        t.SetLocalScale({1, 3, 1});
        // The probe lies off the origin on all three axes, so a wrong turn or scale moves it even
        // when the position is right.
        const Vector3 probe{1, 1, 1};
        // The world values must be taken before SetParent, as they are what the first mode is
        // compared with.
        Vector3 worldProbe = t.TransformPoint(probe);
        Vector3 position = t.Position();
        Quaternion rotation = t.Rotation();
        Vector3 scale = t.LossyScale();

        t.SetParent(&newParent->GetTransform(), worldPositionStays);
        EXPECT_EQ(t.GetParent(), &newParent->GetTransform());
        EXPECT_EQ(newParent->ChildCount(), 1u);
        EXPECT_EQ(oldParent->ChildCount(), 0u);
        if (worldPositionStays) {
            // The local values have to change for this. The world scale is {2, 6, 2}, for example,
            // and under a parent scaled by 0.5 the local one becomes {4, 12, 4}.
            EXPECT_TRUE(Near(t.Position(), position));
            EXPECT_EQ(t.Rotation(), rotation);
            EXPECT_TRUE(Near(t.LossyScale(), scale));
            EXPECT_TRUE(Near(t.TransformPoint(probe), worldProbe, 1e-3f));
        } else {
            EXPECT_TRUE(Near(t.LocalPosition(), {1, 2, 3}));
            EXPECT_TRUE(Near(t.LocalEulerAngles(), {0, 0, 90}));
            EXPECT_TRUE(Near(t.LocalScale(), {1, 3, 1}));
            // With local values kept, the object moves in the world: {1, 2, 3} halves to {0.5, 1,
            // 1.5}, turns to {1.5, 1, -0.5} and lands at {6.5, 1, 2.5}.
            EXPECT_TRUE(Near(t.Position(), newParent->GetTransform().TransformPoint({1, 2, 3})));
        }
        // Back to the root with the world kept: local becomes world.
        t.SetParent(nullptr);
        EXPECT_EQ(t.GetParent(), nullptr);
        EXPECT_TRUE(Near(t.LocalPosition(), t.Position()));
    }
}

TEST_F(TransformTest, SetParentKeepsTheShapeOfATurnedChildUnderAStretchedParent) {
    auto parent = SceneObject::Create("Parent");
    auto object = SceneObject::Create("Object", parent.Get());
    parent->GetTransform().SetLocalScale({2, 1, 1});
    Transform& t = object->GetTransform();
    t.SetLocalEulerAngles({0, 0, 90});
    // The first three probes test one axis each, and the last mixes them.
    const Vector3 probes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3}};
    Vector3 before[4];
    for (int i = 0; i < 4; ++i) {
        before[i] = t.TransformPoint(probes[i]);
    }
    // The child's y lies along the parent's stretched x, so {0, 1, 0} sits at {-2, 0, 0}. To stay
    // there without a parent, the local scale must become {1, 2, 1}. Keeping the local scale, or
    // copying the parent's axis by axis, would move the probes.
    t.SetParent(nullptr, true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(t.TransformPoint(probes[i]), before[i])) << "probe " << i;
    }
}

TEST_F(TransformTest, WorldPlacementRoundTrip) {
    BuildChain();
    Transform& grandchild = _grandchild->GetTransform();
    Placement target{{3, -2, 8}, Quaternion::Euler(0, 0, 90), {5, 7, 1}};
    // The child above doubles x and z and stretches y sixfold. The target turns the object's x
    // onto world y, so the local scale needed is {5/6, 3.5, 0.5}.
    grandchild.SetWorldPlacement(target);
    Placement got = grandchild.GetWorldPlacement();
    EXPECT_TRUE(Near(got.Position, target.Position));
    EXPECT_EQ(got.Rotation, target.Rotation);
    EXPECT_TRUE(Near(got.Scale, target.Scale));
    // The object really has that shape: each unit axis reaches its scale along its world direction, even
    // though the chain above is stretched along y and the target turns the object's x onto it.
    for (int i = 0; i < 3; ++i) {
        Vector3 axis;
        axis[i] = 1;
        // For x the target's rotation gives {0, 1, 0}, times 5 makes {0, 5, 0}. For y it gives
        // {-1, 0, 0}, times 7.
        EXPECT_TRUE(Near(grandchild.TransformVector(axis), target.Rotation * axis * target.Scale[i], 1e-3f))
            << i;
    }
}

}  // namespace
}  // namespace engine
