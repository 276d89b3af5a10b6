// Click hints: elements registering under ids, the service showing the shipped marker window over one of
// them, and the marker going at the next press.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Get.h"
#include "Source/Game/Hints/EventRegisterHintClickElement.h"
#include "Source/Game/Hints/HintClickElement.h"
#include "Source/Game/Hints/HintClickService.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Game/UI/Popups/HintClickWindow.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/ServiceBoot.h"
#include "Tests/Support/UiFixture.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The hint service and the input service running, a popup manager over the whole screen and the shipped
// marker window; elements are made from a small template of a button carrying a HintClickElement.
class HintClickTest : public zktest::UiTest {
protected:
    HintClickTest() {
        // Set first, because the marker window is loaded from the shipped resources.
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        zktest::BootServices(App(), {ZK_SERVICE(InputService), ZK_SERVICE(HintClickService)});
        engine::SceneObject& container = Element("Popups", {0, 0}, {1080, 1920});
        engine::Ref<engine::SceneObject> manager = engine::SceneObject::Create("PopupManager");
        auto& m = manager->AddComponent<PopupManager>();
        // The manager is built in code, so the references it needs are filled in by hand, before
        // Step() runs a frame.
        m.PopupsContainer = &container.GetTransform();
        m.ScreenCanvas = &RootCanvas();
        // A press on the interface also looks into the world, which needs a camera.
        engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>().IsMainCamera = true;
        Step();
    }

    void TearDown() override {
        // The hook is set through a static call and is not tied to this fixture; left in place, it
        // would still be there for the next test.
        engine::Application::SetEntryHook(nullptr);
        zktest::UiTest::TearDown();
    }

    // Looked up at each call instead of being kept, so no test holds on to a service from an
    // earlier boot.
    static HintClickService& Hints() { return *ServiceLocator::Get<HintClickService>(); }
    // Returns the window itself, not the state of the hint: it can be asked IsHintShown() after
    // the marker has been hidden.
    static HintClickWindow& Window() {
        return *PopupManager::Instance()->GetPopupByType<HintClickWindow>(PopupType::HintClickWindow);
    }

    // A 100 x 100 button at (x, y) on the screen with a hint element of the type.
    HintClickElement& MakeElement(const std::string& name, HintClickElementType type, bool registerSelf,
                                  float x = 100, float y = 100, bool flip = false) {
        // The element comes from a template so that its type, flip and registration settings are
        // in place before it is enabled, which is when it may register itself. The anchors are at
        // the corner and the pivot is in the middle, so the position is that of the centre: x =
        // 400, y = 1500 puts it at (450, 1550).
        engine::Templates::Register(
            "Prefabs/UI/Test/" + name,
            {{"name", name},
             {"rect", true},
             {"components", Json::array({{{"type", "RectTransform"},
                                          {"fields",
                                           {{"AnchorMin", {{"x", 0}, {"y", 0}}},
                                            {"AnchorMax", {{"x", 0}, {"y", 0}}},
                                            {"Pivot", {{"x", 0.5}, {"y", 0.5}}},
                                            {"AnchoredPosition", {{"x", x + 50}, {"y", y + 50}}},
                                            {"SizeDelta", {{"x", 100}, {"y", 100}}}}}},
                                         {{"type", "Image"}},
                                         {{"type", "Button"}},
                                         {{"type", "HintClickElement"},
                                          {"fields",
                                           {{"_type", static_cast<int>(type)},
                                            {"_flipVertically", flip},
                                            {"_registerSelfOnEnable", registerSelf}}}}})}});
        auto copy = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/Test/" + name), &CanvasObject());
        return *copy->GetComponent<HintClickElement>();
    }

    // Gives null both for an unknown id and for an entry whose element is gone. Where the entry
    // itself must be absent, the tests ask Find() directly.
    static const HintClickElement* Registered(const std::string& id) {
        const HintClickData* data = Hints().Find(id);
        return data ? data->Element.Get() : nullptr;
    }
};

