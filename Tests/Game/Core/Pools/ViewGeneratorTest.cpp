/*
 * Tests how ViewGenerator creates, hands out, takes back and reuses views. A request goes from a
 * template path to its file name, which selects both the cached template and the queue of released
 * copies; a copy is taken from the queue or newly made, then switched on or off. Views that are
 * out can be found by index until they are released or destroyed. BadgeView counts the calls it
 * gets, and the tests use those counts to follow subscriptions, reuse and the ways a view can die.
 */
#include "Source/Core/Pools/ViewGenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/EventBase.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Core/Pools/AbstractViewOrigin.h"
#include "Source/Core/Pools/GenericUIView.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::Vector3;
using game::AbstractBaseView;
using game::IView;
using game::ViewGenerator;
using Json = nlohmann::ordered_json;

// Carries no data; the tests only count how often it arrives.
struct PingEvent : game::EventBase {};

// A probe view that counts switches, releases and events, and whose Marker tells which template it
// was copied from.
class BadgeView : public AbstractBaseView {
public:
    std::string Marker;
    int SwitchOns = 0;
    int SwitchOffs = 0;
    int Releases = 0;
    int ServicePings = 0;
    int ViewPings = 0;

    // Binds the "Marker" entry under "fields" in a template to the member, so templates can give
    // their copies different marks.
    void Fields(engine::FieldVisitor& v) override { v.Field("Marker", Marker); }
    void OnReleased() override { ++Releases; }

    // The flag decides how long the subscription lasts: true ends it when the view is released,
    // false keeps it until the view is destroyed.
    void ListenOnServiceBus(bool unsubOnDisable) {
        Subscribe<PingEvent>([this](const PingEvent&) { ++ServicePings; }, unsubOnDisable);
    }
    void ListenOnViewBus(bool unsubOnDisable) {
        SubscribeOnView<PingEvent>([this](const PingEvent&) { ++ViewPings; }, unsubOnDisable);
    }
    // An empty handler, used to check that the token returned for it tests as false.
    game::SubscriptionToken ListenWithoutHandler() { return Subscribe<PingEvent>({}, true); }

protected:
    void SwitchOn() override { ++SwitchOns; }
    void SwitchOff() override {
        ++SwitchOffs;
        // The base call has to stay, so that the view is really switched off and not just counted.
        AbstractBaseView::SwitchOff();
    }
};

// A second view class, for requests whose type does not match what the template or the queue
// holds.
class OtherView : public AbstractBaseView {};

ZK_REGISTER_COMPONENT(BadgeView);
ZK_REGISTER_COMPONENT(OtherView);

// Stands for a logic object that owns a view. The class named here leads to the prefab ID
// "BadgeView", which the test matches with a template at "Prefabs/BadgeView".
class BadgeOrigin : public game::AbstractViewOrigin {
public:
    const std::type_info& ViewType() const override { return typeid(BadgeView); }
};

// Builds a template with one view component on its root. An empty marker leaves "fields" an empty
// object, so the view keeps its default; active and rect set the starting state and whether the
// object has a rectangle transform.
Json ViewTemplate(const std::string& type, const std::string& marker = "", bool active = true,
                  bool rect = false) {
    Json fields = Json::object();
    if (!marker.empty()) {
        fields["Marker"] = marker;
    }
    return Json{{"name", "Template"},
                {"active", active},
                {"rect", rect},
                {"components", Json::array({Json{{"type", type}, {"fields", fields}}})}};
}

class ViewGeneratorTest : public zktest::EngineTest {
protected:
    static constexpr const char* FlyIcon = "Prefabs/UI/FlyIconEffect";

    ViewGeneratorTest() { engine::Templates::Register(FlyIcon, ViewTemplate("BadgeView")); }

    // Goes through the default arguments, so a released copy is reused if there is one and the
    // view comes back active.
    static BadgeView* Badge(std::string_view path = FlyIcon) {
        return ViewGenerator::GetOrCreateItemView<BadgeView>(path);
    }
    // The expected name is the last part of the path plus the index: a view with index 7 is
    // "FlyIconEffect#7".
    static std::string NameOf(const IView& view) { return "FlyIconEffect#" + std::to_string(view.Index()); }
    // Sends one event on each bus, so a view listening on both should count one more on each.
    static void PublishPing() {
        game::ServiceEventBus{}.Publish(PingEvent{});
        game::ViewEventBus::Publish(PingEvent{});
    }
};

