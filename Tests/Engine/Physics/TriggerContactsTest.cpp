/*
 * Checks when overlapping 2D colliders are reported as trigger contacts, to whom and in what
 * order, and tests the shape overlap beneath it. Each test places objects that carry a recorder
 * and a collider, steps the engine, and compares the lines the recorders wrote to a shared log.
 * Contacts are worked out during a step, so a move, a switch or a new collider shows in the log
 * only after the next one. Colliders lie in the ground plane: the world's x and z become the
 * shape's x and y, and height plays no part. A randomised test compares the contacts found with a
 * plain check of all pairs.
 */
#include "Engine/Physics/TriggerContacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/ITriggerContactListener.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"

namespace engine {
namespace {

// Writes "<tag> enter <other>" and "<tag> exit <other>".
class ContactRecorder : public Component, public ITriggerContactListener {
public:
    // Not owned, and used without a null check, so it must be set before the first step that can
    // bring a contact and must outlive the recorder's hooks.
    zktest::EventLog* Log = nullptr;
    std::string Tag;
    bool DestroyOther = false;

    void OnTriggerContactEnter(const TriggerContact& contact) override {
        // The line is written before any destruction, while the other object's name can still be
        // read.
        Log->Add(Tag + " enter " + Name(contact.Other));
        if (DestroyOther && contact.Other) {
            Destroy(&contact.Other->GetSceneObject());
        }
    }
    void OnTriggerContactExit(const TriggerContact& contact) override {
        Log->Add(Tag + " exit " + Name(contact.Other));
    }

private:
    // Other is null in an exit whose partner has been destroyed; the log then shows "(gone)" in
    // place of a name.
    static std::string Name(Collider2D* c) { return c ? c->GetSceneObject().Name() : "(gone)"; }
};

class TriggerContactsTest : public zktest::EngineTest {
protected:
    // The recorder is added before the collider. Positions are given in world space, so the third
    // number, z, is the second axis of the collider's plane.
    Ref<SceneObject> Circle(const std::string& name, Vector3 at, float radius, bool trigger) {
        Ref<SceneObject> o = Listening(name, at);
        auto& c = o->AddComponent<CircleCollider2D>();
        c.Radius = radius;
        c.IsTrigger = trigger;
        return o;
    }
    Ref<SceneObject> Box(const std::string& name, Vector3 at, Vector2 size, bool trigger) {
        Ref<SceneObject> o = Listening(name, at);
        auto& c = o->AddComponent<BoxCollider2D>();
        c.Size = size;
        c.IsTrigger = trigger;
        return o;
    }
    // An object with a recorder tagged with its name.
    Ref<SceneObject> Listening(const std::string& name, Vector3 at) {
        Ref<SceneObject> o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        Listen(o, name);
        return o;
    }
    ContactRecorder& Listen(Ref<SceneObject>& o, const std::string& tag) {
        auto& r = o->AddComponent<ContactRecorder>();
        r.Log = &_log;
        r.Tag = tag;
        return r;
    }

