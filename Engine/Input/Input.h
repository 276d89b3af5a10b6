#pragma once

#include <vector>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"

namespace engine {

// What the player's fingers, mouse and keys do, as of this frame. Positions are screen pixels, origin bottom
// left.
//
// The backend (or a test) feeds changes at any time; they take effect at the next input step of the frame
// (Sample), and the "this frame" states (a button or key that went down or up, a touch that began, moved or
// ended) hold until the input step after that. A control changes at most once per frame: a second change of
// the same button, key or finger fed before the step waits for the following frame, so a press and a release
// fed together are seen as a press, then a release, never as nothing.
//
// While fingers are on the screen the pointer (MousePosition) follows the first of them, as phones report it.
class Input {
public:
    static constexpr int MouseButtonCount = 3;  // 0 primary, 1 secondary, 2 middle

    // Whether the game runs on a touch screen (the input service reads touches there, else the mouse).
    static bool IsTouchDevice();
    static void SetTouchDevice(bool touchDevice);

    static int TouchCount();
    // Throws std::out_of_range for an index outside [0, TouchCount()).
    static Touch GetTouch(int index);
    // In the order the fingers went down.
    static const std::vector<Touch>& Touches();

    // Buttons outside [0, MouseButtonCount) are never down.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // z is 0.
    static Vector3 MousePosition();
    // How far the mouse wheel turned this frame, in notches (y up is away from the player, x right); the sum
    // of what was fed since the previous input step.
    static Vector2 MouseScrollDelta();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The phone's back key arrives as Escape.
    static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }

    // Feeding, by the backend or by tests.
    static void FeedMousePosition(Vector2 position);
    static void FeedMouseButton(int button, bool down);
    // Adds to the next frame's wheel turn; a value that is not finite is dropped.
    static void FeedMouseScroll(Vector2 delta);
    static void FeedKey(KeyCode key, bool down);
    // A finger the input does not know must begin first, and a known finger cannot begin again; such
    // feeds are logged and dropped. An ended or cancelled finger is gone at the following step.
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);

    // The frame's input step: applies what was fed since the last one. The application calls it.
    static void Sample();

    static void Reset();
};

}  // namespace engine
