/*
 * Checks that Instantiate makes a full, independent copy of an object tree. The test components
 * list their data in Fields, and registration gives the copy a way to create them by name.
 * References that point into the copied tree must lead to the matching parts of the copy, while
 * those that point outside keep their target. The tests then cover when the copy wakes, what stays
 * inactive or disabled, where the copy is placed and which scene it joins. Tests that use the
 * turret members call BuildTurret first.
 */
#include "Engine/Scene/Instantiate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace engine;

// The turret uses Firing, which is not the default Idle, so a mode that wasn't copied shows up.
enum class TestTurretMode { Idle = 0, Tracking = 1, Firing = 2 };

// A plain struct, not a component. It is copied through its own Fields, both as a single value and
// as an element of a vector, and holds a reference to test remapping at that depth.
struct TestTurretLevel {
    int Damage = 1;
    float Cooldown = 1;
    Ref<SceneObject> Effect;

    void Fields(FieldVisitor& v) {
        v.Field("Damage", Damage);
        v.Field("Cooldown", Cooldown);
        v.Field("Effect", Effect);
    }
};

class TestTurretBarrel : public Component {
public:
    float Length = 1;
    // Left out of Fields on purpose: a copy starts with an empty list and records only its own
    // hooks, not those of the original.
    std::vector<std::string> Calls;

    void Awake() override { Calls.push_back("Awake"); }
    void OnEnable() override { Calls.push_back("OnEnable"); }
    void Start() override { Calls.push_back("Start"); }
    void Fields(FieldVisitor& v) override { v.Field("Length", Length); }
};

class TestTurretView : public Component {
public:
    int Ammo = 0;
    float Range = 0;
    std::string Label;
    TestTurretMode Mode = TestTurretMode::Idle;
    Vector3 Muzzle;
    Color Tint;
    Ref<SceneObject> Head;
    // A reference to a component has to lead to the component on the copied child, not just to the
    // child object.
    Ref<TestTurretBarrel> Barrel;
    Ref<Transform> HeadTransform;
    Ref<SceneObject> Base;
    Ref<TestTurretBarrel> SpareBarrel;
    // Mixes targets inside and outside the tree with an empty entry, to show that each element is
    // handled by itself.
    std::vector<Ref<SceneObject>> Parts;
    TestTurretLevel Current;
    std::vector<TestTurretLevel> Levels;

    // Not in Fields, so in a copy it counts from 0.
    int AwakeCalls = 0;
    void Awake() override { ++AwakeCalls; }

    // Only what is listed here is carried over to a copy. A new member that should be copied needs
    // its own line with its own name.
    void Fields(FieldVisitor& v) override {
        v.Field("Ammo", Ammo);
        v.Field("Range", Range);
        v.Field("Label", Label);
        v.Field("Mode", Mode);
        v.Field("Muzzle", Muzzle);
        v.Field("Tint", Tint);
        v.Field("Head", Head);
        v.Field("Barrel", Barrel);
        v.Field("HeadTransform", HeadTransform);
        v.Field("Base", Base);
        v.Field("SpareBarrel", SpareBarrel);
        v.Field("Parts", Parts);
        v.Field("Current", Current);
        v.Field("Levels", Levels);
    }
};

// Reads its reference and its fields in Awake, to show they are in place by then.
class TestTurretAimer : public Component {
public:
    Ref<TestTurretBarrel> Barrel;
    int Sensitivity = 0;
    // Not listed in Fields, so a value found in a copy was written by the copy's own Awake.
    std::string SeenInAwake;

    void Awake() override {
        // Joins the barrel's object name, its length, the sensitivity and the number of children
        // of the aimer's parent. The parent is read only when Barrel is set, so an aimer that has
        // a barrel by then must sit under a parent.
        SeenInAwake = Barrel ? fmt::format("{}:{}:{}:{}", Barrel->GetSceneObject().Name(), Barrel->Length,
                                           Sensitivity, GetSceneObject().GetParent()->ChildCount())
                             : "none";
    }
    // Both entries are needed for the test of Awake: without them the copy would see "none".
    void Fields(FieldVisitor& v) override {
        v.Field("Barrel", Barrel);
        v.Field("Sensitivity", Sensitivity);
    }
};

// Has fields but no registered name: a copy can't make one.
class TestTurretUnregistered : public Component {};