    zktest::EventLog _log;
};

TEST_F(TriggerContactsTest, AContactIsReportedOnceToBothObjectsAndEndsOnce) {
    // Covers x from -2 to 2 and z from -1 to 1.
    Ref<SceneObject> zone = Box("Zone", {0, 0, 0}, {4, 2}, true);
    Ref<SceneObject> walker = Circle("Walker", {-5, 0, 0}, 0.5f, false);
    Step(2);
    EXPECT_TRUE(_log.Events.empty());
    // The walker's right edge is now at -2.4 + 0.5 = -1.9, just past the zone's side at -2. Three
    // steps follow but only one enter for each object may appear, since a lasting contact is not
    // repeated.
    walker->GetTransform().SetPosition({-2.4f, 0, 0});  // touching the zone's left side
    Step(3);
    EXPECT_EQ(_log.Events, (std::vector<std::string>{"Zone enter Walker", "Walker enter Zone"}));
    // The pair counts as one contact although two objects are told of it.
    EXPECT_EQ(TriggerContacts::ContactCount(), 1u);
    // The move is along z only: the walker's near edge at 2.5 is clear of the zone's side at 1,
    // which shows that z counts in the overlap.
    walker->GetTransform().SetPosition({0, 0, 3});
    Step(2);
    EXPECT_EQ(_log.Events, (std::vector<std::string>{"Zone enter Walker", "Walker enter Zone", "Zone exit Walker",
                                                      "Walker exit Zone"}));
    EXPECT_EQ(TriggerContacts::ContactCount(), 0u);
}

class DestroyInUpdate : public Component {
public:
    Ref<SceneObject> Victim;
    // Asks for the destruction during the frame's updates, after the overlap already exists but
    // before contacts are reported.
    void Update() override { Destroy(Victim); }
};

TEST_F(TriggerContactsTest, AnObjectDestroyedInTheSameFrameMakesNoContact) {
    Ref<SceneObject> zone = Circle("Zone", {0, 0, 0}, 1, true);
    // Overlaps the zone from the start: the centres are 0.5 apart and the radii add up to 1.5.
    // Only the destruction can keep the log empty.
    Ref<SceneObject> doomed = Circle("Doomed", {0.5f, 0, 0}, 0.5f, false);
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    Ref<SceneObject> child = Circle("Child", {-0.5f, 0, 0}, 0.5f, false);
    child->SetParent(parent.Get());
    // Both die in the frame that would have brought the contact: one directly, one with its parent.
    auto& killer = SceneObject::Create("Killer")->AddComponent<DestroyInUpdate>();
    killer.Victim = doomed;
    auto& parentKiller = SceneObject::Create("ParentKiller")->AddComponent<DestroyInUpdate>();
    parentKiller.Victim = parent;
    Step(2);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(child);
    EXPECT_TRUE(_log.Events.empty());
}

TEST_F(TriggerContactsTest, AColliderDestroyedByAnEarlierHookOfTheStepIsNotReported) {
    // The kill zone, made first, hears of the walker first and destroys it: the walker's contact with the
    // second zone, due in the same step, is not reported.
    Ref<SceneObject> kill = Circle("Kill", {0, 0, 0}, 1, true);
    kill->GetComponent<ContactRecorder>()->DestroyOther = true;
    Ref<SceneObject> walker = Circle("Walker", {5, 0, 0}, 0.5f, false);
    Ref<SceneObject> other = Circle("Other", {2.5f, 0, 0}, 1, true);
    Step();
    // The walker is now 1.25 from both zones, within the 1.5 that the radii add up to, so two
    // contacts fall due in one step. The zones themselves are 2.5 apart with radii adding up to 2,
    // so they never touch each other.
    walker->GetTransform().SetPosition({1.25f, 0, 0});
    Step();
    // The walker still gets its own enter after Kill's hook asked for its destruction: a contact
    // already being reported is told to both sides.
    EXPECT_EQ(_log.Events, (std::vector<std::string>{"Kill enter Walker", "Walker enter Kill"}));
    EXPECT_FALSE(walker);
    // The walker no longer exists, so the exit reaches Kill alone, with no collider to name.
    Step();
    EXPECT_EQ(_log.Events.size(), 3u);
    EXPECT_EQ(_log.Events.back(), "Kill exit (gone)");
}

TEST_F(TriggerContactsTest, OnlyPairsWithATriggerOnTwoObjectsMakeContacts) {
    Ref<SceneObject> a = Circle("A", {0, 0, 0}, 1, false);
    Ref<SceneObject> b = Circle("B", {0.5f, 0, 0}, 1, false);
    // Two plain colliders make no contact; a trigger added to A touches B but never A's own collider. B's
    // collider was made before it, so B hears first.
    Step();
    EXPECT_TRUE(_log.Events.empty());
    // A now has two overlapping colliders, one of them a trigger, yet no "A enter A" may appear.
    a->AddComponent<CircleCollider2D>().IsTrigger = true;
    Step(2);
    EXPECT_EQ(_log.Events, (std::vector<std::string>{"B enter A", "A enter B"}));
}

TEST_F(TriggerContactsTest, SwitchingAColliderOffEndsItsContacts) {
    Ref<SceneObject> zone = Circle("Zone", {0, 0, 0}, 1, true);
    Ref<SceneObject> walker = Circle("Walker", {0.5f, 0, 0}, 0.5f, false);
    Step();
    _log.Clear();
    walker->GetComponent<CircleCollider2D>()->SetEnabled(false);
    Step();
    // Both objects are still alive, so each exit names its partner, unlike an exit caused by
    // destruction.
    EXPECT_EQ(_log.Events, (std::vector<std::string>{"Zone exit Walker", "Walker exit Zone"}));
    walker->GetComponent<CircleCollider2D>()->SetEnabled(true);
    Step();
    // Switching the collider back on starts a new contact: two exits and two fresh enters since
    // the log was cleared.
    EXPECT_EQ(_log.Events.size(), 4u);
}

TEST_F(TriggerContactsTest, EveryOverlappingPairWithATriggerIsFoundWhereverTheCollidersLie) {
    // Against the plain all-pairs rule, on layouts that stress how colliders are grouped by place.
    struct Layout {
        const char* Name;
        int Count;
        float Spread;     // positions within +-Spread along x and z
        bool Huge;        // a trigger zone covering everything
        bool OnePoint;    // every collider on the same point
    };
    const Layout layouts[] = {
        {"scattered", 150, 20, false, false},
        {"crowded", 120, 3, false, false},
        {"with a huge zone", 100, 15, true, false},
        {"on one point", 40, 0, false, true},
    };
    for (const Layout& layout : layouts) {
        // Each layout has its own log, declared before the objects that write to it and still in
        // scope when they are destroyed at the end of the loop body.
        zktest::EventLog log;
        // A fixed seed gives the same layout on each run with the same standard library, so a
        // failure can be repeated.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(-layout.Spread, layout.Spread);
        std::uniform_real_distribution<float> size(0.1f, 2.5f);
        std::uniform_real_distribution<float> turn(0, 90);
        std::vector<Ref<SceneObject>> objects;
        for (int i = 0; i < layout.Count; ++i) {
            Ref<SceneObject> o = SceneObject::Create("C" + std::to_string(i));
            // With every collider on one point no position is drawn, so the zero spread is never
            // used. Otherwise x is drawn before z, as braced initialisers are evaluated left to
            // right.
            o->GetTransform().SetPosition(layout.OnePoint ? Vector3{1, 0, 1} : Vector3{place(random), 0, place(random)});
            o->GetTransform().SetEulerAngles({0, turn(random), 0});
            auto& recorder = o->AddComponent<ContactRecorder>();
            recorder.Log = &log;
            recorder.Tag = o->Name();
            // Steps of 4 and 3 mix the kinds independently: 0 is a trigger box, 4 a trigger
            // circle, 3 a plain box and 1 a plain circle.
            const bool trigger = i % 4 == 0;
            if (i % 3 == 0) {
                auto& box = o->AddComponent<BoxCollider2D>();
                // Boxes are at most 2.5 by 0.75. Being mostly long and thin, they make the random
                // turn matter to the result.
                box.Size = {size(random), size(random) * 0.3f};
                box.IsTrigger = trigger;
            } else {
                auto& circle = o->AddComponent<CircleCollider2D>();
                circle.Radius = size(random) / 2;
                circle.IsTrigger = trigger;
            }
            objects.push_back(o);
        }
        if (layout.Huge) {
            Ref<SceneObject> zone = SceneObject::Create("Zone");
            auto& recorder = zone->AddComponent<ContactRecorder>();
            recorder.Log = &log;
            recorder.Tag = "Zone";
            auto& box = zone->AddComponent<BoxCollider2D>();
            // Reaches 2 * Spread to each side, twice as far as any centre can lie, so it overlaps
            // every other collider: with 100 of them that alone is 200 enter lines.
            box.Size = {4 * layout.Spread, 4 * layout.Spread};
            box.IsTrigger = true;
            objects.push_back(zone);
        }
        Step();
        std::vector<std::string> expected;
        for (size_t a = 0; a < objects.size(); ++a) {
            for (size_t b = a + 1; b < objects.size(); ++b) {
                const Collider2D* ca = objects[a]->GetComponent<Collider2D>();
                const Collider2D* cb = objects[b]->GetComponent<Collider2D>();
                // Nothing moves after the step, so the shapes read here are those the step saw.
                // Each pair is visited once and adds two lines, one per listener, hence the
                // halving in the contact count below.
                if ((ca->IsTrigger || cb->IsTrigger) && ca->WorldShape().Overlaps(cb->WorldShape())) {
                    expected.push_back(objects[a]->Name() + " enter " + objects[b]->Name());
                    expected.push_back(objects[b]->Name() + " enter " + objects[a]->Name());
                }
            }
        }
        std::vector<std::string> found = log.Events;
        // Order is not under test here, so both lists are sorted. Duplicates stay, so a pair
        // reported twice would still fail.
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        // Guards against a layout so sparse that two nearly empty lists would agree.
        EXPECT_GT(expected.size(), 10u) << layout.Name;
        EXPECT_EQ(found, expected) << layout.Name;
        EXPECT_EQ(TriggerContacts::ContactCount(), expected.size() / 2) << layout.Name;
        for (Ref<SceneObject>& o : objects) {
            DestroyImmediate(o.Get());
        }
        Step();
    }
}

TEST_F(TriggerContactsTest, AColliderAtANonFinitePlaceTouchesNothingAndHidesNoOtherContact) {
    // Ordered comparisons with NaN are all false, so one such coordinate can upset a sort or a
    // range check and lose its neighbours. Zone and Walker, 1.5 apart with radii adding up to 2,
    // must still be found.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Made between the two that touch.
    Ref<SceneObject> zone = Circle("Zone", {0, 0, 0}, 1, true);
    Ref<SceneObject> lost = Circle("Lost", {nan, 0, 0}, 1, true);
    Ref<SceneObject> walker = Circle("Walker", {1.5f, 0, 0}, 1, false);
    Step();
    EXPECT_EQ(_log.Events, (std::vector<std::string>{"Zone enter Walker", "Walker enter Zone"}));
    EXPECT_EQ(TriggerContacts::ContactCount(), 1u);
}

TEST(Shape2DTest, OverlapsOfCirclesAndTurnedBoxes) {
    // Sets no Type, so it relies on a new Shape2D being a circle.
    auto circle = [](float x, float y, float r) {
        Shape2D s;
        s.Center = {x, y};
        s.Radius = r;
        return s;
    };
    // Takes half extents, not full sizes, and turns the angle into two perpendicular unit axes: at
    // 45 degrees AxisX is about (0.707, 0.707) and AxisY (-0.707, 0.707).
    auto box = [](float x, float y, float hx, float hy, float degrees) {
        Shape2D s;
        s.Type = Shape2D::Kind::Box;
        s.Center = {x, y};
        s.HalfExtents = {hx, hy};
        float a = degrees * Mathf::Deg2Rad;
        s.AxisX = {std::cos(a), std::sin(a)};
        s.AxisY = {-std::sin(a), std::cos(a)};
        return s;
    };
    struct Case {
        Shape2D A;
        Shape2D B;
        bool Overlap;
    };
    // In the corner case the circle reaches to 0.8 on each axis, so the bounds overlap, yet the
    // corner is about 1.13 away and the radius is 1. Against the box turned by 45 degrees, a side
    // at 2.3 - 1 = 1.3 is within the corner's 1.414 and one at 1.5 is not.
    const std::vector<Case> cases{
        {circle(0, 0, 1), circle(2, 0, 1), true},            // touching
        {circle(0, 0, 1), circle(2.01f, 0, 1), false},       //
        {box(0, 0, 1, 1, 0), circle(2, 0, 1), true},         // circle on the side
        {box(0, 0, 1, 1, 0), circle(1.8f, 1.8f, 1), false},  // the corner is sqrt(1.28) away
        {box(0, 0, 1, 1, 45), circle(1.8f, 0, 0.4f), true},  // the turned corner reaches 1.414
        {box(0, 0, 1, 1, 0), box(2, 0, 1, 1, 0), true},      // side to side
        {box(0, 0, 1, 1, 0), box(2.5f, 0, 1, 1, 0), false},  //
        {box(0, 0, 1, 1, 45), box(2.3f, 0, 1, 1, 0), true},  // corner into a side
        {box(0, 0, 1, 1, 45), box(2.5f, 0, 1, 1, 0), false}, //
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].A.Overlaps(cases[i].B), cases[i].Overlap) << "case " << i;
        // The mixed pairs take a circle and a box in either order, so the answer must not depend
        // on which shape is asked.
        EXPECT_EQ(cases[i].B.Overlaps(cases[i].A), cases[i].Overlap) << "case " << i << " swapped";
    }
}

