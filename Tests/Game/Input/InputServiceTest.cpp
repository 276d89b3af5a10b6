/*
 * Drives InputService with mouse, touch and key states fed into engine::Input, one frame at a
 * time, and checks what comes out. Pointer events, clicks on views, miss clicks and zone level
 * calls land in recorders that the fixture sets up in its constructor and the tests compare with
 * expected lists. Input has to be fed before Frame, which steps the engine first and updates the
 * service after it. Buildings are world colliders and panels are interface rects, both placed by
 * screen coordinates, so a test can choose exactly what a pointer hits.
 */
#include "Source/Game/Input/InputService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Input/ITextInput.h"
#include "Engine/Input/IUiHitFilter.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/UiRaycastTarget.h"
#include "Engine/Input/UiSelection.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/EventMissClick.h"
#include "Source/Game/Input/IClickableView.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Ref;
using engine::SceneObject;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// Writes the name of its scene object into a list shared by the probes of a test, so the list
// shows who was clicked and in what order. Clicks has to be set before a click arrives, because
// ProcessClick uses the pointer without a check.
class ClickProbe : public engine::Component, public IClickableView {
public:
    int32_t Prio = 0;
    std::vector<std::string>* Clicks = nullptr;
    void ProcessClick() override { Clicks->push_back(GetSceneObject().Name()); }
    int32_t Priority() const override { return Prio; }
};

// Accepts every location, so an element carrying it is still hit; what the tests look at is the
// mere presence of a filter.
class AcceptingFilter : public engine::Component, public engine::IUiHitFilter {
public:
    bool IsRaycastLocationValid(Vector2) const override { return true; }
};

class TextFieldProbe : public engine::Component, public engine::ITextInput {};

// RecordZoneLevel is a free function without access to the fixture, so its calls are kept in a
// global. The fixture empties it before and after a test to keep one test's calls out of the next.
std::vector<std::pair<ActivationZoneManager*, int32_t>> g_zoneCalls;

void RecordZoneLevel(ActivationZoneManager& manager, int32_t level) {
    g_zoneCalls.emplace_back(&manager, level);
}

// The screen is 1080 x 1920 and the main camera orthographic, one world unit per pixel, looking along +z:
// screen point (x, y) sees the world line (x - 540, y - 960, z).
class InputServiceTest : public zktest::EngineTest {
protected:
    InputServiceTest() {
        Ref<SceneObject> camera = SceneObject::Create("Camera");
        // Buildings stand at z 0 or more, all in front of the camera, and a smaller z is nearer to
        // it.
        camera->GetTransform().SetPosition({0, 0, -100});
        auto& c = camera->AddComponent<engine::Camera>();
        c.Orthographic = true;
        // Half the height of the view: 2 x 960 units on 1920 pixels make one unit per pixel.
        c.OrthographicSize = 960;
        c.IsMainCamera = true;

        _service.Init();
        _service.OnPointerDown.Add([this](Vector3 p) { _pointer.push_back(Format("down", p)); });
        _service.OnPointer.Add([this](Vector3 p) { _pointer.push_back(Format("held", p)); });
        _service.OnPointerUp.Add([this](Vector3 p) { _pointer.push_back(Format("up", p)); });
        ViewEventBus::Subscribe([this](const EventMissClick&) { ++_misses; });
        g_zoneCalls.clear();
        // The binding is static and outlives this fixture's service, so the earlier setter is kept
        // here for TearDown to put back.
        _previousSetter = InputService::BindZoneLevelSetter(&RecordZoneLevel);
    }

    void TearDown() override {
        InputService::BindZoneLevelSetter(_previousSetter);
        g_zoneCalls.clear();
        EngineTest::TearDown();
    }

    // Leaves z out and prints whole numbers without decimals, so a press at (100, 200) becomes
    // "down 100 200".
    static std::string Format(const char* what, Vector3 p) { return fmt::format("{} {} {}", what, p.x, p.y); }