// A copy creates components by registered name, so a new test component needs such a line as well,
// or it is left out of the copy with an error.
ZK_REGISTER_COMPONENT(TestTurretBarrel);
ZK_REGISTER_COMPONENT(TestTurretView);
ZK_REGISTER_COMPONENT(TestTurretAimer);

class InstantiateTest : public zktest::EngineTest {
protected:
    // Turret
    //   Head (TestTurretBarrel)
    //   Part, Part, Part   (same names on purpose)
    // and an object outside the tree, Base, with a spare barrel.
    void BuildTurret() {
        // Base is not a child of the turret, so references to it and to its barrel must survive
        // copying unchanged.
        base = SceneObject::Create("Base");
        spare = &base->AddComponent<TestTurretBarrel>();
        turret = SceneObject::Create("Turret");
        turret->SetLayer(3);
        view = &turret->AddComponent<TestTurretView>();
        // Head is created before the parts and so becomes child 0; the parts are children 1 to 3.
        // The index checks in the tests depend on this.
        head = SceneObject::Create("Head", turret.Get());
        head->GetTransform().SetLocalPosition({0, 1, 0});
        barrel = &head->AddComponent<TestTurretBarrel>();
        barrel->Length = 2.5f;
        // With three equal names, a copy that matched references by name or path would send them
        // all to the first part.
        for (int i = 0; i < 3; ++i) {
            parts.push_back(SceneObject::Create("Part", turret.Get()));
        }
        // The values differ from the defaults in the class, so a field that wasn't copied can't
        // pass by chance.
        view->Ammo = 12;
        view->Range = 7.5f;
        view->Label = "Cannon";
        view->Mode = TestTurretMode::Firing;
        view->Muzzle = {1, 2, 3};
        view->Tint = {0.25f, 0.5f, 0.75f, 1};
        view->Head = head;
        view->Barrel = barrel;
        view->HeadTransform = &head->GetTransform();
        view->Base = base;
        view->SpareBarrel = spare;
        // Out of order on purpose: the first entry is the last part, and the third entry is the
        // first part.
        view->Parts = {parts[2], base, parts[0], nullptr};
        view->Current = {5, 0.5f, parts[1]};
        view->Levels = {{1, 2, nullptr}, {3, 4, base}};
    }

    Ref<SceneObject> base;
    // The raw pointers here don't learn of a destroy; they are good only while their objects live.
    TestTurretBarrel* spare = nullptr;
    Ref<SceneObject> turret;
    TestTurretView* view = nullptr;
    Ref<SceneObject> head;
    TestTurretBarrel* barrel = nullptr;
    // BuildTurret appends to this list without clearing it, so it is meant to be called once per
    // test.
    std::vector<Ref<SceneObject>> parts;
};

TEST_F(InstantiateTest, CopiesFieldsAndPointsInnerReferencesIntoTheCopy) {
    BuildTurret();
    Ref<SceneObject> copy = Instantiate(*turret);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy.Get(), turret.Get());
    EXPECT_EQ(copy->Name(), "Turret");
    EXPECT_EQ(copy->GetLayer(), 3);
    // Head and three parts. The test stops here on a wrong count, because the lines below index
    // the children.
    ASSERT_EQ(copy->ChildCount(), 4u);
    EXPECT_EQ(copy->GetChild(0).GetTransform().LocalPosition(), (Vector3{0, 1, 0}));

    auto* v = copy->GetComponent<TestTurretView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Ammo, 12);
    EXPECT_FLOAT_EQ(v->Range, 7.5f);
    EXPECT_EQ(v->Label, "Cannon");
    EXPECT_EQ(v->Mode, TestTurretMode::Firing);
    EXPECT_EQ(v->Muzzle, (Vector3{1, 2, 3}));
    EXPECT_EQ(v->Tint, (Color{0.25f, 0.5f, 0.75f, 1}));

    SceneObject& copyHead = copy->GetChild(0);
    EXPECT_EQ(v->Head.Get(), &copyHead);
    // Compares addresses: an equal length alone would also be true of the original's barrel.
    EXPECT_EQ(v->Barrel.Get(), copyHead.GetComponent<TestTurretBarrel>());
    EXPECT_FLOAT_EQ(v->Barrel->Length, 2.5f);
    EXPECT_EQ(v->HeadTransform.Get(), &copyHead.GetTransform());
    // Siblings share a name; each reference still lands on its own copy.
    ASSERT_EQ(v->Parts.size(), 4u);
    // Entry 0 refers to parts[2], which is child 3 because Head takes index 0. In the same way
    // parts[0] is child 1 and parts[1], used by Current, is child 2.
    EXPECT_EQ(v->Parts[0].Get(), &copy->GetChild(3));
    EXPECT_EQ(v->Parts[2].Get(), &copy->GetChild(1));
    EXPECT_FALSE(v->Parts[3]);
    EXPECT_EQ(v->Current.Damage, 5);
    EXPECT_EQ(v->Current.Effect.Get(), &copy->GetChild(2));
    ASSERT_EQ(v->Levels.size(), 2u);
    EXPECT_EQ(v->Levels[1].Damage, 3);
    EXPECT_FLOAT_EQ(v->Levels[1].Cooldown, 4);

    // Outside the tree: the same targets.
    EXPECT_EQ(v->Base.Get(), base.Get());
    // A component outside the tree is shared with the original, not copied.
    EXPECT_EQ(v->SpareBarrel.Get(), spare);
    EXPECT_EQ(v->Parts[1].Get(), base.Get());
    EXPECT_EQ(v->Levels[1].Effect.Get(), base.Get());

    // The original is untouched.
    EXPECT_EQ(view->Head.Get(), head.Get());
    EXPECT_EQ(view->Parts[0].Get(), parts[2].Get());
    EXPECT_EQ(Logs().Count(LogLevel::Warning) + Logs().Count(LogLevel::Error), 0u);
}

