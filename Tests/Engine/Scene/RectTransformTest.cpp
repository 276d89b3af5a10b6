/*
 * Checks how a rect under an 800 x 600 canvas gets its size and place from anchors, size delta,
 * pivot and anchored position. The fixture builds the canvas before each test; tests hang children
 * on it and compare sizes, positions and corners with numbers worked out by hand. The canvas
 * starts at the world origin with unit scale, so until a test moves it a child's local coordinates
 * equal its world ones. Order matters in the set-up: SetPivot rewrites the anchored position to
 * hold the rect still, so a known anchored position has to be set after the pivot.
 */
#include <vector>
#include "Engine/Scene/RectTransform.h"

#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace engine {
namespace {

// Absolute, not relative. Coordinates here reach 1120, where neighbouring floats lie about 1.2e-4
// apart, so this leaves room for a few roundings.
constexpr float kTol = 1e-3f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tol = kTol) {
    // The type of the first argument picks between the two overloads, which lets callers write the
    // expected value as a bare braced list.
    return zktest::NearVector(actual, expected, tol);
}

::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tol = kTol) {
    return zktest::NearVector(actual, expected, tol);
}

::testing::AssertionResult SameCorners(const std::array<Vector3, 4>& actual,
                                       const std::array<Vector3, 4>& expected) {
    for (int i = 0; i < 4; ++i) {
        // Stops at the first corner that differs and adds its index to the message, since the
        // vector comparison alone can't tell which corner it was given.
        if (auto r = Near(actual[i], expected[i]); !r) {
            return r << " at corner " << i;
        }
    }
    return ::testing::AssertionSuccess();
}

RectTransform& Rt(const Ref<SceneObject>& o) {
    // The cast is to a reference, so an object with a plain transform throws std::bad_cast here
    // instead of handing back a null to check.
    return dynamic_cast<RectTransform&>(o->GetTransform());
}

class RectTransformTest : public zktest::EngineTest {
protected:
    // An 800 x 600 canvas at the world origin, pivot in the middle: its rect is (-400, -300) to (400, 300).
    void SetUp() override {
        // This override replaces the base set-up, so the base has to be called by hand, before the
        // first object is created.
        EngineTest::SetUp();
        _canvas = SceneObject::CreateWithRect("Canvas");
        Rt(_canvas).SetSizeDelta({800, 600});
    }

    RectTransform& Canvas() { return Rt(_canvas); }
    RectTransform& AddChild(const char* name = "Child") {
        // The returned reference is to the object's transform, not to the vector's element, so it
        // stays good when a later AddChild makes the vector grow.
        _children.push_back(SceneObject::CreateWithRect(name, _canvas.Get()));
        return Rt(_children.back());
    }

    Ref<SceneObject> _canvas;
    std::vector<Ref<SceneObject>> _children;
};

TEST_F(RectTransformTest, CreateWithRectGivesARectTransform) {
    EXPECT_NE(dynamic_cast<RectTransform*>(&_canvas->GetTransform()), nullptr);
    EXPECT_EQ(_canvas->GetComponent<RectTransform>(), &_canvas->GetTransform());
    // Without a rect parent the size is the size delta.
    EXPECT_TRUE(Near(Canvas().Size(), {800, 600}));
    EXPECT_TRUE(Near(Canvas().LocalPosition(), {0, 0, 0}));
}