    // A clickable world object seen at the screen point, depth z.
    ClickProbe& Building(const std::string& name, Vector2 screen, float z = 0, int32_t priority = 0) {
        Ref<SceneObject> o = SceneObject::Create(name);
        // The inverse of the camera mapping: screen (100, 500) becomes world (-440, -460).
        o->GetTransform().SetPosition({screen.x - 540, screen.y - 960, z});
        // With one unit per pixel, a building can be hit up to 20 pixels from its centre.
        o->AddComponent<engine::SphereCollider>().Radius = 20;
        auto& probe = o->AddComponent<ClickProbe>();
        probe.Prio = priority;
        probe.Clicks = &_clicks;
        return probe;
    }

    // An interface element covering the screen rect.
    SceneObject& Panel(const std::string& name, Vector2 min, Vector2 size, bool onUiLayer = true) {
        Ref<SceneObject> o = SceneObject::CreateWithRect(name);
        auto& rect = dynamic_cast<engine::RectTransform&>(o->GetTransform());
        // With the pivot in the lower left corner, the position set below is the rect's minimum:
        // min (450, 450) and size (100, 100) cover 450 to 550 both ways.
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetPosition(Vector3::FromXY(min));
        o->AddComponent<engine::UiRaycastTarget>();
        if (onUiLayer) {
            o->SetLayer(engine::Layers::UI);
        }
        return *o;
    }

    // One frame in the order the tests rely on: Step lets the engine take in what was fed, and
    // only then does the service read it.
    void Frame() {
        Step();
        _service.Update(engine::Time::DeltaTime(), engine::Time::GameTime());
    }
    void MouseDown(Vector2 p) {
        Input::FeedMousePosition(p);
        Input::FeedMouseButton(0, true);
        Frame();
    }
    void MouseMove(Vector2 p) {
        Input::FeedMousePosition(p);
        Frame();
    }
    void MouseUp(Vector2 p) {
        Input::FeedMousePosition(p);
        Input::FeedMouseButton(0, false);
        Frame();
    }
    // Press and release fall in two successive frames at the same point, well inside the limits
    // for a click.
    void Click(Vector2 p) {
        MouseDown(p);
        MouseUp(p);
    }
    // The keys go down together in one frame and up together in the next, so a following call is a
    // fresh press and not a held key.
    void PressKeys(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) {
            Input::FeedKey(k, true);
        }
        Frame();
        for (KeyCode k : keys) {
            Input::FeedKey(k, false);
        }
        Frame();
    }

    InputService _service;
    std::vector<std::string> _pointer;
    std::vector<std::string> _clicks;
    int _misses = 0;
    InputService::ZoneLevelSetter _previousSetter = nullptr;
};

using Names = std::vector<std::string>;

// Priorities of two buildings on the same screen point, Near at z 0 and Far at z 50, and the name
// of the one that has to get the click.
struct PriorityCase {
    int32_t Near;
    int32_t Far;
    std::string Expected;
};

TEST_F(InputServiceTest, AClickGoesToTheHighestPriorityViewHitFirstAmongEquals) {
    // Priority beats distance in the first case, and equal priorities (3, 3) fall to the nearer
    // view. Negative values are compared like others: -1 wins over -2.
    const std::vector<PriorityCase> cases{{1, 5, "Far"}, {5, 1, "Near"}, {3, 3, "Near"}, {-2, -1, "Far"}};
    float x = 100;
    for (const auto& c : cases) {
        // Far is created first, so Near cannot win the tie merely by being the older object.
        Building("Far", {x, 500}, 50, c.Far);
        Building("Near", {x, 500}, 0, c.Near);
        _clicks.clear();
        Click({x, 500});
        EXPECT_EQ(_clicks, Names{c.Expected}) << c.Near << " vs " << c.Far;
        // Buildings of earlier cases stay in the scene; 200 pixels between cases keep their 20
        // pixel radii apart.
        x += 200;
    }
    EXPECT_EQ(_misses, 0);
}