TEST_F(ViewGeneratorTest, TwoRequestsGiveTwoViewsNamedAfterTheFileNameAndTheirIndex) {
    BadgeView* first = Badge();
    BadgeView* second = Badge();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->Index(), second->Index());
    for (BadgeView* view : {first, second}) {
        EXPECT_EQ(view->PrefabName(), NameOf(*view));
        EXPECT_EQ(view->GetSceneObject().Name(), NameOf(*view));
        EXPECT_TRUE(view->IsActive());
        EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
        EXPECT_EQ(view->SwitchOns, 1);
        EXPECT_EQ(ViewGenerator::FindActiveView(view->Index()), view);
    }
    EXPECT_EQ(ViewGenerator::ActiveViews().size(), 2u);
}

TEST_F(ViewGeneratorTest, EveryViewObjectTakesTheNextProcessWideIndex) {
    int32_t next = AbstractBaseView::NextIndex();
    BadgeView* first = Badge();  // the template is built first and takes an index too
    BadgeView* second = Badge();
    // If next is 10 and the template takes it, first gets 11, second 12, and NextIndex then gives
    // 13. The check is loose for first, because the template's own share comes in between, and
    // exact for second, because the template is built once.
    EXPECT_GT(first->Index(), next - 1);
    EXPECT_EQ(second->Index(), first->Index() + 1);
    EXPECT_EQ(AbstractBaseView::NextIndex(), second->Index() + 1);
}

TEST_F(ViewGeneratorTest, AReleasedViewComesBackAsTheSameObjectUnderTheSameNameActiveAtTheSceneRoot) {
    SceneObject& container = *SceneObject::Create("Container");
    // The offset makes a kept world position differ from a kept local one: the view at world {7,
    // 1, 2} has local {2, 1, 2}, and would land there if release simply dropped the parent.
    container.GetTransform().SetPosition({5, 0, 0});
    BadgeView* view = Badge();
    view->SetParent(&container.GetTransform());
    view->SetPosition(Vector3{7, 1, 2});
    const std::string name = view->PrefabName();

    ViewGenerator::ReleaseItemView(view);
    EXPECT_FALSE(view->IsActive());
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    EXPECT_EQ(view->GetSceneObject().GetParent(), nullptr);
    EXPECT_TRUE(zktest::NearVector(view->WorldPosition(), (Vector3{7, 1, 2}), 1e-5f));
    EXPECT_EQ(view->Releases, 1);
    EXPECT_EQ(view->SwitchOffs, 1);
    // Lookup by index covers only views that are out, so a released view is not found although the
    // object still exists.
    EXPECT_EQ(ViewGenerator::FindActiveView(view->Index()), nullptr);

    BadgeView* again = Badge();
    EXPECT_EQ(again, view);
    EXPECT_EQ(again->PrefabName(), name);
    EXPECT_TRUE(again->IsActive());
    EXPECT_TRUE(again->GetSceneObject().ActiveSelf());
    EXPECT_EQ(again->GetSceneObject().GetParent(), nullptr);
    EXPECT_EQ(again->SwitchOns, 2);
    EXPECT_EQ(ViewGenerator::FindActiveView(again->Index()), again);

    // The one released copy is already out again, so the queue is empty and this request has to
    // make another.
    EXPECT_NE(Badge(), view) << "with nothing released, a new copy is made";
}

TEST_F(ViewGeneratorTest, ReleasedViewsAreReusedOldestFirstAndReleasingTwiceQueuesOnce) {
    BadgeView* a = Badge();
    BadgeView* b = Badge();
    ViewGenerator::ReleaseItemView(b);
    ViewGenerator::ReleaseItemView(a);
    // b is already queued, so this call must change nothing. A second entry would let two later
    // requests receive the same object.
    ViewGenerator::ReleaseItemView(b);
    EXPECT_EQ(b->Releases, 1);
    EXPECT_EQ(ViewGenerator::Pool().Count("FlyIconEffect"), 2u);
    EXPECT_EQ(Badge(), b);
    EXPECT_EQ(Badge(), a);
    // Both copies were taken from the queue, and a failed reuse would have left a count above 0.
    EXPECT_EQ(ViewGenerator::Pool().Count("FlyIconEffect"), 0u);
}

TEST_F(ViewGeneratorTest, ForceCreateSkipsTheReleasedCopies) {
    BadgeView* view = Badge();
    ViewGenerator::ReleaseItemView(view);
    // The last argument asks for a new copy even though one is waiting; the queue still holds 1
    // afterwards, so the waiting copy was left alone.
    BadgeView* forced = ViewGenerator::GetOrCreateItemView<BadgeView>(FlyIcon, true, true);
    EXPECT_NE(forced, view);
    EXPECT_EQ(ViewGenerator::Pool().Count("FlyIconEffect"), 1u);
}