// One row: what is done to a fresh pair of elements, and which of them should hold the shared id
// afterwards.
struct RegistrationCase {
    const char* Name;
    // What happens to the elements a and b (both register themselves as "CurrencyPanel" when enabled).
    std::function<void(HintClickElement& a, HintClickElement& b)> Steps;
    // 0: none registered, 1: a, 2: b.
    int Expected;
};

TEST_F(HintClickTest, TwoElementsUnderOneIdTheLatestInForceAndNeitherTakesTheOthersRegistration) {
    // Sends the event with an id and nothing else set. Without data it names no single element, so
    // every registration under the id is dropped, not just the latest.
    auto unregisterAll = [](HintClickElement&, HintClickElement&) {
        EventRegisterHintClickElement event;
        event.HintClickId = "CurrencyPanel";
        ViewEventBus::Publish(event);
    };
    // The registrations under one id behave like a stack from which any entry can be taken: the
    // latest counts, and removing it brings back the one before.
    for (const RegistrationCase& c : {
             RegistrationCase{"the later registration wins", [](auto&, auto&) {}, 2},
             RegistrationCase{"the earlier leaving keeps the later",
                              [](auto&a, auto&) { a.GetSceneObject().SetActive(false); }, 2},
             RegistrationCase{"the later leaving brings back the earlier",
                              [](auto&, auto&b) { b.GetSceneObject().SetActive(false); }, 1},
             RegistrationCase{"both leaving leaves none",
                              [](auto&a, auto&b) {
                                  b.GetSceneObject().SetActive(false);
                                  a.GetSceneObject().SetActive(false);
                              },
                              0},
             RegistrationCase{"an element registering again is still registered once",
                              [](auto&a, auto&) {
                                  // If repeated calls left several entries, one would survive the
                                  // deactivation and a would still hold the id. The expected
                                  // holder is b.
                                  a.Register();
                                  a.Register();
                                  a.GetSceneObject().SetActive(false);
                              },
                              2},
             RegistrationCase{"coming back makes it the latest",
                              [](auto&a, auto&) {
                                  // Enabling registers a again, now after b, so a becomes the
                                  // latest although it was made first.
                                  a.GetSceneObject().SetActive(false);
                                  a.GetSceneObject().SetActive(true);
                              },
                              1},
             RegistrationCase{"the later destroyed brings back the earlier",
                              [](auto&, auto&b) { engine::DestroyImmediate(&b.GetSceneObject()); }, 1},
             RegistrationCase{"an unregistration without data takes the id", unregisterAll, 0},
         }) {
        SCOPED_TRACE(c.Name);
        HintClickElement& a = MakeElement("A", HintClickElementType::CurrencyPanel, true);
        HintClickElement& b = MakeElement("B", HintClickElementType::CurrencyPanel, true);
        // Both elements have the same type and id, so the index is what differs between them; the
        // steps make sense only if it does.
        ASSERT_NE(a.Index(), b.Index());
        // A step may destroy an element, which would leave the plain reference dangling. A Ref
        // reads as null then, so it can still be tested below.
        engine::Ref<HintClickElement> ra(&a);
        engine::Ref<HintClickElement> rb(&b);
        c.Steps(a, b);
        const HintClickElement* expected = c.Expected == 1 ? ra.Get() : c.Expected == 2 ? rb.Get() : nullptr;
        EXPECT_EQ(Registered("CurrencyPanel"), expected);
        // Destroys whatever the steps left alive, inactive elements included, so the next row
        // starts with nothing under the id.
        for (const auto& ref : {ra, rb}) {
            if (ref) {
                engine::DestroyImmediate(&ref->GetSceneObject());
            }
        }
        // Checks that clean start, and that destruction removes the entry itself, not just the
        // element in it.
        EXPECT_EQ(Hints().Find("CurrencyPanel"), nullptr);
    }
}