TEST_F(InputServiceTest, AClickOnNothingClickablePublishesAMissClick) {
    Click({700, 700});
    EXPECT_EQ(_misses, 1);
    // A collider without a clickable view is no clickable either.
    Ref<SceneObject> rock = SceneObject::Create("Rock");
    rock->GetTransform().SetPosition({0, 0, 0});
    rock->AddComponent<engine::SphereCollider>().Radius = 30;
    // The screen centre, which is world (0, 0), where the rock lies.
    Click({540, 960});
    EXPECT_EQ(_misses, 2);
    EXPECT_TRUE(_clicks.empty());
}

TEST_F(InputServiceTest, APressRaisesDownHeldAndUpWithItsPositions) {
    MouseDown({100, 200});
    MouseMove({130, 240});
    MouseUp({150, 260});
    Frame();
    // A mouse press gives both down and held in its first frame, while the release frame gives up
    // without a held. The extra frame after the release adds nothing.
    EXPECT_EQ(_pointer, (Names{"down 100 200", "held 100 200", "held 130 240", "up 150 260"}));
    // The press position is still readable after the release and has not followed the moves.
    EXPECT_EQ(_service.MouseDownPos(), (Vector3{100, 200, 0}));
    // Moved too far for a click, so no miss click either.
    EXPECT_EQ(_misses, 0);
}

TEST_F(InputServiceTest, OnATouchScreenOnlyTheFirstFingerOfASingleTouchIsFollowed) {
    Input::SetTouchDevice(true);
    Building("Tower", {300, 300});
    Input::FeedTouch(1, TouchPhase::Began, {300, 300});
    Frame();
    Frame();
    Input::FeedTouch(2, TouchPhase::Began, {800, 800});
    Frame();
    Input::FeedTouch(2, TouchPhase::Ended, {800, 800});
    Frame();
    // Four frames, four entries: a touch starts with down alone, unlike the mouse, and then gives
    // one held per frame. The second finger's coming and going at (800, 800) leaves no trace.
    EXPECT_EQ(_pointer, (Names{"down 300 300", "held 300 300", "held 300 300", "held 300 300"}));
    Input::FeedTouch(1, TouchPhase::Moved, {302, 301});
    Input::FeedTouch(1, TouchPhase::Ended, {302, 301});
    Frame();
    Frame();
    EXPECT_EQ(_pointer.back(), "up 302 301");
    EXPECT_EQ(_pointer[_pointer.size() - 2], "held 302 301");
    // The second finger ended nothing: the first finger's release is the click.
    EXPECT_EQ(_clicks, Names{"Tower"});
    _pointer.clear();
    _clicks.clear();

    // A quick tap clicks once.
    Input::FeedTouch(3, TouchPhase::Began, {300, 300});
    // Began and Ended are both fed before a single frame has run, yet neither is lost: down and up
    // are reported without a held between them.
    Input::FeedTouch(3, TouchPhase::Ended, {301, 300});
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(_pointer, (Names{"down 300 300", "up 301 300"}));
    EXPECT_EQ(_clicks, Names{"Tower"});
}

TEST_F(InputServiceTest, APressThatBeginsOverTheInterfaceNeverClicks) {
    // The panel ends at x 400. The press at 398 is on it and the release at 404 is beside it, a
    // move of only 6 pixels, so the distance limit is not what stops the click.
    Panel("Hud", {0, 0}, {400, 400});
    Building("UnderHud", {395, 200});
    Building("BesideHud", {405, 200});
    // Released just outside the panel, over a building.
    MouseDown({398, 200});
    MouseUp({404, 200});
    EXPECT_EQ(_pointer, (Names{"down 398 200", "held 398 200", "up 404 200"}));
    EXPECT_TRUE(_clicks.empty());
    EXPECT_EQ(_misses, 0);
    // The same press beside the panel clicks.
    Click({404, 200});
    // Both buildings reach x 404, but the ray meets BesideHud first: 1 pixel from its centre the
    // sphere's surface is nearer to the camera than UnderHud's surface 9 pixels from its own.
    EXPECT_EQ(_clicks, Names{"BesideHud"});
}