TEST_F(InstantiateTest, TheCopyWakesInsideTheCallOnceItsReferencesAreSet) {
    Ref<SceneObject> root = SceneObject::Create("Rig");
    // Awake of this first aimer runs inside AddComponent, before Barrel is set, so the original
    // records "none". Any other text in the copy must come from the copy's own Awake.
    auto& aimer = SceneObject::Create("Aimer", root.Get())->AddComponent<TestTurretAimer>();
    // Created after the aimer, so in the copy it is a later sibling and the aimer refers forward
    // to it.
    Ref<SceneObject> later = SceneObject::Create("Barrel", root.Get());
    auto& target = later->AddComponent<TestTurretBarrel>();
    target.Length = 4;
    aimer.Barrel = &target;
    aimer.Sensitivity = 6;

    Ref<SceneObject> copy = Instantiate(*root);
    ASSERT_TRUE(copy);
    auto* copyAimer = copy->GetChild(0).GetComponent<TestTurretAimer>();
    auto* copyBarrel = copy->GetChild(1).GetComponent<TestTurretBarrel>();
    ASSERT_NE(copyAimer, nullptr);
    ASSERT_NE(copyBarrel, nullptr);
    // The aimer woke before its later sibling, yet saw it whole.
    EXPECT_EQ(copyAimer->Barrel.Get(), copyBarrel);
    // The parts are the name "Barrel", length 4, sensitivity 6 and 2 children under the copied
    // root. The last number shows that the whole tree existed before the first Awake ran.
    EXPECT_EQ(copyAimer->SeenInAwake, "Barrel:4:6:2");
    // Both hooks ran before Instantiate returned; Start waits for the next frame, as it does for
    // other components.
    EXPECT_EQ(copyBarrel->Calls, (std::vector<std::string>{"Awake", "OnEnable"}));
    Step();
    EXPECT_EQ(copyBarrel->Calls, (std::vector<std::string>{"Awake", "OnEnable", "Start"}));
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCopyThatWakesWhenActivated) {
    BuildTurret();
    // The components of the original are already awake by now, so the zero counts below also show
    // that this history isn't copied.
    turret->SetActive(false);
    Ref<SceneObject> copy = Instantiate(*turret);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    auto* v = copy->GetComponent<TestTurretView>();
    auto* b = copy->GetChild(0).GetComponent<TestTurretBarrel>();
    EXPECT_EQ(v->AwakeCalls, 0);
    EXPECT_TRUE(b->Calls.empty());
    Step();
    EXPECT_EQ(v->AwakeCalls, 0);

    // Activating the root wakes the whole copy, including the barrel on the child.
    copy->SetActive(true);
    EXPECT_EQ(v->AwakeCalls, 1);
    EXPECT_EQ(b->Calls, (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(InstantiateTest, InactiveChildrenAndDisabledComponentsStaySo) {
    BuildTurret();
    // Covers both kinds of "off": an inactive child object and a disabled component on an active
    // object.
    head->SetActive(false);
    view->SetEnabled(false);
    Ref<SceneObject> copy = Instantiate(*turret);
    ASSERT_TRUE(copy);
    auto* v = copy->GetComponent<TestTurretView>();
    EXPECT_FALSE(v->IsEnabled());
    // Awake runs for a disabled component on an active object.
    EXPECT_EQ(v->AwakeCalls, 1);
    EXPECT_FALSE(copy->GetChild(0).ActiveSelf());
    // The copied head is inactive, so its barrel has had neither Awake nor OnEnable.
    EXPECT_TRUE(copy->GetChild(0).GetComponent<TestTurretBarrel>()->Calls.empty());
    EXPECT_TRUE(copy->GetChild(1).ActiveInHierarchy());
}

TEST_F(InstantiateTest, TheComponentFormReturnsTheMatchingComponentOfTheCopy) {
    BuildTurret();
    // Head now has two barrels, so finding the right one in the copy takes more than its class.
    auto& second = head->AddComponent<TestTurretBarrel>();
    second.Length = 9;

    // Given a component, Instantiate copies the whole object it sits on and returns the
    // counterpart in the copy.
    Ref<TestTurretView> v = Instantiate(*view);
    ASSERT_TRUE(v);
    EXPECT_NE(v.Get(), view);
    EXPECT_EQ(v->GetSceneObject().Name(), "Turret");
    EXPECT_EQ(v->Ammo, 12);

    // A component on a child copies that child's tree only; the second of two of a class is matched.
    Ref<TestTurretBarrel> b = Instantiate(second);
    ASSERT_TRUE(b);
    EXPECT_NE(b.Get(), &second);
    EXPECT_FLOAT_EQ(b->Length, 9);
    EXPECT_EQ(b->GetSceneObject().Name(), "Head");
    // Head was a child of the turret, but its copy has no parent: nothing above the component's
    // object is copied.
    EXPECT_EQ(b->GetSceneObject().GetParent(), nullptr);
    // The second barrel must map to the second in the copy, at index 1; returning the first would
    // also fail the length check of 9.
    EXPECT_EQ(b->GetSceneObject().GetComponents<TestTurretBarrel>()[1], b.Get());
}

TEST_F(InstantiateTest, TheCopyLandsAtTheRootOfTheActiveSceneOrUnderTheParent) {
    Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->GetTransform().SetLocalPosition({10, 0, 0});
    Ref<SceneObject> original = SceneObject::Create("Crate");
    original->GetTransform().SetLocalPosition({1, 2, 3});

    Ref<SceneObject> atRoot = Instantiate(*original);
    ASSERT_TRUE(atRoot);
    EXPECT_EQ(atRoot->GetScene(), SceneManager::GetActiveScene());
    EXPECT_EQ(atRoot->GetParent(), nullptr);
    // Without a parent, local and world position are the same, so the copy appears at (1, 2, 3).
    EXPECT_EQ(atRoot->GetTransform().Position(), (Vector3{1, 2, 3}));

    struct Case {
        bool WorldPositionStays;
        Vector3 Local;
    };
    // The holder stands at x = 10. With false the local position is kept, so the child ends up at
    // x = 11 in the world. With true the world position stays (1, 2, 3), so the local x becomes 1
    // - 10 = -9.
    for (const Case& c : {Case{false, {1, 2, 3}}, Case{true, {-9, 2, 3}}}) {
        SCOPED_TRACE(c.WorldPositionStays);
        Ref<SceneObject> child = Instantiate(*original, holder.Get(), c.WorldPositionStays);
        ASSERT_TRUE(child);
        EXPECT_EQ(child->GetParent(), holder.Get());
        EXPECT_TRUE(child->ActiveInHierarchy());
        EXPECT_EQ(child->GetTransform().LocalPosition(), c.Local);
    }

    // A child original copied to the root appears where the original is.
    Ref<SceneObject> nested = SceneObject::Create("Nested", holder.Get());
    nested->GetTransform().SetLocalPosition({0, 5, 0});
    Ref<SceneObject> lifted = Instantiate(*nested);
    ASSERT_TRUE(lifted);
    EXPECT_EQ(lifted->GetParent(), nullptr);
    // The holder's (10, 0, 0) plus the local (0, 5, 0). Keeping the local position instead would
    // have put the copy at (0, 5, 0).
    EXPECT_EQ(lifted->GetTransform().Position(), (Vector3{10, 5, 0}));
}

TEST_F(InstantiateTest, RectObjectsAreCopiedWithTheirRectPlacement) {
    Ref<SceneObject> panel = SceneObject::CreateWithRect("Panel");
    // The cast relies on CreateWithRect giving the object a RectTransform in place of a plain
    // Transform.
    auto& rect = static_cast<RectTransform&>(panel->GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({-20, -40});
    rect.SetAnchoredPosition({5, 6});

    Ref<SceneObject> copy = Instantiate(*panel);
    ASSERT_TRUE(copy);
    // Checked at run time, since a copy made with a plain Transform would have nowhere to keep
    // anchors and size.
    auto* copied = dynamic_cast<RectTransform*>(&copy->GetTransform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(copied->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(copied->SizeDelta(), (Vector2{-20, -40}));
    EXPECT_EQ(copied->AnchoredPosition(), (Vector2{5, 6}));
}

TEST_F(InstantiateTest, AReferenceToADestroyedOutsideObjectIsNoneInTheCopy) {
    BuildTurret();
    // Destroys Base and its spare barrel together, so an object reference and a component
    // reference both lose their target. The fixture's spare pointer must not be used after this.
    DestroyImmediate(base);
    Ref<SceneObject> copy = Instantiate(*turret);
    ASSERT_TRUE(copy);
    auto* v = copy->GetComponent<TestTurretView>();
    EXPECT_FALSE(v->Base);
    EXPECT_FALSE(v->SpareBarrel);
    // The lost targets must not disturb the references that point inside the tree.
    EXPECT_EQ(v->Head.Get(), &copy->GetChild(0));
}

TEST_F(InstantiateTest, AnUnregisteredComponentIsLeftOutWithAnError) {
    BuildTurret();
    head->AddComponent<TestTurretUnregistered>();
    Ref<SceneObject> copy = Instantiate(*turret);
    ASSERT_TRUE(copy);
    // The message names the root that was copied, although the component in question sits on its
    // child Head.
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Instantiate of 'Turret'"));
    EXPECT_EQ(copy->GetChild(0).GetComponent<TestTurretUnregistered>(), nullptr);
    EXPECT_NE(copy->GetChild(0).GetComponent<TestTurretBarrel>(), nullptr);
    // Leaving one component out must not shift the match between the others: the view still finds
    // the barrel next to the missing one.
    EXPECT_EQ(copy->GetComponent<TestTurretView>()->Barrel.Get(),
              copy->GetChild(0).GetComponent<TestTurretBarrel>());
}

TEST_F(InstantiateTest, ACopyOfACopyIsIndependentOfBoth) {
    BuildTurret();
    Ref<SceneObject> first = Instantiate(*turret);
    ASSERT_TRUE(first);
    Ref<SceneObject> second = Instantiate(*first);
    ASSERT_TRUE(second);
    auto* v = second->GetComponent<TestTurretView>();
    // The references in the first copy point at its own children, so they have to be remapped once
    // more. If they still led to the first copy, they would go dead when it is destroyed below.
    EXPECT_EQ(v->Head.Get(), &second->GetChild(0));
    EXPECT_EQ(v->Base.Get(), base.Get());

    // The destroy is deferred, so the step is what removes the first copy.
    Destroy(first);
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(v->Head);
    EXPECT_EQ(v->Parts[0].Get(), &second->GetChild(3));
}

}  // namespace

namespace {

class InstantiateSceneTest : public zktest::EngineTest {};

TEST_F(InstantiateSceneTest, ACopyMadeWhileASceneIsBuiltJoinsThatScene) {
    Ref<SceneObject> original = SceneObject::Create("Crate");
    Ref<SceneObject> copy;
    // Captures local variables by reference, so the scene has to be built while this test is still
    // running.
    engine::SceneManager::Register("Extra", [&](engine::Scene&) { copy = engine::Instantiate(*original); });
    // Additive, so that the scene holding the original stays loaded and its name can be checked at
    // the end.
    engine::SceneManager::LoadScene("Extra", engine::LoadSceneMode::Additive);
    // Already set without a step, which shows that the build function ran inside LoadScene.
    ASSERT_TRUE(copy);
    // A copy joins the scene under construction, not the one its original belongs to.
    EXPECT_EQ(copy->GetScene()->GetName(), "Extra");
    EXPECT_EQ(original->GetScene()->GetName(), "Untitled");
}

}  // namespace
