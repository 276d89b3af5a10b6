#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/UiFixture.h"

namespace engine {
namespace {

// Asks for a rebuild of another rectangle from inside a rebuild.
class ReentrantController : public Component, public ILayoutController {
public:
    RectTransform* Other = nullptr;
    int Horizontal = 0;
    void SetLayoutHorizontal() override {
        ++Horizontal;
        if (Other) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*Other);
            LayoutRebuilder::MarkLayoutForRebuild(*Other);
        }
    }
    void SetLayoutVertical() override {}
};

class LayoutTest : public zktest::UiTest {
protected:
    // A child with the given layout sizes (below zero: not given).
    RectTransform& Child(SceneObject& parent, const std::string& name, Vector2 min, Vector2 preferred,
                         Vector2 flexible = {-1, -1}) {
        SceneObject& o = Element(name, {0, 0}, {10, 10}, &parent);
        auto& e = o.AddComponent<LayoutElement>();
        e.SetMinWidth(min.x);
        e.SetMinHeight(min.y);
        e.SetPreferredWidth(preferred.x);
        e.SetPreferredHeight(preferred.y);
        e.SetFlexibleWidth(flexible.x);
        e.SetFlexibleHeight(flexible.y);
        return RectOf(o);
    }

    // The child's rectangle in the group's space, from its bottom left corner.
    static Rect Placed(RectTransform& child, RectTransform& group) {
        auto corners = child.GetWorldCorners();
        Vector3 min = group.InverseTransformPoint(corners[0]);
        Vector3 max = group.InverseTransformPoint(corners[2]);
        Rect g = group.GetRect();
        return Rect::MinMaxRect(min.x - g.XMin(), min.y - g.YMin(), max.x - g.XMin(), max.y - g.YMin());
    }
};

TEST_F(LayoutTest, AColumnSharesItsHeightByMinPreferredAndFlexibleSizes) {
    SceneObject& column = Element("Column", {0, 0}, {200, 400});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    group.SetChildForceExpandHeight(false);
    group.SetChildForceExpandWidth(false);
    RectTransform& a = Child(column, "A", {50, 50}, {100, 100});
    RectTransform& b = Child(column, "B", {20, 20}, {60, 60}, {-1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(column));

    // Height 400 - 70 padding - 5 spacing: A preferred 100, B 60 plus the 165 left.
    EXPECT_EQ(Placed(a, RectOf(column)), (Rect{10, 400 - 30 - 100, 100, 100}));
    EXPECT_EQ(Placed(b, RectOf(column)), (Rect{10, 40, 60, 225}));
    EXPECT_FLOAT_EQ(group.MinHeight(), 70 + 50 + 5 + 20);
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 70 + 100 + 5 + 60);
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 30 + 100);

    // Too little room: each child moves from its min towards its preferred size by the same share.
    RectOf(column).SetSizeDelta({200, 190});  // half way from the sums of the mins (145) to the prefs (235)
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(column));
    EXPECT_NEAR(RectOf(a.GetSceneObject()).Size().y, 75, 1e-3);
    EXPECT_NEAR(RectOf(b.GetSceneObject()).Size().y, 40, 1e-3);
}