TEST_F(InputServiceTest, InterfaceHitsOffTheUiLayerTakeTheInterfaceRoute) {
    // Priority 9 against the badge's 0: an interface hit is not weighed against world views by
    // priority.
    Building("Behind", {500, 500}, 0, 9);
    SceneObject& badge = Panel("Badge", {450, 450}, {100, 100}, false);
    auto& probe = badge.AddComponent<ClickProbe>();
    probe.Clicks = &_clicks;
    Click({500, 500});
    EXPECT_EQ(_clicks, Names{"Badge"});

    // An element without a clickable view takes the click: nothing happens, and no miss click.
    badge.SetActive(false);
    // With the badge switched off, this label is the only interface element at the point.
    Panel("Label", {450, 450}, {100, 100}, false);
    _clicks.clear();
    Click({500, 500});
    EXPECT_TRUE(_clicks.empty());
    EXPECT_EQ(_misses, 0);

    // A hit on an element with a hit filter leaves the click to the world.
    Panel("Shaped", {450, 450}, {100, 100}, false).AddComponent<AcceptingFilter>();
    Click({500, 500});
    EXPECT_EQ(_clicks, Names{"Behind"});
}

// One press on the target: how far the release is from it, how long it lasts, how fast game time
// runs meanwhile, and whether it has to count as a click.
struct ThresholdCase {
    Vector2 Offset;
    int Frames;  // from the press's frame to the release's
    float TimeScale;
    bool Clicks;
};

class ClickThresholdTest : public InputServiceTest, public testing::WithParamInterface<ThresholdCase> {};

TEST_P(ClickThresholdTest, AClickIsAShortNearlyStillPress) {
    const ThresholdCase& c = GetParam();
    Building("Target", {500, 500});
    // Set before the press, so that the whole press runs at this speed.
    engine::Time::SetTimeScale(c.TimeScale);
    Vector2 at{500, 500};
    MouseDown(at);
    // MouseUp runs the last frame itself, so the loop starts at 1: for Frames = 12 it runs 11
    // frames and the release is the twelfth.
    for (int i = 1; i < c.Frames; ++i) {
        Frame();
    }
    // The largest offset is 10 pixels and the target's radius is 20, so the release is still over
    // the target in every case.
    MouseUp(at + c.Offset);
    EXPECT_EQ(_clicks.size(), c.Clicks ? 1u : 0u);
    // The release hit the target either way; what was no click is no miss click.
    EXPECT_EQ(_misses, 0);
}

// The distance limit is exclusive and the time limit inclusive: 9.9 pixels click and 10 do not,
// while 12 frames click and 13 do not. The slanted offset (6, 8) has length 10, so the straight
// distance counts and not the single axes. At time scale 0 even 120 frames take no game time, and
// the press still clicks.
INSTANTIATE_TEST_SUITE_P(Thresholds, ClickThresholdTest,
                         testing::Values(ThresholdCase{{9.9f, 0}, 1, 1, true},
                                         ThresholdCase{{10, 0}, 1, 1, false},
                                         ThresholdCase{{0, -9.9f}, 1, 1, true},
                                         ThresholdCase{{6, 8}, 1, 1, false},     // 10 pixels aslant
                                         ThresholdCase{{0, 0}, 12, 1, true},     // exactly 0.2 s
                                         ThresholdCase{{0, 0}, 13, 1, false},    //
                                         ThresholdCase{{0, 0}, 120, 0, true}));  // game time stands still

