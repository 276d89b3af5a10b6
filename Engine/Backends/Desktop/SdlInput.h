#pragma once

#include <optional>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Input/KeyCode.h"

union SDL_Event;

namespace engine {
class Application;
}

namespace engine::desktop {

// The key the game knows for an SDL key; KeyCode::None for the others.
KeyCode KeyOf(int sdlKey);

// Turns the window's events into what Engine/Input is fed, once per frame. The mouse is the finger: the
// primary button's press, drag and release are finger 0's touch (and the primary mouse button); the other
// buttons are mouse buttons; the wheel turns the wheel (and the scroll view under the pointer); Escape (and
// a device's back key) is the back key; closing the window quits the application. Positions are mapped from
// the window's points onto the screen (origin bottom left).
//
// The engine takes one change per finger per frame, so the moves of a frame are folded into its last one.
class EventFeeder {
public:
    explicit EventFeeder(Application& app) : _app(app) {}

    // The window's size in points, as mouse positions count it.
    void SetWindowPoints(Vector2 size) { _windowPoints = size; }

    // One event; true when it was one of the window's or the player's.
    bool Handle(const SDL_Event& event);
    // Feeds what the frame's events left to feed.
    void Flush();

    bool FingerDown() const { return _fingerDown; }

private:
    Vector2 ToScreen(int x, int y) const;
    void EndTouch(bool cancelled);

    Application& _app;
    Vector2 _windowPoints{1, 1};
    bool _fingerDown = false;
    Vector2 _lastFed;
    std::optional<Vector2> _pendingMove;
    // The pointer's latest position, and whether it changed since the last flush.
    std::optional<Vector2> _mouse;
    Vector2 _lastMouse;
    Vector2 _wheel;
};

// Turns the wheel over the interface: the topmost scroll view under the screen point moves its content by
// `notches` (positive y shows what lies above; a view that scrolls only sideways takes y as well).
// False when no scroll view is there or it has nothing to scroll.
bool ScrollViewUnder(Vector2 screenPoint, Vector2 notches);

}  // namespace engine::desktop
