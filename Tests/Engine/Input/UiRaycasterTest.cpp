/*
 * Lays out rectangles in screen pixels and asks UiRaycaster which of them lie under a point,
 * topmost first. Children count as drawn over their parent and later siblings over earlier ones,
 * so the hierarchy decides the order of the hits. To be hit, an element needs a rect, an active
 * object, an enabled UiRaycastTarget with its flag on, and the consent of a hit filter on it.
 * Results are compared as lists of names, which checks the order as well as the members.
 */
#include "Engine/Input/UiRaycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/IUiHitFilter.h"
#include "Engine/Input/UiRaycastTarget.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

// Refuses the left half of its element.
class LeftHalfHole : public Component, public IUiHitFilter {
public:
    // Compared directly with p.x, not measured from the element's width, so the test sets it to
    // suit: 50 for an element that spans 0 to 100.
    float SplitX = 0;
    bool IsRaycastLocationValid(Vector2 p) const override { return p.x >= SplitX; }
};

class UiRaycasterTest : public zktest::EngineTest {
protected:
    // An element with its lower left corner at min, in screen pixels.
    SceneObject& Element(const std::string& name, Vector2 min, Vector2 size, SceneObject* parent = nullptr) {
        Ref<SceneObject> o = SceneObject::CreateWithRect(name, parent);
        auto& rect = dynamic_cast<RectTransform&>(o->GetTransform());
        // With the pivot at the lower left corner, the position set below is that corner; another
        // pivot would shift the rect away from min.
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetPosition(Vector3::FromXY(min));
        o->AddComponent<UiRaycastTarget>();
        return *o;
    }

    static std::vector<std::string> Names(const std::vector<UiRaycastResult>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) {
            names.push_back(h.Target->Name());
        }
        return names;
    }
};

TEST_F(UiRaycasterTest, LaterDrawnElementsAreOnTop) {
    SceneObject& back = Element("Back", {0, 0}, {200, 200});
    Element("Child", {50, 50}, {50, 50}, &back);
    Element("Front", {80, 80}, {200, 200});

    // Back spans 0 to 200, Child 50 to 100 and Front 80 to 280 on both axes, so 90 lies in all
    // three and 60 misses Front.
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({90, 90})), (std::vector<std::string>{"Front", "Child", "Back"}));
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({60, 60})), (std::vector<std::string>{"Child", "Back"}));
    EXPECT_EQ(UiRaycaster::Topmost({10, 10})->Name(), "Back");
    EXPECT_EQ(UiRaycaster::Topmost({500, 500}), nullptr);

    // Moving Back after Front puts it, and its child, on top.
    back.SetSiblingIndex(1);
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({90, 90})), (std::vector<std::string>{"Child", "Back", "Front"}));
}

TEST_F(UiRaycasterTest, MinEdgesAreInsideAndMaxEdgesOutside) {
    Element("Box", {100, 100}, {50, 50});
    struct Case {
        Vector2 Point;
        bool Hit;
    };
    // The box covers 100 up to, but not including, 150 on each axis. Neighbours that share an edge
    // therefore never both claim a point on it.
    for (const Case& c : {Case{{100, 100}, true}, Case{{149.9f, 149.9f}, true}, Case{{150, 120}, false},
                          Case{{120, 150}, false}, Case{{99.9f, 120}, false}}) {
        EXPECT_EQ(UiRaycaster::Topmost(c.Point) != nullptr, c.Hit) << c.Point.x << ", " << c.Point.y;
    }
}

TEST_F(UiRaycasterTest, ElementsThatTakeNoHitsAreSkipped) {
    Element("Under", {0, 0}, {100, 100});
    SceneObject& off = Element("NotATarget", {0, 0}, {100, 100});
    // This element and the next ones cover the same area as Under, so one that is wrongly hit adds
    // its name to the lists below.
    off.GetComponent<UiRaycastTarget>()->RaycastTarget = false;
    SceneObject& disabled = Element("Disabled", {0, 0}, {100, 100});
    disabled.GetComponent<UiRaycastTarget>()->SetEnabled(false);
    SceneObject& inactive = Element("Inactive", {0, 0}, {100, 100});
    inactive.SetActive(false);
    // A plain object with the marker but no rect.
    Ref<SceneObject> plain = SceneObject::Create("Plain");
    plain->AddComponent<UiRaycastTarget>();
    SceneObject& holed = Element("Holed", {0, 0}, {100, 100});
    holed.AddComponent<LeftHalfHole>().SplitX = 50;

    // At x 10 the filter refuses, and the hit falls through to Under instead of being swallowed;
    // at x 60 it accepts.
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({10, 10})), (std::vector<std::string>{"Under"}));
    EXPECT_EQ(Names(UiRaycaster::RaycastAll({60, 10})), (std::vector<std::string>{"Holed", "Under"}));
}

TEST_F(UiRaycasterTest, ScaledParentsScaleTheScreenRect) {
    SceneObject& root = Element("Root", {0, 0}, {100, 100});
    root.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& child = Element("Child", {20, 20}, {10, 10}, &root);
    Rect r = UiRaycaster::ScreenRect(dynamic_cast<RectTransform&>(child.GetTransform()));
    // The left edge stays at 20 because the position was set in screen space under the scaled
    // parent; only the size doubles, from 10 to 20.
    EXPECT_NEAR(r.XMin(), 20, 1e-3);
    EXPECT_NEAR(r.Size().x, 20, 1e-3);
    // The scaled child reaches from 20 to 40, so 39 is inside; unscaled it would end at 30 and the
    // hit would go to Root.
    EXPECT_EQ(UiRaycaster::Topmost({39, 39}), &child);
}

}  // namespace
}  // namespace engine