TEST_F(InputServiceTest, BlockersStopClicksButNotPointerEvents) {
    Building("House", {200, 200});
    // Blockers are told apart by address alone; the values of these integers play no part.
    int popupManager = 0;
    int tutorial = 0;
    _service.LockInput(&popupManager);
    _service.LockInput(&popupManager);
    EXPECT_TRUE(_service.IsInputLocked());

    Click({200, 200});
    EXPECT_TRUE(_clicks.empty());
    // A click on a view that is locked out is swallowed: it reaches no view and is no miss click
    // either.
    EXPECT_EQ(_misses, 0);
    EXPECT_EQ(_pointer, (Names{"down 200 200", "held 200 200", "up 200 200"}));
    // Empty ground still reports the miss while locked.
    Click({900, 900});
    EXPECT_EQ(_misses, 1);

    // One blocker counts once however often it locked.
    _service.UnlockInput(&popupManager);
    EXPECT_FALSE(_service.IsInputLocked());
    _service.UnlockInput(&tutorial);  // not there: nothing
    Click({200, 200});
    EXPECT_EQ(_clicks, Names{"House"});

    // With two different blockers the lock holds until the last one is gone, whichever leaves
    // first.
    _service.LockInput(&popupManager);
    _service.LockInput(&tutorial);
    _service.UnlockInput(&popupManager);
    EXPECT_TRUE(_service.IsInputLocked());
    _service.UnlockInput(&tutorial);
    EXPECT_FALSE(_service.IsInputLocked());
}

TEST_F(InputServiceTest, AnAllowedViewTakesClicksWhileLocked) {
    ClickProbe& gate = Building("Gate", {200, 200});
    Building("Shed", {600, 600});
    int blocker = 0;
    _service.LockInput(&blocker);
    _service.UnlockInputFor(&gate);
    // Allowing a view twice is the same as once: the single LockInputFor below takes the
    // permission back.
    _service.UnlockInputFor(&gate);
    Click({200, 200});
    Click({600, 600});
    EXPECT_EQ(_clicks, Names{"Gate"});
    _service.LockInputFor(&gate);
    Click({200, 200});
    // Still the one entry from before, since the blocker was never removed and the gate is now
    // locked out like the shed.
    EXPECT_EQ(_clicks, Names{"Gate"});
}

TEST_F(InputServiceTest, AFailingClickHandlerIsLoggedAndInputGoesOn) {
    class Thrower : public engine::Component, public IClickableView {
    public:
        void ProcessClick() override { throw std::runtime_error("view broke"); }
        int32_t Priority() const override { return 0; }
    };
    Ref<SceneObject> o = SceneObject::Create("Broken");
    // No position is set, so the object is at the world origin and the click at the screen centre
    // (540, 960) hits it.
    o->AddComponent<engine::SphereCollider>().Radius = 20;
    o->AddComponent<Thrower>();
    Click({540, 960});
    // The exception must not leave Update, or it would end this test inside Click; the log entry
    // carries its message.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "view broke"));
    _pointer.clear();
    MouseDown({100, 100});
    EXPECT_EQ(_pointer, (Names{"down 100 100", "held 100 100"}));
}

TEST_F(InputServiceTest, WithoutAMainCameraAClickIsAMissClick) {
    Building("House", {200, 200});
    // The building is still there, but without a main camera the click cannot be traced to it.
    engine::Camera::Main()->IsMainCamera = false;
    Click({200, 200});
    EXPECT_EQ(_misses, 1);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no main camera"));
}

struct ZoneKeyCase {
    std::vector<KeyCode> Keys;
    int32_t Level;
};

