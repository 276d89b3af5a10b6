/*
 * Checks the object tree: parenting, sibling order, lookup by path, component searches and active
 * state. Most tests run a table of cases over a small tree and turn the result into ids or names,
 * so that order is compared along with content. In the sibling and active-state tables each row
 * starts from the state the row before it left, so rows can't be reordered or removed alone. Tests
 * that use the member references must call BuildMarkerTree first.
 */
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

class Marker : public Component {
public:
    // AddComponent passes its arguments on to this constructor, as in AddComponent<Marker>(1).
    explicit Marker(int id = 0) : Id(id) {}
    // Tells markers apart in the results. The tree uses ids from 1 up, because the parent search
    // test writes 0 for "none found".
    int Id;
};

// Not added to any object here, so that a search for it must come back empty.
class Other : public Component {};

// Keeps the order of the search result, which is part of what the tests compare. The pointers must
// not be null.
std::vector<int> Ids(const std::vector<Marker*>& markers) {
    std::vector<int> ids;
    for (Marker* m : markers) {
        ids.push_back(m->Id);
    }
    return ids;
}

// Lists direct children only, in sibling order.
std::vector<std::string> ChildNames(const SceneObject& parent) {
    std::vector<std::string> names;
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        names.push_back(parent.GetChild(i).Name());
    }
    return names;
}

class HierarchyTest : public zktest::EngineTest {
protected:
    // Root(1) -> A(2, inactive) -> A1(3); Root -> B(4, then a second marker 5) -> B1 (none).
    void BuildMarkerTree() {
        // Creation order matters: a new child goes last, so A comes before B, and the expected id
        // lists rely on that.
        _root = SceneObject::Create("Root");
        _a = SceneObject::Create("A", _root.Get());
        _a1 = SceneObject::Create("A1", _a.Get());
        _b = SceneObject::Create("B", _root.Get());
        _b1 = SceneObject::Create("B1", _b.Get());
        _root->AddComponent<Marker>(1);
        _a->AddComponent<Marker>(2);
        _a1->AddComponent<Marker>(3);
        _b->AddComponent<Marker>(4);
        // A second marker on the same object shows whether a search returns the first one or all
        // of them.
        _b->AddComponent<Marker>(5);
        // Changes only A's own flag; A1 becomes inactive through its parent while its own flag
        // stays on.
        _a->SetActive(false);
    }

    // Empty until BuildMarkerTree has run.
    Ref<SceneObject> _root, _a, _a1, _b, _b1;
};

TEST_F(HierarchyTest, RefusesToParentUnderItselfOrItsDescendant) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B", a.Get());
    auto c = SceneObject::Create("C", b.Get());
    // Tries the object itself, its child and its grandchild, since a check of the direct children
    // alone would miss the last.
    for (SceneObject* target : {a.Get(), b.Get(), c.Get()}) {
        // Cleared for each target, so that a message from the attempt before can't satisfy the
        // check.
        Logs().Clear();
        a->SetParent(target);
        EXPECT_EQ(a->GetParent(), nullptr) << target->Name();
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, target == a.Get() ? "child of itself" : "descendant"))
            << target->Name();
    }
    // The tree is as it was.
    EXPECT_EQ(b->GetParent(), a.Get());
    // A refused move must leave both ends alone, so the child lists are checked as well as the
    // parents.
    EXPECT_EQ(c->GetParent(), b.Get());
    EXPECT_EQ(ChildNames(*a), std::vector<std::string>{"B"});
    // Moving a descendant up is fine.
    c->SetParent(a.Get());
    // C leaves B's list and is added at the end of A's, behind B.
    EXPECT_EQ(ChildNames(*a), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(b->ChildCount(), 0u);
    EXPECT_TRUE(c->IsChildOf(*a));
    EXPECT_FALSE(c->IsChildOf(*b));
}

TEST_F(HierarchyTest, SiblingIndex) {
    auto parent = SceneObject::Create("Parent");
    auto a = SceneObject::Create("A", parent.Get());
    auto b = SceneObject::Create("B", parent.Get());
    auto c = SceneObject::Create("C", parent.Get());
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(c->GetSiblingIndex(), 2);

    struct Case {
        SceneObject* object;
        int index;
        std::vector<std::string> order;
    };
    // The rows form one sequence that starts from A, B, C. The index is the place the object has
    // after the move: A to 1 in A, B, C leaves B, C and puts A between them, giving B, A, C.
    // Values outside the range are clamped, so 99 means last and -5 means first.
    const Case cases[] = {
        {c.Get(), 0, {"C", "A", "B"}}, {c.Get(), 99, {"A", "B", "C"}},  // past the end: last
        {a.Get(), 1, {"B", "A", "C"}}, {c.Get(), -5, {"C", "B", "A"}},  // before the start: first
        {b.Get(), 1, {"C", "B", "A"}},                                  // already there
    };
    for (const Case& k : cases) {
        k.object->SetSiblingIndex(k.index);
        EXPECT_EQ(ChildNames(*parent), k.order) << k.object->Name() << " to " << k.index;
        // GetChild and GetSiblingIndex must be inverses after each move, or one of them is working
        // from an old order.
        EXPECT_EQ(&parent->GetChild(k.object->GetSiblingIndex()), k.object);
    }
    // A newcomer goes last; root objects are indexed among the scene's roots.
    auto d = SceneObject::Create("D");
    // D starts as a root object and takes index 3 behind the three children already there.
    d->SetParent(parent.Get());
    EXPECT_EQ(d->GetSiblingIndex(), 3);
    Scene* scene = parent->GetScene();
    // Asks for the root's own index rather than assuming 0, so the check doesn't depend on how
    // many roots the scene holds.
    EXPECT_EQ(&scene->GetRoot(parent->GetSiblingIndex()), parent.Get());
}