TEST_F(ViewGeneratorTest, InactiveByDefaultHandsOutASwitchedOffViewThatIsStillOut) {
    BadgeView* view = ViewGenerator::GetOrCreateItemView<BadgeView>(FlyIcon, false);
    ASSERT_NE(view, nullptr);
    // IsActive tells whether the view is handed out, not whether its object is switched on; here
    // the two differ. Until it is released the view also stays in the table of active views.
    EXPECT_TRUE(view->IsActive());
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    EXPECT_EQ(view->SwitchOffs, 1);
    EXPECT_EQ(ViewGenerator::FindActiveView(view->Index()), view);
}

TEST_F(ViewGeneratorTest, AMissingTemplateIsLoggedEachTimeButLookedUpOnce) {
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView("Prefabs/UI/Nothing"), nullptr);
    // True although nothing was found: absence is cached under the file name just like a template.
    EXPECT_TRUE(ViewGenerator::HasLoaded("Nothing"));
    // It appears later; the cached absence stands for the rest of the run.
    engine::Templates::Register("Prefabs/UI/Nothing", ViewTemplate("BadgeView"));
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView("Prefabs/UI/Nothing"), nullptr);

    std::vector<std::string> absent;
    for (const auto& e : Logs().Entries(LogLevel::Info)) {
        if (e.Message == "Nothing in absence") {
            absent.push_back(e.Message);
        }
    }
    // Two requests, two messages: the cached absence saves the lookup but not the notice, which is
    // logged as information and not as an error.
    EXPECT_EQ(absent.size(), 2u);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

TEST_F(ViewGeneratorTest, BadTemplatePathsAndTemplatesWithoutAViewGiveNothing) {
    engine::Templates::Register("Prefabs/Plain", Json{{"name", "Plain"}, {"components", Json::array()}});
    // The template exists but has no view to hand out, so this is logged as an error, whereas the
    // path below is treated like a missing template and logged as information.
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView("Prefabs/Plain"), nullptr);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "has no view on its root"));
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView("../outside/Secret"), nullptr);
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Secret in absence"));
}

TEST_F(ViewGeneratorTest, TwoPathsWithOneFileNameShareTheTemplateAndTheQueue) {
    engine::Templates::Register("Prefabs/Units/Player/Orc", ViewTemplate("BadgeView", "hero"));
    engine::Templates::Register("Prefabs/Units/Enemy/Orc", ViewTemplate("BadgeView", "enemy"));
    BadgeView* hero = Badge("Prefabs/Units/Player/Orc");
    BadgeView* enemy = Badge("Prefabs/Units/Enemy/Orc");
    EXPECT_EQ(hero->Marker, "hero");
    // Both paths end in "Orc", so the template loaded first, the player's, serves both. The enemy
    // path therefore gives a copy marked "hero", and the order of the two requests matters.
    EXPECT_EQ(enemy->Marker, "hero");
    ViewGenerator::ReleaseItemView(hero);
    EXPECT_EQ(Badge("Prefabs/Units/Enemy/Orc"), hero);
}

TEST_F(ViewGeneratorTest, AReleasedViewOfAnotherClassFailsTheRequestAndStaysQueued) {
    engine::Templates::Register("Prefabs/A/Twin", ViewTemplate("OtherView"));
    IView* other = ViewGenerator::GetOrCreateItemView("Prefabs/A/Twin");
    ASSERT_NE(other, nullptr);
    ViewGenerator::ReleaseItemView(other);
    // "Prefabs/B/Twin" is never registered, but its file name leads to the queue where the
    // OtherView waits. The type check fails without taking the view out, so the matching request
    // below still receives it.
    EXPECT_THROW(ViewGenerator::GetOrCreateItemView<BadgeView>("Prefabs/B/Twin"), game::PoolCastError);
    EXPECT_EQ(ViewGenerator::Pool().Count("Twin"), 1u);
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<OtherView>("Prefabs/A/Twin"), other);
}

TEST_F(ViewGeneratorTest, AFreshCopyOfAnotherClassFailsTheRequestAndIsDiscarded) {
    engine::Templates::Register("Prefabs/Other", ViewTemplate("OtherView"));
    EXPECT_THROW(ViewGenerator::GetOrCreateItemView<BadgeView>("Prefabs/Other"), game::PoolCastError);
    // Ends the frame so that the destruction of the rejected copy is complete before the scene is
    // searched.
    Step();
    EXPECT_TRUE(engine::SceneManager::FindObjectsOfType<OtherView>(true).empty());
    EXPECT_TRUE(ViewGenerator::ActiveViews().empty());
}