// Size is the parent's size times the anchor span, plus the size delta. The pivot lies at the
// point that is the pivot's fraction of the way between the anchors, plus the anchored position.
// For the middle band, the width is 800 * 0.5 + 10 = 410, the height is 600 * 0 + 30 = 30, and the
// pivot is at x = -400 + 800 * 0.25 = -200.
TEST_F(RectTransformTest, RectFromAnchorsSizeDeltaAndPivot) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, sizeDelta, pivot, anchoredPosition;
        // The four numbers are the low corner followed by the size, so the low corner is minus the
        // pivot times the size: for the offset pivot, -0.25 * 800 = -200 and -0.75 * 600 = -450.
        Rect rect;              // local, the pivot at the origin
        Vector3 localPosition;  // the pivot in the parent's space
    };
    const Case cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0.5f, 0.5f},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {100, 50}, {0, 0}, {5, 5}, {0, 0, 100, 50}, {-395, -295, 0}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {100, 50},
         {1, 1},
         {-10, -10},
         {-100, -50, 100, 50},
         {390, 290, 0}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {-20, -40},
         {0.5f, 0.5f},
         {0, 0},
         {-390, -280, 780, 560},
         {0, 0, 0}},
        {"top bar", {0, 1}, {1, 1}, {0, 80}, {0.5f, 1}, {0, 0}, {-400, -80, 800, 80}, {0, 300, 0}},
        {"middle band, pivot low-left",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {10, 30},
         {0, 0},
         {0, 0},
         {0, 0, 410, 30},
         {-200, 0, 0}},
        {"stretched, offset pivot",
         {0, 0},
         {1, 1},
         {0, 0},
         {0.25f, 0.75f},
         {8, -4},
         {-200, -450, 800, 600},
         {-192, 146, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new child for each case, so it starts from the default placement and not from what the
        // previous case left.
        RectTransform& r = AddChild(c.name);
        r.SetAnchorMin(c.anchorMin);
        r.SetAnchorMax(c.anchorMax);
        r.SetSizeDelta(c.sizeDelta);
        r.SetPivot(c.pivot);
        // Has to follow SetPivot. In the bottom-left case, moving the pivot from the middle to {0,
        // 0} shifts the anchored position by (-50, -25), so {5, 5} set earlier would end up as
        // {-45, -20}.
        r.SetAnchoredPosition(c.anchoredPosition);
        Rect got = r.GetRect();
        EXPECT_TRUE(Near(got.Min(), c.rect.Min()));
        EXPECT_TRUE(Near(got.Size(), c.rect.Size()));
        EXPECT_TRUE(Near(r.Size(), c.rect.Size()));
        EXPECT_TRUE(Near(r.LocalPosition(), c.localPosition));
        // The offsets are the rect's corners measured from the anchor corners.
        Rect parent = Canvas().GetRect();
        // For the top bar both anchors are at y = 300. The pivot is at (0, 300) and the rect's low
        // corner at (-400, -80) from it, so OffsetMin is (0, -80) and OffsetMax is (0, 0).
        Vector2 anchorLow = parent.Min() + Vector2::Scale(parent.Size(), c.anchorMin);
        Vector2 anchorHigh = parent.Min() + Vector2::Scale(parent.Size(), c.anchorMax);
        Vector2 pivot = r.LocalPosition().XY();
        EXPECT_TRUE(Near(r.OffsetMin(), pivot + got.Min() - anchorLow));
        EXPECT_TRUE(Near(r.OffsetMax(), pivot + got.Max() - anchorHigh));
    }
}

TEST_F(RectTransformTest, AnchoredPositionAndLocalPosition) {
    // A parent with its pivot low-left: its rect starts at the pivot.
    Canvas().SetPivot({0, 0});
    // SetPivot has just moved the canvas position to the old low corner, (-400, -300). This brings
    // it back to the origin, so the canvas rect now runs from (0, 0) to (800, 600).
    Canvas().SetAnchoredPosition({0, 0});
    RectTransform& r = AddChild();
    r.SetAnchorMin({1, 1});
    r.SetAnchorMax({1, 1});
    r.SetAnchoredPosition({-10, -20});
    EXPECT_TRUE(Near(r.LocalPosition(), {790, 580, 0}));

    // Setting the local position solves for the anchored one: the anchor point is (800, 600), so
    // 100 - 800 = -700 and 150 - 600 = -450. Anchors have no depth, so z passes through unchanged.
    r.SetLocalPosition({100, 150, 5});
    EXPECT_TRUE(Near(r.AnchoredPosition(), {-700, -450}));
    EXPECT_TRUE(Near(r.AnchoredPosition3D(), {-700, -450, 5}));
    EXPECT_TRUE(Near(r.LocalPosition(), {100, 150, 5}));
    EXPECT_TRUE(Near(r.Position(), {100, 150, 5}));

    r.SetAnchoredPosition3D({1, 2, -3});
    EXPECT_TRUE(Near(r.LocalPosition(), {801, 602, -3}));
    // World position goes through the anchors too.
    r.SetPosition({400, 300, 0});
    EXPECT_TRUE(Near(r.AnchoredPosition(), {-400, -300}));

    // Under a parent without a rect the anchored position is the local position.
    auto plain = SceneObject::Create("Plain");
    auto inPlain = SceneObject::CreateWithRect("InPlain", plain.Get());
    Rt(inPlain).SetAnchorMin({0, 0});
    Rt(inPlain).SetAnchorMax({1, 1});
    Rt(inPlain).SetAnchoredPosition({7, 9});
    EXPECT_TRUE(Near(Rt(inPlain).LocalPosition(), {7, 9, 0}));
    // No size delta was set, so this is the default one. The stretched anchors add nothing because
    // there is no parent rect to stretch over.
    EXPECT_TRUE(Near(Rt(inPlain).Size(), {100, 100}));
}