TEST_F(HierarchyTest, FindByRelativePathAndPathFrom) {
    auto root = SceneObject::Create("Popup");
    auto panel = SceneObject::Create("Panel", root.Get());
    auto button = SceneObject::Create("ContinueButton", panel.Get());
    auto label = SceneObject::Create("Label", button.Get());
    auto hidden = SceneObject::Create("Hidden", panel.Get());
    hidden->SetActive(false);

    struct Case {
        const SceneObject* from;
        std::string path;
        const SceneObject* expected;
    };
    // Each part of a path names a direct child of the object reached so far.
    // "Panel/ContinueButton" goes down two levels, while "ContinueButton" alone fails from the
    // root because it isn't one of the root's own children.
    const Case cases[] = {
        {root.Get(), "Panel", panel.Get()},
        {root.Get(), "Panel/ContinueButton", button.Get()},
        {root.Get(), "Panel/ContinueButton/Label", label.Get()},
        {panel.Get(), "ContinueButton/Label", label.Get()},
        {root.Get(), "Panel/Hidden", hidden.Get()},  // inactive objects are found too
        {root.Get(), "", root.Get()},
        {root.Get(), "ContinueButton", nullptr},  // not a direct child
        {root.Get(), "Panel/Missing", nullptr},
        {root.Get(), "Popup", nullptr},  // the path does not name the start
        {root.Get(), "Panel/ContinueButton/Label/Deeper", nullptr},
        {button.Get(), "Panel", nullptr},  // only downwards
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from->Find(c.path), c.expected) << c.from->Name() << " / '" << c.path << "'";
    }

    EXPECT_EQ(label->GetPathFrom(*root), "Panel/ContinueButton/Label");
    EXPECT_EQ(label->GetPathFrom(*panel), "ContinueButton/Label");
    // An object's path from itself is empty, which matches the row above where an empty path finds
    // the start.
    EXPECT_EQ(label->GetPathFrom(*label), "");
    // The path and Find agree for every node.
    for (const SceneObject* o : {panel.Get(), button.Get(), label.Get(), hidden.Get()}) {
        // The round trip works because sibling names differ in this tree. Among siblings with the
        // same name, Find would return the first.
        EXPECT_EQ(root->Find(o->GetPathFrom(*root)), o) << o->Name();
    }
}

TEST_F(HierarchyTest, FindTakesTheFirstOfSameNamedSiblings) {
    auto root = SceneObject::Create("Root");
    auto first = SceneObject::Create("Item", root.Get());
    auto second = SceneObject::Create("Item", root.Get());
    EXPECT_EQ(root->Find("Item"), first.Get());
    // Moves the younger one to the front, to show that "first" means sibling order and not
    // creation order.
    second->SetSiblingIndex(0);
    EXPECT_EQ(root->Find("Item"), second.Get());
}

TEST_F(HierarchyTest, GetComponentOnTheObject) {
    BuildMarkerTree();
    EXPECT_EQ(_b->GetComponent<Marker>()->Id, 4);
    EXPECT_EQ(Ids(_b->GetComponents<Marker>()), (std::vector<int>{4, 5}));
    // A class that isn't present gives null rather than an error.
    EXPECT_EQ(_b->GetComponent<Other>(), nullptr);
    EXPECT_EQ(_b1->GetComponent<Marker>(), nullptr);
    // The transform is a component too, and the first one.
    EXPECT_EQ(_b->GetComponent<Transform>(), &_b->GetTransform());
    // A base class matches too, so asking for Component returns the first one on the object.
    EXPECT_EQ(_b->GetComponent<Component>(), &_b->GetTransform());
    // An inactive object still answers for its own components.
    EXPECT_EQ(_a->GetComponent<Marker>()->Id, 2);
}