TEST_F(TriggerContactsTest, CollidersFollowTheirObjectInThePlaneAndLoadFromTemplates) {
    Templates::Register("Prefabs/KillZone", nlohmann::ordered_json::parse(R"({
        "name": "KillZone",
        "components": [
            {"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Offset": {"x": 1, "y": 2},
                                                 "Size": {"x": 4, "y": 1}}},
            {"type": "CircleCollider2D", "fields": {"Radius": 0.75}}
        ]
    })"));
    Ref<SceneObject> zone = Templates::Load("Prefabs/KillZone");
    ASSERT_TRUE(zone);
    auto* box = zone->GetComponent<BoxCollider2D>();
    auto* circle = zone->GetComponent<CircleCollider2D>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(box->IsTrigger);
    EXPECT_FLOAT_EQ(circle->Radius, 0.75f);
    // A quarter turn about the vertical lays the box's length along z; the offset turns with it.
    zone->GetTransform().SetPosition({10, 3, 20});
    zone->GetTransform().SetEulerAngles({0, 90, 0});
    zone->GetTransform().SetLocalScale({2, 1, 1});
    // Scaling makes the offset (2, 2) and the size 8 by 1. The quarter turn sends local x to -z
    // and local z to +x, so the centre lands at x 10 + 2 and z 20 - 2, and the length of 8 lies
    // along z.
    Shape2D shape = box->WorldShape();
    EXPECT_NEAR(shape.Center.x, 10 + 2, 1e-4);
    EXPECT_NEAR(shape.Center.y, 20 - 2, 1e-4);
    Vector2 min;
    Vector2 max;
    shape.Bounds(min, max);
    EXPECT_NEAR(max.x - min.x, 1, 1e-4);
    EXPECT_NEAR(max.y - min.y, 8, 1e-4);
    // A circle stays a circle under uneven scale: with 2 along x and 1 along z the radius doubles.
    EXPECT_FLOAT_EQ(circle->WorldShape().Radius, 1.5f);
}

}  // namespace
}  // namespace engine
