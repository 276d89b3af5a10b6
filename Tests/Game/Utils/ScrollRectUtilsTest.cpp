/*
 * Checks the centring factors, the conversion of a widget's point to world space and back, and the
 * copying between the two vector types. The factor picks a point of the rectangle, the offset is
 * added in local units, and the sum then goes through the canvas's transform. The canvas is both
 * moved and scaled by 2, so a transform left out or applied twice would show in the numbers.
 */
#include "Source/Utils/ScrollRectUtils.h"

#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Source/Utils/Vector3ConverterUtils.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace game {
namespace {

using Centering = ScrollRectUtils::ScrollRectCentering;

// The cast to a reference throws std::bad_cast if the transform is not a RectTransform, so pass
// objects made with CreateWithRect.
engine::RectTransform& Rt(const engine::Ref<engine::SceneObject>& o) {
    return dynamic_cast<engine::RectTransform&>(o->GetTransform());
}

class ScrollRectUtilsTest : public zktest::EngineTest {};

TEST_F(ScrollRectUtilsTest, CenteringFactors) {
    EXPECT_EQ(ScrollRectUtils::GetCenteringValue(Centering::Top), 1.f);
    EXPECT_EQ(ScrollRectUtils::GetCenteringValue(Centering::Center), 0.5f);
    EXPECT_EQ(ScrollRectUtils::GetCenteringValue(Centering::Bottom), 0.f);
    // A value cast from 5 gets the same factor as Bottom.
    EXPECT_EQ(ScrollRectUtils::GetCenteringValue(static_cast<Centering>(5)), 0.f);
}

TEST_F(ScrollRectUtilsTest, TheWidgetPointAtTheCenteringGoesToWorldAndBack) {
    auto canvas = engine::SceneObject::CreateWithRect("Canvas");
    Rt(canvas).SetSizeDelta({800, 600});
    canvas->GetTransform().SetPosition({100, 50, 0});
    canvas->GetTransform().SetLocalScale({2, 2, 1});
    auto item = engine::SceneObject::CreateWithRect("Item", canvas.Get());
    engine::RectTransform& target = Rt(item);
    target.SetSizeDelta({200, 40});
    target.SetAnchoredPosition({10, 20});
    // Pivot in the middle: the centre of the item is its position, its top 20 units above.
    const engine::Vector3 local = target.LocalPosition();
    EXPECT_TRUE(zktest::NearVector(ScrollRectUtils::GetWidgetWorldPoint(target, Centering::Center, {}),
                                   canvas->GetTransform().TransformPoint(local), 1e-3f));
    // The factor applies to both axes: 1 gives (1 - 0.5) * 200 = 100 and (1 - 0.5) * 40 = 20 from
    // the pivot, which is the top right corner.
    const engine::Vector3 top =
        ScrollRectUtils::GetWidgetWorldPoint(target, Centering::Top, engine::Vector3{0, 0, 0});
    EXPECT_TRUE(zktest::NearVector(
        top, canvas->GetTransform().TransformPoint(local + engine::Vector3{100, 20, 0}), 1e-3f));
    // Factor 0 gives the opposite corner, (-100, -20). The offset is added before the canvas
    // scales, so its (1, 2) counts as (2, 4) in the world.
    const engine::Vector3 shifted =
        ScrollRectUtils::GetWidgetWorldPoint(target, Centering::Bottom, {1, 2, 3});
    EXPECT_TRUE(zktest::NearVector(
        shifted, canvas->GetTransform().TransformPoint(local + engine::Vector3{-100 + 1, -20 + 2, 3}),
        1e-3f));

    // Back in the item's own space the point is measured from its pivot, so the anchored position
    // (10, 20) does not appear.
    EXPECT_TRUE(zktest::NearVector(ScrollRectUtils::GetWorldPointInWidget(target, top), {100, 20, 0}, 1e-3f));
}

TEST(Vector3ConverterUtilsTest, ComponentByComponent) {
    // A float holds these three values exactly, which allows comparing without a tolerance.
    const Vector3f f{1.5f, -2, 3};
    const engine::Vector3 v = Vector3ConverterUtils::ToVector3(f);
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, -2.f);
    EXPECT_EQ(v.z, 3.f);
    EXPECT_EQ(Vector3ConverterUtils::ToVector3f(v), f);
}

}  // namespace
}  // namespace game