TEST_F(ViewGeneratorTest, AViewDestroyedWhileOutLeavesTheTables) {
    BadgeView* view = Badge();
    int32_t index = view->Index();
    // The view is never released, so the generator has to drop it from its tables when the object
    // is destroyed.
    engine::Destroy(&view->GetSceneObject());
    Step();
    EXPECT_EQ(ViewGenerator::FindActiveView(index), nullptr);
    EXPECT_TRUE(ViewGenerator::ActiveViews().empty());
}

// However a pooled copy dies, no later request hands it out.
TEST_F(ViewGeneratorTest, APooledViewDestroyedFromOutsideIsNeverHandedOutAgain) {
    // Four ways for a queued view to die, differing in whether the object is already gone at the
    // next request and whether it ever woke.
    enum class Death {
        DestroyedAndFrameEnded,
        DestroyRequestedThisFrame,
        SceneUnloaded,
        NeverWokeThenDestroyed
    };
    for (Death death : {Death::DestroyedAndFrameEnded, Death::DestroyRequestedThisFrame, Death::SceneUnloaded,
                        Death::NeverWokeThenDestroyed}) {
        SCOPED_TRACE(static_cast<int>(death));
        // Each pass starts from a reset generator and not from the state the previous pass left
        // behind.
        ViewGenerator::Reset();
        const char* path = FlyIcon;
        bool active = true;
        if (death == Death::NeverWokeThenDestroyed) {
            // An inactive template handed out inactive never wakes, so it gets no OnDestroy.
            path = "Prefabs/Sleeper";
            engine::Templates::Register(path, ViewTemplate("BadgeView", "", false));
            active = false;
        }
        BadgeView* view = ViewGenerator::GetOrCreateItemView<BadgeView>(path, active);
        ASSERT_NE(view, nullptr);
        // Keeps track of this very object. The raw pointer cannot do so once the object is gone,
        // since a later view may be allocated at the same address.
        engine::Ref<BadgeView> watched(view);
        ViewGenerator::ReleaseItemView(view);

        switch (death) {
            case Death::DestroyedAndFrameEnded:
            case Death::NeverWokeThenDestroyed:
                engine::Destroy(&view->GetSceneObject());
                Step();
                break;
            // No Step here on purpose: the object still exists at the next request, which must
            // refuse it because its destruction is pending.
            case Death::DestroyRequestedThisFrame:
                engine::Destroy(&view->GetSceneObject());
                break;
            case Death::SceneUnloaded:
                // The new scene is empty; loading it takes down the old scene and with it the
                // pooled view.
                engine::SceneManager::Register("Next", [](engine::Scene&) {});
                engine::SceneManager::LoadScene("Next");
                break;
        }
        BadgeView* next = ViewGenerator::GetOrCreateItemView<BadgeView>(path, active);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(engine::Ref<BadgeView>(next), watched);
        EXPECT_FALSE(next->IsDestroyRequested());
        // Completes a destruction that was still pending, so the old view must be dead in all four
        // cases, while the new one has to survive the same frame.
        Step();
        EXPECT_FALSE(watched.IsAlive());
        EXPECT_TRUE(engine::Ref<BadgeView>(next).IsAlive());
    }
}

TEST_F(ViewGeneratorTest, OnDisableSubscriptionsEndAtReleaseOthersAtDestruction) {
    BadgeView* untilRelease = Badge();
    BadgeView* untilDestroy = Badge();
    untilRelease->ListenOnServiceBus(true);
    untilRelease->ListenOnViewBus(true);
    untilDestroy->ListenOnServiceBus(false);
    untilDestroy->ListenOnViewBus(false);
    EXPECT_FALSE(untilRelease->ListenWithoutHandler());

    PublishPing();
    ViewGenerator::ReleaseItemView(untilRelease);
    ViewGenerator::ReleaseItemView(untilDestroy);
    // The first round reached both views. Both are released by now, so the second reaches only
    // those subscribed with false: they count 2 and the others 1. A released view can therefore
    // still receive events.
    PublishPing();
    EXPECT_EQ(untilRelease->ServicePings, 1);
    EXPECT_EQ(untilRelease->ViewPings, 1);
    EXPECT_EQ(untilDestroy->ServicePings, 2);
    EXPECT_EQ(untilDestroy->ViewPings, 2);

    engine::Destroy(&untilDestroy->GetSceneObject());
    Step();
    // Zero on both buses: release removed one view's subscriptions, destruction the other's, and
    // the empty handler left none behind.
    EXPECT_EQ(game::ServiceEventBus::Bus().SubscriberCount(typeid(PingEvent)), 0u);
    EXPECT_EQ(game::ViewEventBus::Bus().SubscriberCount(typeid(PingEvent)), 0u);
}