TEST_F(HierarchyTest, GetComponentsInChildren) {
    BuildMarkerTree();
    struct Case {
        SceneObject* from;
        bool includeInactive;
        std::vector<int> ids;
    };
    // From Root with active objects only, the search takes 1, skips A together with A1 below it,
    // then takes 4 and 5 from B. With inactive objects included, 2 and 3 come in between, as A
    // stands before B.
    const Case cases[] = {
        {_root.Get(), false, {1, 4, 5}},
        {_root.Get(), true, {1, 2, 3, 4, 5}},  // depth first, this object first
        {_a.Get(), false, {}},                 // an inactive start finds nothing
        {_a.Get(), true, {2, 3}},
        {_a1.Get(), false, {}},  // inactive through its parent
        {_b1.Get(), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from->Name() + (c.includeInactive ? " with inactive" : " active only"));
        EXPECT_EQ(Ids(c.from->GetComponentsInChildren<Marker>(c.includeInactive)), c.ids);
        // The single form must agree with the list form: the first entry, or null where the list
        // is empty.
        Marker* first = c.from->GetComponentInChildren<Marker>(c.includeInactive);
        if (c.ids.empty()) {
            EXPECT_EQ(first, nullptr);
        } else {
            // Stops the test here, as the next line reads through the pointer.
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->Id, c.ids.front());
        }
    }
}

TEST_F(HierarchyTest, GetComponentInParent) {
    BuildMarkerTree();
    struct Case {
        SceneObject* from;
        bool includeInactive;
        int id;  // 0: none
    };
    // The search starts at the object itself and climbs. From A1 with active objects only, it
    // passes over A1 (3) and A (2) and stops at Root (1). From B1, which has no marker, it stops
    // at B with 4, the first of B's two.
    const Case cases[] = {
        {_a1.Get(), true, 3},   // this object first
        {_a1.Get(), false, 1},  // A1 and A are inactive in the hierarchy: Root answers
        {_b1.Get(), false, 4},  // nearest ancestor, its first marker
        {_b.Get(), false, 4},  {_root.Get(), false, 1},
    };
    for (const Case& c : cases) {
        Marker* m = c.from->GetComponentInParent<Marker>(c.includeInactive);
        EXPECT_EQ(m ? m->Id : 0, c.id) << c.from->Name() << (c.includeInactive ? " with inactive" : "");
    }
    EXPECT_EQ(_b1->GetComponentInParent<Other>(true), nullptr);
    // With Root off, nothing below counts as active. B's marker is then skipped although B's own
    // flag is on, and only the search that includes inactive objects still finds it.
    _root->SetActive(false);
    EXPECT_EQ(_b1->GetComponentInParent<Marker>(false), nullptr);
    EXPECT_EQ(_b1->GetComponentInParent<Marker>(true)->Id, 4);
}

TEST_F(HierarchyTest, ActiveSelfAndActiveInHierarchyThroughAChain) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B", a.Get());
    auto c = SceneObject::Create("C", b.Get());
    auto& marker = c->AddComponent<Marker>();
    // The same order as the flag arrays in the rows below, so one index serves both.
    SceneObject* chain[] = {a.Get(), b.Get(), c.Get()};

    // Each step: which object to switch, to what, then the expected own and hierarchy flags of A, B, C.
    struct Step {
        // The local type hides the fixture's Step function within this test, so no frame can be
        // run by that name here.
        SceneObject* object;
        bool active;
        bool self[3];
        bool inHierarchy[3];
    };
    // Rows build on one another. An object is active in the hierarchy when its own flag and those
    // of all its ancestors are on: in the third row A is on again, but B is still off, so both B
    // and C stay inactive.
    const Step steps[] = {
        {a.Get(), false, {false, true, true}, {false, false, false}},
        {b.Get(), false, {false, false, true}, {false, false, false}},
        {a.Get(), true, {true, false, true}, {true, false, false}},  // B still holds C down
        {b.Get(), true, {true, true, true}, {true, true, true}},
        {c.Get(), false, {true, true, false}, {true, true, false}},
        {c.Get(), true, {true, true, true}, {true, true, true}},
    };
    for (size_t s = 0; s < std::size(steps); ++s) {
        const Step& step = steps[s];
        step.object->SetActive(step.active);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chain[i]->ActiveSelf(), step.self[i]) << "step " << s << " " << chain[i]->Name();
            EXPECT_EQ(chain[i]->ActiveInHierarchy(), step.inHierarchy[i])
                << "step " << s << " " << chain[i]->Name();
        }
        // The marker itself is not disabled at any point, so it must follow the hierarchy state of
        // C, the object it sits on.
        EXPECT_EQ(marker.IsActiveAndEnabled(), step.inHierarchy[2]) << "step " << s;
    }
}

TEST_F(HierarchyTest, ReparentingFollowsTheNewParentsActiveState) {
    auto off = SceneObject::Create("Off");
    off->SetActive(false);
    auto object = SceneObject::Create("Object");
    auto child = SceneObject::Create("Child", object.Get());

    object->SetParent(off.Get());
    // Moving under an inactive parent leaves the object's own flag alone; only its state in the
    // hierarchy changes, and its child follows.
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(object->ActiveInHierarchy());
    EXPECT_FALSE(child->ActiveInHierarchy());

    // No parent means the object is a root again, with nothing above it to hold it down.
    object->SetParent(nullptr);
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveInHierarchy());

    // A child created under an inactive parent starts inactive in the hierarchy, active itself.
    auto late = SceneObject::Create("Late", off.Get());
    EXPECT_TRUE(late->ActiveSelf());
    EXPECT_FALSE(late->ActiveInHierarchy());
}

}  // namespace
}  // namespace engine