TEST_F(HintClickTest, SetAndRegisterIdPrefixesTheTypeUnregistersTheOldIdAndGoesWithTheElement) {
    HintClickElement& pack = MakeElement("Pack", HintClickElementType::BuyHardCurrency, false);
    HintClickElement& plain = MakeElement("Plain", HintClickElementType::None, false);
    EXPECT_EQ(Hints().Find("BuyHardCurrency"), nullptr) << "it does not register itself";
    // The full id is the type, an underscore and the given id: BuyHardCurrency_gems_small. Type
    // None adds no prefix, so the second element can use the same text without a clash.
    pack.SetAndRegisterId("gems_small");
    plain.SetAndRegisterId("gems_small");
    EXPECT_EQ(Registered("BuyHardCurrency_gems_small"), &pack);
    EXPECT_EQ(Registered("gems_small"), &plain);

    pack.SetAndRegisterId("gems_big");
    // Binding to a new id gives up the old one; otherwise a widget reused for another item would
    // answer to both.
    EXPECT_EQ(Hints().Find("BuyHardCurrency_gems_small"), nullptr);
    EXPECT_EQ(Registered("BuyHardCurrency_gems_big"), &pack);
    EXPECT_EQ(pack.LastRegisteredId(), "BuyHardCurrency_gems_big");
    // Disabled it stays a target (a pooled widget is bound again when shown); destroyed it is none.
    pack.GetSceneObject().SetActive(false);
    // This differs from an element that registers itself when enabled, which gives up its id as
    // soon as it is disabled.
    EXPECT_EQ(Registered("BuyHardCurrency_gems_big"), &pack);
    engine::DestroyImmediate(&pack.GetSceneObject());
    EXPECT_EQ(Hints().Find("BuyHardCurrency_gems_big"), nullptr);
}

TEST_F(HintClickTest, AHintPointsAtItsElementFollowsItAndGoesAtTheNextPressWhichReachesTheElement) {
    HintClickElement& panel = MakeElement("Panel", HintClickElementType::CurrencyPanel, true, 400, 1500);
    int clicks = 0;
    // Counts the presses that reach the button lying under the marker.
    panel.GetComponent<engine::Button>()->OnClick.AddListener([&] { ++clicks; });
    Hints().ShowClickHint("CurrencyPanel");
    HintClickWindow& window = Window();
    ASSERT_TRUE(window.IsHintShown());
    EXPECT_EQ(window.CurrentElement(), &panel);
    // The element was made at (400, 1500) with a size of 100, so the marker points at its centre,
    // 50 further each way.
    EXPECT_TRUE(zktest::NearVector(window.PointerRoot()->Position(), engine::Vector3{450, 1550, 0}, 1e-3f));
    EXPECT_TRUE(zktest::NearVector(window.PointerRoot()->LocalScale(), engine::Vector3{1, 1, 1}, 0));
    EXPECT_FALSE(Get::Service<InputService>()->IsInputLocked()) << "the marker locks nothing";
    // The marker is listed in the history like any other popup, so it has to be taken out again
    // when it goes, as checked below.
    EXPECT_EQ(PopupManager::Instance()->History().back(), static_cast<IPopup*>(&window));

    engine::RectTransform& rect = RectOf(panel.GetSceneObject());
    // With the anchors at the corner and the pivot in the middle, this is the new centre on the
    // screen, not the corner that MakeElement takes.
    rect.SetAnchoredPosition({650, 1050});
    // The marker catches up when a frame runs, not at the moment the element moves.
    Step();
    EXPECT_TRUE(zktest::NearVector(window.PointerRoot()->Position(), engine::Vector3{650, 1050, 0}, 1e-3f));
    EXPECT_TRUE(window.IsHintShown());

    // One press does two things: it dismisses the marker and is passed on. If the marker took it,
    // the player would have to press twice.
    Click({650, 1050});
    EXPECT_FALSE(window.IsHintShown());
    EXPECT_EQ(window.CurrentElement(), nullptr);
    EXPECT_EQ(clicks, 1) << "the press that hides the marker reaches the element under it";
    EXPECT_TRUE(PopupManager::Instance()->History().empty());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning) + Logs().Count(engine::LogLevel::Error), 0u);
}

// One row: the id asked for, whether a tutorial is running, and whether the marker should appear.
struct ShowCase {
    const char* Name;
    const char* Id;
    bool Tutorial;
    bool Shown;
};

