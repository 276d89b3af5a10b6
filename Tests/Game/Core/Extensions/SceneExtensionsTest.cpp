/*
 * Drives the coroutine, object and rectangle helpers against a running test engine and checks what
 * they leave behind. Lamp is the probe component: it counts its enables, and its Fields method
 * decides which members a component copy carries over. The coroutine tests start a routine on a
 * host, let time pass with Step or RunFor, and read RanAt or a counter. The rectangle tests place
 * boxes at known world positions, so each expected result follows from plain arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Screen.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Extensions/CoroutineExtensions.h"
#include "Source/Core/Extensions/RendererExtensions.h"
#include "Source/Core/Extensions/VexelExtensions.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using game::CoroutineExtensions;
using game::RendererExtensions;
using game::VexelExtensions;

class Lamp : public engine::Component {
public:
    int Enables = 0;
    int Power = 0;
    std::string Label;
    engine::Ref<SceneObject> Target;
    // Not visited by Fields, so a component copy has to leave it at false.
    bool Unlisted = false;

    void OnEnable() override { ++Enables; }
    void Fields(engine::FieldVisitor& v) override {
        v.Field("Power", Power);
        v.Field("Label", Label);
        v.Field("Target", Target);
    }
};

ZK_REGISTER_COMPONENT(Lamp);

class CoroutineExtensionsTest : public zktest::EngineTest {
protected:
    Lamp& Host = SceneObject::Create("Host")->AddComponent<Lamp>();
    int64_t RanAt = -1;
    CoroutineExtensions::Callback Mark() {
        return [this] { RanAt = engine::Time::FrameCount(); };
    }
};

TEST_F(CoroutineExtensionsTest, AfterCallsTheActionOnceTheGameTimeHasPassed) {
    engine::RoutineHandle handle = CoroutineExtensions::After(&Host, 0.5f, Mark());
    EXPECT_FALSE(handle.IsEmpty());
    EXPECT_EQ(RanAt, -1);
    // The runs of 0.4 and 0.2 seconds bracket the 0.5 second wait: at 0.4 nothing may have run, at
    // 0.6 the action has run and the routine is over.
    App().RunFor(0.4);
    EXPECT_EQ(RanAt, -1);
    App().RunFor(0.2);
    EXPECT_NE(RanAt, -1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineExtensionsTest, NextUpdateAndNextFixedUpdateNeverRunInsideTheCall) {
    int fixed = 0;
    CoroutineExtensions::NextUpdate(&Host, Mark());
    CoroutineExtensions::NextFixedUpdate(&Host, [&fixed] { ++fixed; });
    EXPECT_EQ(RanAt, -1);
    EXPECT_EQ(fixed, 0);
    int64_t frame = engine::Time::FrameCount();
    // Three steps give the fixed callback time to run again if it repeated; the count of exactly 1
    // shows that it fires once.
    Step(3);
    EXPECT_GT(RanAt, frame);
    EXPECT_EQ(fixed, 1);
}

TEST_F(CoroutineExtensionsTest, AHostThatIsMissingInactiveOrDisabledStartsNothing) {
    SceneObject& sleeping = *SceneObject::Create("Sleeping");
    Lamp& inactive = sleeping.AddComponent<Lamp>();
    sleeping.SetActive(false);
    Lamp& disabled = SceneObject::Create("Disabled")->AddComponent<Lamp>();
    disabled.SetEnabled(false);
    for (engine::Component* host : std::vector<engine::Component*>{nullptr, &inactive, &disabled}) {
        EXPECT_TRUE(CoroutineExtensions::After(host, 0, Mark()).IsEmpty());
        EXPECT_TRUE(CoroutineExtensions::NextUpdate(host, Mark()).IsEmpty());
        EXPECT_TRUE(CoroutineExtensions::NextFixedUpdate(host, Mark()).IsEmpty());
    }
    Step(3);
    EXPECT_EQ(RanAt, -1);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(CoroutineExtensionsTest, AHostDestroyedDuringTheWaitSkipsTheAction) {
    CoroutineExtensions::After(&Host, 0.1f, Mark());
    // The host goes away at once, well before the 0.1 second wait ends, and the run of 0.5 seconds
    // passes the moment at which the action would have been due.
    engine::Destroy(&Host.GetSceneObject());
    App().RunFor(0.5);
    EXPECT_EQ(RanAt, -1);
}

TEST_F(CoroutineExtensionsTest, AnEmptyActionIsSkipped) {
    engine::RoutineHandle handle = CoroutineExtensions::NextUpdate(&Host, {});
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

class VexelExtensionsTest : public zktest::EngineTest {};

TEST_F(VexelExtensionsTest, SetActiveSafeChangesOnlyWhatDiffers) {
    SceneObject& object = *SceneObject::Create("Object");
    Lamp& lamp = object.AddComponent<Lamp>();
    VexelExtensions::SetActiveSafe(&object, true);
    // Adding the lamp to an active object already enabled it once, so the count of 1 means that
    // SetActiveSafe added no second enable.
    EXPECT_EQ(lamp.Enables, 1) << "already active: nothing";
    VexelExtensions::SetActiveSafe(&lamp, false);
    EXPECT_FALSE(object.ActiveSelf());
    VexelExtensions::SetActiveSafe(engine::Ref<SceneObject>(object), true);
    EXPECT_EQ(lamp.Enables, 2);
    // The casts pick the overload, since a bare nullptr would fit both pointer types.
    VexelExtensions::SetActiveSafe(static_cast<SceneObject*>(nullptr), true);
    VexelExtensions::SetActiveSafe(static_cast<engine::Component*>(nullptr), true);
    VexelExtensions::SetActiveSafe(engine::Ref<Lamp>(), true);
}

TEST_F(VexelExtensionsTest, ReactivateRunsTheEnableLogicAgainAndToggleFollowsTheHierarchy) {
    SceneObject& parent = *SceneObject::Create("Parent");
    SceneObject& child = *SceneObject::Create("Child", &parent);
    Lamp& lamp = child.AddComponent<Lamp>();
    VexelExtensions::ReactivateSafe(&child);
    // One enable came from adding the lamp and the second from switching the child off and on
    // again.
    EXPECT_EQ(lamp.Enables, 2);

    parent.SetActive(false);
    // ToggleActiveSafe compares with the state in the hierarchy, not the object's own flag. With
    // the parent off, the child already counts as inactive, so its own flag must stay true.
    VexelExtensions::ToggleActiveSafe(&child, false);
    EXPECT_TRUE(child.ActiveSelf()) << "already inactive in the hierarchy";
    // With its own flag off, the child stays inactive when the parent returns, so the next toggle
    // has real work to do.
    child.SetActive(false);
    parent.SetActive(true);
    VexelExtensions::ToggleActiveSafe(&child, true);
    EXPECT_TRUE(child.ActiveInHierarchy());
    VexelExtensions::ReactivateSafe(nullptr);
    VexelExtensions::ToggleActiveSafe(nullptr, true);
}

TEST_F(VexelExtensionsTest, CopyComponentCopiesTheSerialisedFieldsAndKeepsReferenceTargets) {
    SceneObject& source = *SceneObject::Create("Source");
    SceneObject& inside = *SceneObject::Create("Inside", &source);
    SceneObject& outside = *SceneObject::Create("Outside");
    Lamp& lamp = source.AddComponent<Lamp>();
    lamp.Power = 7;
    lamp.Label = "porch";
    lamp.Target = &inside;
    lamp.Unlisted = true;
    SceneObject& destination = *SceneObject::Create("Destination");

    auto* copy = dynamic_cast<Lamp*>(VexelExtensions::CopyComponent(destination, lamp));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->GetSceneObject(), &destination);
    EXPECT_EQ(copy->Power, 7);
    EXPECT_EQ(copy->Label, "porch");
    // The target is a child of the source, yet the copy points at that same child; nothing is
    // redirected to the destination.
    EXPECT_EQ(copy->Target.Get(), &inside);
    EXPECT_FALSE(copy->Unlisted);

    lamp.Target = &outside;
    auto* second = dynamic_cast<Lamp*>(VexelExtensions::CopyComponent(destination, lamp));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Target.Get(), &outside);
}

TEST_F(VexelExtensionsTest, DestroyChildrenSparesTheExceptions) {
    SceneObject& list = *SceneObject::Create("List");
    engine::Ref<SceneObject> a = SceneObject::Create("A", &list);
    engine::Ref<SceneObject> keep = SceneObject::Create("Keep", &list);
    engine::Ref<SceneObject> b = SceneObject::Create("B", &list);
    // The exceptions are passed as transform pointers, and the results are read after a step, when
    // the destroyed children are gone from both their handles and the list's count.
    VexelExtensions::DestroyChildren(list.GetTransform(), {&keep->GetTransform()});
    Step();
    EXPECT_FALSE(a.IsAlive());
    EXPECT_FALSE(b.IsAlive());
    EXPECT_TRUE(keep.IsAlive());
    EXPECT_EQ(list.ChildCount(), 1u);
}

TEST_F(VexelExtensionsTest, StopCoroutinesStopsTheStartedOnes) {
    Lamp& host = SceneObject::Create("Host")->AddComponent<Lamp>();
    int ran = 0;
    engine::RoutineHandle a = CoroutineExtensions::After(&host, 1, [&ran] { ++ran; });
    engine::RoutineHandle b = CoroutineExtensions::After(&host, 1, [&ran] { ++ran; });
    // The empty handle between the two real ones must be passed over, or b would still fire during
    // the run of 2 seconds.
    VexelExtensions::StopCoroutines(&host, {a, engine::RoutineHandle(), b});
    App().RunFor(2);
    EXPECT_EQ(ran, 0);
}

TEST_F(VexelExtensionsTest, LayoutHelpers) {
    SceneObject& panel = *SceneObject::CreateWithRect("Panel");
    auto& panelRect = static_cast<RectTransform&>(panel.GetTransform());
    panelRect.SetSizeDelta({200, 100});
    SceneObject& item = *SceneObject::CreateWithRect("Item");
    auto& rect = static_cast<RectTransform&>(item.GetTransform());
    // Scale and position start away from their defaults so that the reset to 1 and 0 can be seen.
    item.GetTransform().SetLocalScale({3, 3, 3});
    rect.SetAnchoredPosition({40, 40});
    VexelExtensions::SetParentAndReset(rect, &panelRect);
    EXPECT_EQ(item.GetParent(), &panel);
    EXPECT_TRUE(zktest::NearVector(rect.LocalPosition(), (Vector3{0, 0, 0}), 1e-5f));
    EXPECT_TRUE(zktest::NearVector(rect.LocalScale(), (Vector3{1, 1, 1}), 1e-6f));

    VexelExtensions::StretchToFitParent(rect);
    EXPECT_TRUE(zktest::NearVector(rect.Size(), (Vector2{200, 100}), 1e-4f));
    // Each setter moves one edge inward. Left 10 and bottom 15 become OffsetMin (10, 15); right 20
    // and top 5 become OffsetMax (-20, -5) with the sign turned. The size is then 200 - 10 - 20 =
    // 170 by 100 - 5 - 15 = 80.
    VexelExtensions::SetLeft(rect, 10);
    VexelExtensions::SetRight(rect, 20);
    VexelExtensions::SetTop(rect, 5);
    VexelExtensions::SetBottom(rect, 15);
    EXPECT_TRUE(zktest::NearVector(rect.OffsetMin(), (Vector2{10, 15}), 1e-4f));
    EXPECT_TRUE(zktest::NearVector(rect.OffsetMax(), (Vector2{-20, -5}), 1e-4f));
    EXPECT_TRUE(zktest::NearVector(rect.Size(), (Vector2{170, 80}), 1e-4f));
}

class RendererExtensionsTest : public zktest::EngineTest {
protected:
    // A rectangle of the given size whose centre is at (x, y) in the world.
    static RectTransform& Box(float x, float y, float w, float h) {
        auto& rect = static_cast<RectTransform&>(SceneObject::CreateWithRect("Box")->GetTransform());
        rect.SetSizeDelta({w, h});
        rect.SetPosition({x, y, 0});
        return rect;
    }
};

TEST_F(RendererExtensionsTest, RectangleTestsOnWorldRectangles) {
    RectTransform& viewport = Box(0, 0, 10, 10);
    struct Case {
        float X, Y, W, H;
        bool Inside, InHeight, InWidth, Overlap;
    };
    // The viewport covers -5 to 5 on both axes, and the second row shows that touching edges count
    // as inside. The box at (3, 0) with width 6 spans x from 0 to 6, so it fails in width and in
    // overlap. The box at (0, 4) with height 4 spans y from 2 to 6, so it fails in height but
    // still counts as overlapping.
    for (const Case& c : std::vector<Case>{{0, 0, 4, 4, true, true, true, true},
                                           {0, 0, 10, 10, true, true, true, true},
                                           {3, 0, 6, 4, false, true, false, true},
                                           {0, 4, 2, 4, false, false, true, true},
                                           {10, 0, 10, 4, false, true, false, false},
                                           {20, 20, 1, 1, false, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " " << c.W << "x" << c.H);
        RectTransform& box = Box(c.X, c.Y, c.W, c.H);
        EXPECT_EQ(RendererExtensions::IsFullyVisibleFromViewport(box, viewport), c.Inside);
        EXPECT_EQ(RendererExtensions::IsFullyVisibleInHeight(box, viewport), c.InHeight);
        EXPECT_EQ(RendererExtensions::IsFullyVisibleInWeight(box, viewport), c.InWidth);
        EXPECT_EQ(RendererExtensions::IsFullyOverlap(box, viewport), c.Overlap);
    }
}

TEST_F(RendererExtensionsTest, CornersAreCountedOnTheScreen) {
    // A square screen makes the visible width equal to the height set by OrthographicSize.
    engine::Screen::SetSize(1000, 1000);
    SceneObject& eye = *SceneObject::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = 5;
    // The screen shows x and y from -5 to 5.
    EXPECT_TRUE(RendererExtensions::IsFullyVisibleFromCamera(Box(0, 0, 2, 2), camera));
    // Spans x from 4 to 6, so two corners are on the screen and two are off it: enough for
    // IsVisibleFrom, too few for IsFullyVisibleFromCamera.
    RectTransform& straddling = Box(5, 0, 2, 2);
    EXPECT_FALSE(RendererExtensions::IsFullyVisibleFromCamera(straddling, camera));
    EXPECT_TRUE(RendererExtensions::IsVisibleFrom(straddling, camera));
    EXPECT_FALSE(RendererExtensions::IsVisibleFrom(Box(20, 0, 2, 2), camera));
}

}  // namespace
