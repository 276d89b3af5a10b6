/*
 * Drives the desktop input path from hand-made SDL events to what a game can observe: touches,
 * mouse buttons, keys, wheel, focus, pause and quit. A test queues events, steps one or more
 * frames, then reads Input, Screen, the app's flags or a UI component. Events queued before the
 * same Step belong to one frame, so where the Step calls fall decides which presses, moves and
 * releases are merged. Positions go in as window pixels counted down from the top and come out as
 * screen points counted up from the bottom.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "Engine/Backends/Desktop/SdlInput.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Engine/Backends/Desktop/DesktopFixture.h"
#include "Tests/Support/UiFixture.h"

namespace engine::desktop {
namespace {

// Counts the calls instead of setting a flag, so a second quit notification would show up as 2.
class QuitProbe : public Component {
public:
    int Quits = 0;
    void OnApplicationQuit() override { ++Quits; }
};

// Events are pushed into SDL's queue as the window system would and read at the next frame's input step.
class WindowInputTest : public zktest::DesktopTest {
protected:
    // Runs before each test body, so the window already exists when a test queues its first event.
    WindowInputTest() { OpenWindow(); }

    // SDL copies the event into its queue, so passing the address of a local is enough here and in
    // the helpers below.
    static void PushButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // Gives the absolute position only. The relative fields are not filled in, so an expected
    // delta has to follow from the positions themselves.
    static void PushMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    // Sets the keycode but no scancode, which suits a mapping that starts from keycodes, as KeyOf
    // does. A held key arrives from SDL as further key-down events with repeat set.
    static void PushKey(bool down, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
    static void PushWheel(float y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // SDL carries the turn twice, as a float and as a whole number. The cast truncates, so 0.5
        // would leave y at 0 while preciseY keeps the half notch.
        e.wheel.preciseY = y;
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }
    static void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        SDL_PushEvent(&e);
    }

    // The screen point of a window pixel (the middle of it, y up from the bottom).
    static Vector2 ScreenOf(int x, int y) { return {x + 0.5f, Height - y - 0.5f}; }
};

TEST_F(WindowInputTest, TheMouseIsTheFingerItsMovesFoldIntoOnePerFrame) {
    EXPECT_TRUE(Input::IsTouchDevice());
    PushButton(true, 100, 200);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).Position, ScreenOf(100, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // Three moves in one frame give one Moved touch at the last position. The delta spans the
    // whole frame: x goes from 100 to 130, and y from 200 to 210 down the window, which is -10 on
    // the screen.
    PushMotion(110, 200);
    PushMotion(120, 205);
    PushMotion(130, 210);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).Position, ScreenOf(130, 210));
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, (Vector2{30, -10}));

    // A held finger that gets no events is still reported, as Stationary.
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);

    PushButton(false, 130, 210);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Ended is visible for one frame; the touch is gone on the next.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Press and release arrive in the same frame, yet a touch has one phase per frame. The release is
// therefore held over: Began on the first step, Ended on the second, no touch on the third. The
// right button adds no touch and, never released, still reads as held at the end.
TEST_F(WindowInputTest, AQuickClickStillBeginsAndEndsAndOtherButtonsStayMouseButtons) {
    PushButton(true, 50, 50);
    PushButton(false, 50, 50);
    PushButton(true, 60, 60, SDL_BUTTON_RIGHT);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(WindowInputTest, AButtonIsClickedWithTheMouse) {
    Ref<SceneObject> canvas = SceneObject::CreateWithRect("Canvas");
    canvas->AddComponent<Canvas>();
    Ref<SceneObject> object = &zktest::ElementAtLowerLeft("Start", *canvas, {100, 100}, {200, 100});
    // The button covers screen x 100 to 300 and y 100 to 200.
    object->AddComponent<Image>();
    int clicks = 0;
    object->AddComponent<Button>().OnClick.AddListener([&] { ++clicks; });
    // Window pixel (150, 800) is screen point (150, 160): on the button.
    PushButton(true, 150, 800);
    Step();
    // The release is 2 pixels right and 1 down from the press, still on the button, so a slightly
    // unsteady hand also clicks.
    PushButton(false, 152, 801);
    Step(2);
    EXPECT_EQ(clicks, 1);
    // A drag that leaves the button does not click it.
    PushButton(true, 150, 800);
    Step();
    // Window y 500 is about 460 on the screen, well above the button's top edge at 200.
    PushMotion(150, 500);
    Step();
    PushButton(false, 150, 500);
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndRepeatsAreNotPresses) {
    PushKey(true, SDLK_ESCAPE);
    PushKey(true, SDLK_a);
    Step();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    // The repeat and the release share a frame. The release must be seen, while the repeat must
    // not count as a new press of the back key.
    PushKey(true, SDLK_ESCAPE, true);
    PushKey(false, SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::BackKeyDown());
    struct Case {
        SDL_Keycode Sdl;
        KeyCode Key;
    };
    // Several SDL keys may share one engine key: keypad enter is Return and the Android back key
    // is Escape. A key without a counterpart, here F1, gives None.
    for (Case c : {Case{SDLK_1, KeyCode::Alpha1}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_SPACE, KeyCode::Space},
                   Case{SDLK_KP_ENTER, KeyCode::Return}, Case{SDLK_AC_BACK, KeyCode::Escape},
                   Case{SDLK_RIGHT, KeyCode::RightArrow}, Case{SDLK_F1, KeyCode::None}}) {
        EXPECT_EQ(KeyOf(c.Sdl), c.Key) << c.Sdl;
    }
}

TEST_F(WindowInputTest, ClosingTheWindowQuitsTheGameAtTheEndOfTheFrame) {
    auto& probe = SceneObject::Create("Probe")->AddComponent<QuitProbe>();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // One step is enough: the frame that reads the quit event is still counted, and the probe has
    // been told by the time Step returns.
    Step();
    EXPECT_TRUE(App().HasQuit());
    EXPECT_EQ(probe.Quits, 1);
    EXPECT_EQ(App().GetTime().FrameCount, 1);
}

TEST_F(WindowInputTest, LosingFocusLiftsTheFingerAndMinimisingPauses) {
    PushButton(true, 100, 100);
    Step();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The button is never released here, so losing focus has to end the touch. It stays listed for
    // this frame as Canceled, not Ended, which lets a game tell an interruption from a real
    // release.
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Canceled);
    EXPECT_FALSE(App().IsFocused());
    EXPECT_TRUE(App().IsPaused());
    // Focus and pause are separate states, so each needs its own event to be undone.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Step();
    EXPECT_TRUE(App().IsFocused());
    EXPECT_FALSE(App().IsPaused());
}

TEST_F(WindowInputTest, TheWheelTurnsAndScrollsTheScrollViewUnderThePointer) {
    Ref<SceneObject> canvas = SceneObject::CreateWithRect("Canvas");
    canvas->AddComponent<Canvas>();
    Ref<SceneObject> viewport = &zktest::ElementAtLowerLeft("Viewport", *canvas, {100, 100}, {300, 300});
    viewport->AddComponent<Image>();
    viewport->AddComponent<RectMask2D>();
    Ref<SceneObject> content = SceneObject::CreateWithRect("Content", &*viewport);
    auto& contentRect = dynamic_cast<RectTransform&>(content->GetTransform());
    // Anchored along the viewport's top edge and as wide as it, so the y size delta is the full
    // height: 1300 against a 300 high viewport leaves 1000 to scroll.
    contentRect.SetAnchorMin({0, 1});
    contentRect.SetAnchorMax({1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 1300});
    contentRect.SetAnchoredPosition({0, 0});
    auto& view = viewport->AddComponent<ScrollRect>();
    view.Content = &contentRect;
    view.Horizontal = false;
    // Settles the view before the wheel turns. Position 1 is the top of the content, so the later
    // drop is measured from a known start.
    Step();
    ASSERT_NEAR(view.VerticalNormalizedPosition(), 1, 1e-4);

    // Over the view (window pixel (200, 700) is screen point (200, 260)), two notches towards the player.
    PushMotion(200, 700);
    PushWheel(-1);
    PushWheel(-1);
    Step();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, -2}));
    // 240 pixels of the 1000 it can scroll.
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.76f, 1e-3);
    // The wheel delta belongs to one frame and falls back to zero without new events.
    Step();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));

    // Away from it the wheel still turns, but moves no view.
    PushMotion(500, 100);
    PushWheel(1);
    Step();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 1}));
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.76f, 1e-3);
    EXPECT_FALSE(ScrollViewUnder({500, 900}, {0, 1}));
}

TEST_F(WindowInputTest, TheScreenFollowsTheWindowsSizeButKeepsAResolutionTheGameAsked) {
    EXPECT_EQ(Screen::Size(), (Vector2{Width, Height}));
    // Half the window's size in both directions, so pixel centre (100.5, 759.5 from the bottom)
    // halves to (50.25, 379.75) below.
    Screen::SetResolution(270, 480, true);
    Step();
    EXPECT_EQ(Screen::Size(), (Vector2{270, 480}));
    // The window's pixel (100, 200) is then screen point (50, 380).
    PushButton(true, 100, 200);
    Step();
    EXPECT_EQ(Input::GetTouch(0).Position, (Vector2{50.25f, 379.75f}));
    // Resizes the real window instead of queueing a made-up event. The new size replaces the
    // resolution asked for earlier.
    SDL_SetWindowSize(Window().NativeWindow(), 600, 800);
    Step(2);
    EXPECT_EQ(Screen::Size(), (Vector2{600, 800}));
}

}  // namespace
}  // namespace engine::desktop