TEST_F(RectTransformTest, SetPivotKeepsTheRectInPlace) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, sizeDelta;
    };
    const Case cases[] = {
        {"point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60}},
        {"stretched", {0, 0}, {1, 1}, {-40, -20}},
        {"partly stretched", {0.1f, 0.5f}, {0.6f, 0.5f}, {10, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& r = AddChild(c.name);
        r.SetAnchorMin(c.anchorMin);
        r.SetAnchorMax(c.anchorMax);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition({13, -7});
        // Taken once, before the first pivot change, so an error that builds up over the four
        // changes shows as well. For the point anchors the low corner is (13 - 60, -7 - 30) =
        // (-47, -37). Pivot {1, 1} puts the local position at (73, 23) and the rect's low corner
        // at (-120, -60), which adds up to the same place.
        auto before = r.GetWorldCorners();
        Vector2 size = r.Size();
        for (Vector2 pivot : {Vector2{0, 0}, Vector2{1, 1}, Vector2{0.2f, 0.9f}, Vector2{0.5f, 0.5f}}) {
            r.SetPivot(pivot);
            EXPECT_TRUE(Near(r.Pivot(), pivot));
            EXPECT_TRUE(SameCorners(r.GetWorldCorners(), before)) << "pivot " << pivot.x << ", " << pivot.y;
            EXPECT_TRUE(Near(r.Size(), size));
            // The local position is the pivot's place inside the rect.
            Rect rect = r.GetRect();
            // Comparing local with world coordinates works only because the canvas is at the
            // origin, unscaled and unturned.
            EXPECT_TRUE(Near(r.LocalPosition().XY() + rect.Min(), before[0].XY()));
        }
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeEach) {
    RectTransform& r = AddChild();
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    r.SetSizeDelta({0, 0});
    r.SetPivot({0.2f, 0.7f});
    r.SetAnchoredPosition({0, 0});

    // With an off-centre pivot an offset setter must change the anchored position along with the
    // size, or the opposite edge would move too. After both calls the size delta is -40 wide and
    // the anchored x is 10 * 0.8 - 30 * 0.2 = 2, so the left edge is at -240 + 2 - 0.2 * 760 =
    // -390.
    r.SetOffsetMin({10, 20});
    EXPECT_TRUE(Near(r.OffsetMin(), {10, 20}));
    EXPECT_TRUE(Near(r.OffsetMax(), {0, 0}));
    r.SetOffsetMax({-30, -40});
    EXPECT_TRUE(Near(r.OffsetMin(), {10, 20}));
    EXPECT_TRUE(Near(r.OffsetMax(), {-30, -40}));
    EXPECT_TRUE(Near(r.Size(), {760, 540}));
    EXPECT_TRUE(Near(r.SizeDelta(), {-40, -60}));
    auto corners = r.GetWorldCorners();
    EXPECT_TRUE(Near(corners[0], {-390, -280, 0}));
    EXPECT_TRUE(Near(corners[2], {370, 260, 0}));

    // Point anchors: the offsets are the corners around the anchor point.
    RectTransform& p = AddChild("Point");
    p.SetSizeDelta({100, 50});
    // The rect starts as 100 x 50 about the canvas centre. The first call moves the low corner
    // only, giving 60 x 35, and the second brings the high corner in, giving 40 x 30.
    p.SetOffsetMin({-10, -10});
    p.SetOffsetMax({30, 20});
    EXPECT_TRUE(Near(p.Size(), {40, 30}));
    EXPECT_TRUE(Near(p.GetWorldCorners()[0], {-10, -10, 0}));
    EXPECT_TRUE(Near(p.GetWorldCorners()[2], {30, 20, 0}));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchors) {
    RectTransform& r = AddChild();
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({0.5f, 1});
    r.SetSizeDelta({0, 0});
    r.SetPivot({0, 0.5f});
    Vector3 pivotBefore = r.LocalPosition();

    // The argument is the wanted size, not a delta. The anchors span 800 * 0.5 = 400, so a width
    // of 300 is stored as a size delta of -100; a height of 50 over a span of 600 becomes -550.
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_TRUE(Near(r.Size(), {300, 600}));
    EXPECT_TRUE(Near(r.SizeDelta(), {-100, 0}));
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_TRUE(Near(r.Size(), {300, 50}));
    // It grows about the pivot, which stays.
    EXPECT_TRUE(Near(r.LocalPosition(), pivotBefore));
    EXPECT_TRUE(Near(r.GetWorldCorners()[0], {-400, -25, 0}));

    // Later parent resizes still act through the anchors.
    Canvas().SetSizeDelta({400, 600});
    // The stored deltas stay as they were: the width is 400 * 0.5 - 100 = 100, and the height is
    // still 600 - 550 = 50.
    EXPECT_TRUE(Near(r.Size(), {100, 50}));
}

TEST_F(RectTransformTest, WorldCornersOrder) {
    // The offset and scale tell world corners from local ones. The child's left edge is 10 - 50 =
    // -40 in the canvas, so 1000 - 40 * 2 = 920 in the world.
    Canvas().SetLocalPosition({1000, 0, 4});
    Canvas().SetLocalScale({2, 2, 1});
    RectTransform& r = AddChild();
    r.SetSizeDelta({100, 50});
    r.SetAnchoredPosition({10, 0});
    // Bottom left, top left, top right, bottom right.
    EXPECT_TRUE(SameCorners(r.GetWorldCorners(), {Vector3{920, -50, 4}, Vector3{920, 50, 4},
                                                  Vector3{1120, 50, 4}, Vector3{1120, -50, 4}}));
    EXPECT_TRUE(SameCorners(r.GetLocalCorners(), {Vector3{-50, -25, 0}, Vector3{-50, 25, 0},
                                                  Vector3{50, 25, 0}, Vector3{50, -25, 0}}));
    // Turned a quarter about z the same corners follow the turn.
    Canvas().SetLocalEulerAngles({0, 0, 90});
    auto corners = r.GetWorldCorners();
    // A quarter turn takes (x, y) to (-y, x), so the scaled corner (-80, -50) becomes (50, -80)
    // before the canvas position is added. Index 0 is still the rect's own bottom left, although
    // it is now elsewhere on screen.
    EXPECT_TRUE(Near(corners[0], {1000 + 50, -40 * 2, 4}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(corners[i], r.TransformPoint(r.GetLocalCorners()[i]))) << i;
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsParentResize) {
    RectTransform& panel = AddChild("Panel");
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetSizeDelta({0, 0});
    panel.SetOffsetMin({10, 10});
    panel.SetOffsetMax({-10, -10});
    // A badge pinned to the panel's top-right corner and a grandchild stretched inside the panel.
    auto badgeObject = SceneObject::CreateWithRect("Badge", _children.back().Get());
    RectTransform& badge = Rt(badgeObject);
    badge.SetAnchorMin({1, 1});
    badge.SetAnchorMax({1, 1});
    badge.SetSizeDelta({20, 20});
    badge.SetAnchoredPosition({-5, -5});
    auto fillObject = SceneObject::CreateWithRect("Fill", _children.back().Get());
    RectTransform& fill = Rt(fillObject);
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({1, 1});
    fill.SetSizeDelta({0, 0});

    struct Case {
        Vector2 canvasSize;
        Vector2 canvasPivot;
    };
    const Case cases[] = {{{800, 600}, {0.5f, 0.5f}}, {{400, 300}, {0.5f, 0.5f}}, {{1000, 200}, {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.canvasSize.x << " x " << c.canvasSize.y);
        Canvas().SetSizeDelta(c.canvasSize);
        Canvas().SetPivot(c.canvasPivot);
        // Undoes the shift made by SetPivot. In the last case the canvas then runs from (0, -200)
        // to (1000, 0), the panel from (10, -190) to (990, -10), and the badge's pivot is at (985,
        // -15).
        Canvas().SetAnchoredPosition({0, 0});
        auto outer = Canvas().GetWorldCorners();
        EXPECT_TRUE(Near(panel.Size(), c.canvasSize - Vector2{20, 20}));
        auto inner = panel.GetWorldCorners();
        EXPECT_TRUE(Near(inner[0], outer[0] + Vector3{10, 10, 0}));
        EXPECT_TRUE(Near(inner[2], outer[2] - Vector3{10, 10, 0}));
        EXPECT_TRUE(SameCorners(fill.GetWorldCorners(), inner));
        EXPECT_TRUE(Near(badge.Position(), inner[2] - Vector3{5, 5, 0}));
        EXPECT_TRUE(Near(badge.Size(), {20, 20}));
    }
}

// Point anchors matter here: the size of a stretched rect depends on its parent, so it would
// change between an 800 x 600 and a 300 x 200 parent.
TEST_F(RectTransformTest, SetParentKeepsWorldPlaceOfAPointAnchoredRect) {
    auto otherObject = SceneObject::CreateWithRect("Other");
    RectTransform& other = Rt(otherObject);
    other.SetSizeDelta({300, 200});
    other.SetPivot({0, 0});
    other.SetLocalPosition({50, -60, 0});
    RectTransform& r = AddChild();
    r.SetSizeDelta({40, 30});
    r.SetAnchoredPosition({100, 100});
    auto before = r.GetWorldCorners();

    // The pivot stays at (100, 100) in the world, which is (50, 160) under the new parent. Its
    // centre anchor is at (150, 100), so the anchored position becomes (-100, 60), the value the
    // two later moves carry along.
    r.SetParent(&other, true);
    EXPECT_TRUE(SameCorners(r.GetWorldCorners(), before));
    // Kept local: the anchored position stays, so it now sits relative to the new parent's anchor point.
    r.SetParent(&Canvas(), false);
    EXPECT_TRUE(Near(r.LocalPosition(), r.AnchoredPosition3D()));
    r.SetParent(&other, false);
    EXPECT_TRUE(Near(r.LocalPosition().XY(), Vector2{150, 100} + r.AnchoredPosition()));
}

TEST_F(RectTransformTest, SwappingTheTransformKindKeepsLocalPlacement) {
    // The canvas pivot low-left puts the children's anchor point away from the parent's origin.
    Canvas().SetPivot({0, 0});
    auto object = SceneObject::Create("Object", _canvas.Get());
    object->GetTransform().SetLocalPosition({5, 7, 3});
    object->GetTransform().SetLocalEulerAngles({0, 0, 30});
    object->GetTransform().SetLocalScale({2, 2, 1});
    // Read before the swap, as the object gets another transform below.
    Vector3 world = object->GetTransform().Position();

    auto& rect = object->AddComponent<RectTransform>();
    EXPECT_EQ(&object->GetTransform(), &rect);
    // Kept by solving for the anchored position, not by copying it: the anchor point is the canvas
    // centre, (400, 300), so local (5, 7) means anchored (-395, -293).
    EXPECT_TRUE(Near(rect.LocalPosition(), {5, 7, 3}));
    EXPECT_TRUE(Near(rect.Position(), world));
    EXPECT_TRUE(Near(rect.LocalEulerAngles(), {0, 0, 30}));
    EXPECT_TRUE(Near(rect.LocalScale(), {2, 2, 1}));

    // And back to a plain transform.
    rect.SetAnchoredPosition({-20, 40});
    // Copied out before rect is replaced. The anchored (-20, 40) is (380, 340) locally, and a
    // plain transform has only the local form to keep.
    Vector3 local = rect.LocalPosition();
    auto& plain = object->AddComponent<Transform>();
    EXPECT_EQ(dynamic_cast<RectTransform*>(&plain), nullptr);
    EXPECT_TRUE(Near(plain.LocalPosition(), local));
}

}  // namespace
}  // namespace engine