TEST_F(InputServiceTest, NumberKeysSetTheZoneLevelTheFirstPressedKeyWinning) {
    auto owner = std::make_shared<int>(0);
    // The manager is only handed through to the binding, never used here.
    auto* manager = reinterpret_cast<ActivationZoneManager*>(owner.get());
    // This shared_ptr shares ownership of the integer but hands out the manager pointer, so
    // releasing it deletes an int and never an ActivationZoneManager.
    Get::LevelViewVars().ActivationZoneManager = std::shared_ptr<ActivationZoneManager>(owner, manager);
    // The level is the key's number less one. Keys pressed together go down in the same frame, and
    // the lower number wins whatever the order they were fed in: 3 and 1 give level 0, 4 and 3
    // give level 2.
    const std::vector<ZoneKeyCase> cases{{{KeyCode::Alpha1}, 0},
                                         {{KeyCode::Alpha2}, 1},
                                         {{KeyCode::Alpha3}, 2},
                                         {{KeyCode::Alpha4}, 3},
                                         {{KeyCode::Alpha3, KeyCode::Alpha1}, 0},
                                         {{KeyCode::Alpha4, KeyCode::Alpha3}, 2}};
    for (const auto& c : cases) {
        g_zoneCalls.clear();
        for (KeyCode k : c.Keys) {
            Input::FeedKey(k, true);
        }
        Frame();
        for (KeyCode k : c.Keys) {
            Input::FeedKey(k, false);
        }
        Frame();
        // One call for the press frame and the release frame together. It is an ASSERT because the
        // next lines read the first entry.
        ASSERT_EQ(g_zoneCalls.size(), 1u);
        EXPECT_EQ(g_zoneCalls[0].first, manager);
        EXPECT_EQ(g_zoneCalls[0].second, c.Level);
    }

    // Typing into a field changes no zone.
    Ref<SceneObject> field = SceneObject::CreateWithRect("NameField");
    field->AddComponent<TextFieldProbe>();
    // The service sees typing through the selection: the selected object carries an ITextInput.
    engine::UiSelection::Select(field.Get());
    g_zoneCalls.clear();
    PressKeys({KeyCode::Alpha2});
    EXPECT_TRUE(g_zoneCalls.empty());
}

TEST_F(InputServiceTest, DebugKeysDoNothingWithoutALevel) {
    // Neither a zone manager nor a level view is set here, so both kinds of debug key have to be
    // ignored without a log entry.
    PressKeys({KeyCode::Alpha1, KeyCode::D});
    PressKeys({KeyCode::Alpha4});
    EXPECT_TRUE(g_zoneCalls.empty());
    EXPECT_FALSE(Get::LevelViewVars().IsDestroyBuildingModeActivated.Value());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(InputServiceTest, TheDKeyFlipsTheDestroyModeOfTheRunningLevel) {
    Ref<SceneObject> level = SceneObject::Create("Level");
    Get::LevelViewVars().LevelView = &level->AddComponent<LevelView>();
    // Typing does not hold it back.
    Ref<SceneObject> field = SceneObject::CreateWithRect("NameField");
    field->AddComponent<TextFieldProbe>();
    engine::UiSelection::Select(field.Get());

    auto& mode = Get::LevelViewVars().IsDestroyBuildingModeActivated;
    // One press flips the mode once, as PressKeys also runs the release frame; the second press
    // flips it back.
    PressKeys({KeyCode::D});
    EXPECT_TRUE(mode.Value());
    PressKeys({KeyCode::D});
    EXPECT_FALSE(mode.Value());
}

TEST_F(InputServiceTest, PointerOverTheInterfaceMeansAHitOnTheUiLayer) {
    SceneObject& onUi = Panel("OnUi", {0, 0}, {10, 10});
    SceneObject& offUi = Panel("OffUi", {0, 0}, {10, 10}, false);
    EXPECT_FALSE(InputService::IsPointerOverUIElement({}));
    EXPECT_FALSE(InputService::IsPointerOverUIElement({{&offUi, 0}}));
    // The hit on the UI layer comes second in the list, so looking at the first hit alone would
    // not be enough.
    EXPECT_TRUE(InputService::IsPointerOverUIElement({{&offUi, 1}, {&onUi, 0}}));
}

}  // namespace
}  // namespace game