TEST_F(ViewGeneratorTest, ALogicObjectKeepsItsViewWhileItIsOut) {
    engine::Templates::Register("Prefabs/BadgeView", ViewTemplate("BadgeView"));
    BadgeOrigin origin;
    EXPECT_EQ(origin.PrefabID(), "BadgeView");
    BadgeView* view = ViewGenerator::GetOrCreateItemView<BadgeView>(origin);
    ASSERT_NE(view, nullptr);
    // The request stores the view's index in the origin, and that index is how the next request
    // finds the same view.
    EXPECT_EQ(origin.GlobalIndex(), view->Index());
    // The stored index still names a view that is out, so it is returned again and the number of
    // active views stays at 1.
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<BadgeView>(origin), view);
    EXPECT_EQ(ViewGenerator::ActiveViews().size(), 1u);

    // Once released, the item's index names no view that is out, so it asks for one again.
    ViewGenerator::ReleaseItemView(view);
    BadgeView* next = ViewGenerator::GetOrCreateItemView<BadgeView>(origin);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsActive());
    EXPECT_EQ(origin.GlobalIndex(), next->Index());
    EXPECT_EQ(ViewGenerator::FindActiveView(next->Index()), next);
}

TEST_F(ViewGeneratorTest, PlacementHelpersWorkOnTheViewsTransform) {
    BadgeView* view = Badge();
    view->SetPosition(engine::Vector2{3, 4});
    // A two-dimensional position lies on the ground plane: x stays x, y becomes z, and the height
    // is 0.1, so {3, 4} turns into {3, 0.1, 4}.
    EXPECT_TRUE(zktest::NearVector(view->WorldPosition(), (Vector3{3, 0.1f, 4}), 1e-6f));

    SceneObject& parent = *SceneObject::Create("Parent");
    // Moved and turned so that world and local values differ. Attaching the view must leave its
    // world position as it was, within a wider tolerance because it now passes through the
    // parent's rotation.
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    view->SetParent(&parent.GetTransform());
    EXPECT_TRUE(zktest::NearVector(view->WorldPosition(), (Vector3{3, 0.1f, 4}), 1e-4f));
    view->SetEulerAngles({0, 0, 30});
    // The angles are read back as local ones; had they been applied in world space, the parent's
    // 90 degree turn would show up here.
    EXPECT_TRUE(zktest::NearVector(view->GetTransform().LocalEulerAngles(), (Vector3{0, 0, 30}), 1e-3f));
    view->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(zktest::NearVector(view->GetTransform().LocalPosition(), (Vector3{1, 0, 0}), 1e-6f));
}

TEST_F(ViewGeneratorTest, AnInterfaceViewReparentedKeepsAnchoredXYWithZeroZAndUnitScale) {
    engine::Templates::Register("Prefabs/UI/Widget", ViewTemplate("GenericUIView", "", true, true));
    auto* view = ViewGenerator::GetOrCreateItemView<game::GenericUIView>("Prefabs/UI/Widget");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetRectTransform(), nullptr);
    SceneObject& panel = *SceneObject::CreateWithRect("Panel");
    // With the panel at scale 2, keeping the world size would leave the view at local scale 0.5,
    // so a result of 1 shows that the scale was set anew.
    panel.GetTransform().SetLocalScale({2, 2, 2});
    view->GetRectTransform()->SetAnchoredPosition3D({5, 6, 7});
    view->SetParent(&panel.GetTransform());
    engine::Vector3 anchored = view->GetRectTransform()->AnchoredPosition3D();
    // The z of 7 given above must be cleared when the view joins the panel.
    EXPECT_FLOAT_EQ(anchored.z, 0);
    EXPECT_TRUE(zktest::NearVector(view->GetTransform().LocalScale(), (Vector3{1, 1, 1}), 1e-6f));

    ViewGenerator::ReleaseItemView(view);
    EXPECT_EQ(view->GetSceneObject().GetParent(), nullptr);
    // Leaving a panel of scale 2 while keeping the world size would give 2, so the scale has to be
    // 1 again for the next use.
    EXPECT_TRUE(zktest::NearVector(view->GetTransform().LocalScale(), (Vector3{1, 1, 1}), 1e-6f));
}

}  // namespace