TEST_F(HintClickTest, NoHintWhileATutorialRunsNorForAnIdNoElementHolds) {
    MakeElement("Panel", HintClickElementType::CurrencyPanel, true);
    // The marker appears only when both conditions hold: an element has the id and no tutorial is
    // active. The second row differs from the first in the tutorial alone.
    for (const ShowCase& c : {
             ShowCase{"registered", "CurrencyPanel", false, true},
             ShowCase{"registered, during a tutorial", "CurrencyPanel", true, false},
             ShowCase{"not registered", "BuyHardCurrency", false, false},
             ShowCase{"the empty id", "", false, false},
         }) {
        SCOPED_TRACE(c.Name);
        // Written for every row, so the tutorial of the second row does not carry over into the
        // third and fourth.
        Get::TutorialVars().IsTutorialActive.SetValue(c.Tutorial);
        Hints().ShowClickHint(c.Id);
        EXPECT_EQ(Window().IsHintShown(), c.Shown);
        // Also called where nothing was shown, so each row starts with the marker hidden.
        Hints().HideClickHint();
        EXPECT_FALSE(Window().IsHintShown());
    }
    Get::TutorialVars().IsTutorialActive.SetValue(false);
    Hints().HideClickHint();  // hiding what is hidden does nothing
    // A refused hint is an ordinary outcome, so neither the tutorial nor an unknown or empty id
    // may leave a warning or an error.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning) + Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(HintClickTest, AFlippedMarkerIsUpsideDownAndTheNextHintTurnsItBack) {
    MakeElement("Below", HintClickElementType::CurrencyPanel, true, 100, 100, true);
    HintClickElement& pack = MakeElement("Pack", HintClickElementType::None, false, 600, 600);
    pack.SetAndRegisterId("pack");
    Hints().ShowClickHint("CurrencyPanel");
    // The flip is a scale of -1 on the vertical axis alone.
    EXPECT_TRUE(zktest::NearVector(Window().PointerRoot()->LocalScale(), engine::Vector3{1, -1, 1}, 0));
    // Asked for while the first marker is still up. The same window serves both hints, so the
    // scale has to be set for each one; otherwise the flip of the first would stay on the second.
    Hints().ShowClickHint("pack");
    EXPECT_EQ(Window().CurrentElement(), &pack);
    EXPECT_TRUE(zktest::NearVector(Window().PointerRoot()->LocalScale(), engine::Vector3{1, 1, 1}, 0));
    EXPECT_TRUE(zktest::NearVector(Window().PointerRoot()->Position(), engine::Vector3{650, 650, 0}, 1e-3f));
}

TEST_F(HintClickTest, AnElementDestroyedUnderItsMarkerTakesTheMarkerWithIt) {
    HintClickElement& pack = MakeElement("Pack", HintClickElementType::BuyHardCurrency, false, 300, 300);
    pack.SetAndRegisterId("gems");
    Hints().ShowClickHint("BuyHardCurrency_gems");
    ASSERT_TRUE(Window().IsHintShown());
    engine::Destroy(&pack.GetSceneObject());
    // Destroy, unlike DestroyImmediate, does its work as frames run, so the window gets frames in
    // which to notice that its element has gone.
    Step(2);
    EXPECT_FALSE(Window().IsHintShown()) << "a marker pointing at nothing does not stay on the screen";
    EXPECT_EQ(Window().CurrentElement(), nullptr);
    // The destroyed element has given up its id as well, so asking again finds nothing to point
    // at.
    Hints().ShowClickHint("BuyHardCurrency_gems");
    EXPECT_FALSE(Window().IsHintShown());

    // Shown without an element at all, it says so and goes at once.
    PopupManager::Instance()->ShowPopup(PopupType::HintClickWindow);
    // Opening the popup directly goes past the service, which would have refused without an
    // element. The window therefore checks for itself and closes within the next frame.
    Step();
    EXPECT_FALSE(Window().IsHintShown());
    // A warning here, unlike for a refused hint: opening the window with no element is a mistake
    // of the caller.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "without an element to point at"));
}

}  // namespace
}  // namespace game