TEST_F(LayoutTest, ARowAlignsWhatItDoesNotStretch) {
    SceneObject& row = Element("Row", {0, 0}, {300, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform& a = Child(row, "A", {0, 0}, {50, 20});
    RectTransform& b = Child(row, "B", {0, 0}, {50, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    EXPECT_EQ(Placed(a, RectOf(row)), (Rect{100, 40, 50, 20}));
    EXPECT_EQ(Placed(b, RectOf(row)), (Rect{150, 30, 50, 40}));

    // Children the group does not size keep theirs.
    group.SetChildControlWidth(false);
    RectOf(a.GetSceneObject()).SetSizeDelta({80, 20});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    EXPECT_FLOAT_EQ(Placed(a, RectOf(row)).width, 80);
    EXPECT_FLOAT_EQ(Placed(a, RectOf(row)).x, (300.0f - 80 - 50) / 2);
}

TEST_F(LayoutTest, InactiveChildrenAndChildrenThatIgnoreLayoutAreLeftOut) {
    SceneObject& column = Element("Column", {0, 0}, {100, 300});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    RectTransform& a = Child(column, "A", {0, 0}, {10, 50});
    RectTransform& hidden = Child(column, "Hidden", {0, 0}, {10, 50});
    hidden.GetSceneObject().SetActive(false);
    RectTransform& ignored = Child(column, "Ignored", {0, 0}, {10, 50});
    ignored.GetSceneObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform& b = Child(column, "B", {0, 0}, {10, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(column));
    EXPECT_FLOAT_EQ(Placed(a, RectOf(column)).YMax(), 300);
    EXPECT_FLOAT_EQ(Placed(b, RectOf(column)).YMax(), 250);
}

TEST_F(LayoutTest, AFitterSizesItsElementToItsTextAndTheColumnRelaysOutAtTheLayoutStep) {
    SceneObject& column = Element("Column", {0, 0}, {400, 600});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    group.SetChildControlHeight(true);
    TextLabel& label = ElementWith<TextLabel>("Label", {0, 0}, {400, 10}, &column);
    label.SetFontSize(20);
    RectTransform& below = Child(column, "Below", {0, 0}, {10, 30});
    Step();
    EXPECT_FLOAT_EQ(RectOf(label.GetSceneObject()).Size().y, 24);
    EXPECT_FLOAT_EQ(Placed(below, RectOf(column)).YMax(), 600 - 24);

    // 40 characters a line at 10 units each: three words of 30 take three lines.
    label.Text = std::string(30, 'a') + " " + std::string(30, 'b') + " " + std::string(30, 'c');
    Step();
    EXPECT_FLOAT_EQ(RectOf(label.GetSceneObject()).Size().y, 72);
    EXPECT_FLOAT_EQ(Placed(below, RectOf(column)).YMax(), 600 - 72);

    // A new child joins the column at the next layout step.
    RectTransform& last = Child(column, "Last", {0, 0}, {10, 10});
    Step();
    EXPECT_FLOAT_EQ(Placed(last, RectOf(column)).YMax(), 600 - 72 - 30);

    SceneObject& fitted = Element("Fitted", {0, 0}, {10, 10});
    fitted.AddComponent<TextLabel>().Text = "abcd";
    auto& fitter = fitted.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_TRUE(zktest::NearVector(RectOf(fitted).Size(), Vector2{4 * 18, 36 * 1.2f}, 1e-3f));
}

TEST_F(LayoutTest, ARebuildAskedForDuringARebuildWaitsForTheNextLayoutStep) {
    SceneObject& first = Element("First", {0, 0}, {10, 10});
    SceneObject& second = Element("Second", {0, 0}, {10, 10});
    auto& a = first.AddComponent<ReentrantController>();
    auto& b = second.AddComponent<ReentrantController>();
    a.Other = &RectOf(second);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(first));
    EXPECT_EQ(a.Horizontal, 1);
    EXPECT_EQ(b.Horizontal, 0);
    EXPECT_FALSE(LayoutRebuilder::IsRebuilding());
    EXPECT_EQ(LayoutRebuilder::QueuedCount(), 1u);
    Step();
    EXPECT_EQ(b.Horizontal, 1);
    EXPECT_EQ(LayoutRebuilder::QueuedCount(), 0u);
}

TEST_F(LayoutTest, TheHighestPriorityThatGivesASizeDecides) {
    SceneObject& o = Element("Element", {0, 0}, {10, 10});
    auto& low = o.AddComponent<LayoutElement>();
    low.SetLayoutPriority(0);
    low.SetPreferredWidth(80);
    low.SetMinWidth(30);
    auto& high = o.AddComponent<LayoutElement>();
    high.SetPreferredWidth(50);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(RectOf(o)), 50);
    // The high one gives no min: the low one's counts, and the preferred is never below it.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(RectOf(o)), 30);
    high.SetPreferredWidth(10);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(RectOf(o)), 30);
    high.SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(RectOf(o)), 80);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(RectOf(o)), 0);
}

}  // namespace
}  // namespace engine
