/*
 * Translates SDL events into calls on Input and the application, and turns wheel movement into
 * scrolling of interface views. Handle acts at once on presses, releases, keys and window changes,
 * but only records pointer moves and wheel turns. Flush then feeds the recorded state once, so it
 * belongs after the frame's last Handle call. A touch runs from Began through optional Moved to
 * Ended or Canceled, with _fingerDown guarding against a second start or end. The wheel ends in
 * ScrollViewUnder, which picks a view by raycast and shifts its normalised position.
 */
#include "Engine/Backends/Desktop/SdlInput.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "Engine/Application/Application.h"
#include "Engine/Backends/Desktop/ViewMapping.h"
#include "Engine/Core/Math/Mathf.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Input/UiRaycaster.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/ScrollRect.h"

namespace engine::desktop {

namespace {

constexpr int Finger = 0;
// How far one notch of the wheel moves a scroll view's content, screen pixels.
constexpr float WheelStepPixels = 120;

// The result is the button index that Input is fed; -1 marks a button that Handle accepts but does
// not feed.
int ButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Moves the normalised position along one axis by that many local units of content.
bool ScrollAxis(ScrollRect& view, int axis, float units) {
    Rect content = view.ContentBounds();
    Rect shown = view.ViewBounds();
    // Only the part of the content that overhangs the view can scroll. With content 1000 high in a
    // view of 400 the range is 600, so 120 units change the position by 0.2. A range of zero or
    // less leaves here before the division.
    float range = axis == 0 ? content.width - shown.width : content.height - shown.height;
    if (units == 0 || range <= 0) {
        return false;
    }
    float now = axis == 0 ? view.HorizontalNormalizedPosition() : view.VerticalNormalizedPosition();
    float next = Mathf::Clamp01(now + units / range);
    // At either end the clamp gives back the same value, and the caller learns that nothing moved.
    if (next == now) {
        return false;
    }
    view.StopMovement();
    axis == 0 ? view.SetHorizontalNormalizedPosition(next) : view.SetVerticalNormalizedPosition(next);
    return true;
}

}  // namespace

KeyCode KeyOf(int key) {
    // SDL's digit and letter codes are consecutive, so an offset is enough. This holds only while
    // KeyCode keeps Alpha0 onwards and A onwards in the same unbroken order.
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

Vector2 EventFeeder::ToScreen(int x, int y) const {
    ScreenToWindow mapping(Screen::Size(), _windowPoints);
    // The middle of the pixel the pointer is on.
    return mapping.ToScreen({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

void EventFeeder::EndTouch(bool cancelled) {
    if (!_fingerDown) {
        return;
    }
    // A move still waiting is newer than the last position fed, so the touch ends there; without
    // one it ends where it was last fed.
    Vector2 at = _pendingMove.value_or(_lastFed);
    // The final stretch of a drag is fed as a move before the end. A release on the spot where the
    // finger last was feeds the end alone.
    if (_pendingMove && *_pendingMove != _lastFed) {
        Input::FeedTouch(Finger, TouchPhase::Moved, at);
    }
    Input::FeedTouch(Finger, cancelled ? TouchPhase::Canceled : TouchPhase::Ended, at);
    _pendingMove.reset();
    _fingerDown = false;
    _lastFed = at;
}

bool EventFeeder::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _app.Quit();
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    _app.SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A finger that was down when the window lost the pointer is lifted as a cancel.
                    EndTouch(true);
                    _app.SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    _app.SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    _app.SetPaused(false);
                    break;
                default:
                    break;
            }
            return true;
        case SDL_MOUSEMOTION: {
            Vector2 at = ToScreen(event.motion.x, event.motion.y);
            _mouse = at;
            if (_fingerDown) {
                _pendingMove = at;
            }
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Press and release share the button lookup and the mapping, and differ only in this
            // flag.
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            int button = ButtonOf(event.button.button);
            if (button < 0) {
                return true;
            }
            Vector2 at = ToScreen(event.button.x, event.button.y);
            _mouse = at;
            if (button == 0) {
                // A press while the finger is down, or a release after a focus loss has already
                // cancelled the touch, leaves the touch alone. The mouse button below is still
                // fed.
                if (down && !_fingerDown) {
                    Input::FeedMousePosition(at);
                    Input::FeedTouch(Finger, TouchPhase::Began, at);
                    _fingerDown = true;
                    _lastFed = at;
                    _pendingMove.reset();
                } else if (!down && _fingerDown) {
                    // The release point replaces any waiting move, so EndTouch finishes the touch
                    // exactly there.
                    _pendingMove = at;
                    EndTouch(false);
                }
            }
            Input::FeedMouseButton(button, down);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            Vector2 turn{event.wheel.preciseX, event.wheel.preciseY};
            // SDL reports a flipped wheel with both signs reversed; negating restores the usual
            // direction.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                turn = -turn;
            }
            // Turns add up until Flush, so several events in one frame scroll once by their sum.
            _wheel = _wheel + turn;
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is swallowed, so holding it feeds a single press.
            if (event.key.repeat != 0) {
                return true;
            }
            KeyCode key = KeyOf(event.key.keysym.sym);
            if (key != KeyCode::None) {
                Input::FeedKey(key, event.type == SDL_KEYDOWN);
            }
            return true;
        }
        default:
            return false;
    }
}

void EventFeeder::Flush() {
    // However many moves came in, at most one is fed, and none if the pointer returned to the
    // position last fed.
    if (_fingerDown && _pendingMove && *_pendingMove != _lastFed) {
        Input::FeedTouch(Finger, TouchPhase::Moved, *_pendingMove);
        _lastFed = *_pendingMove;
    }
    _pendingMove.reset();
    if (_mouse) {
        Input::FeedMousePosition(*_mouse);
        // Kept beyond this flush, so that a wheel turn without pointer movement still knows where
        // to scroll. It has to be updated before the wheel is handled below.
        _lastMouse = *_mouse;
        _mouse.reset();
    }
    if (_wheel.x != 0 || _wheel.y != 0) {
        Input::FeedMouseScroll(_wheel);
        ScrollViewUnder(_lastMouse, _wheel);
        _wheel = Vector2::Zero();
    }
}

bool ScrollViewUnder(Vector2 screenPoint, Vector2 notches) {
    // Hits without a usable scroll view above them in the hierarchy are passed over. The first
    // usable one ends the search even if it can't move, so the wheel does not go through to a view
    // behind it.
    for (const UiRaycastResult& hit : UiRaycaster::RaycastAll(screenPoint)) {
        ScrollRect* view = hit.Target ? hit.Target->GetComponentInParent<ScrollRect>() : nullptr;
        if (!view || !view->IsActiveAndEnabled() || !view->Content) {
            continue;
        }
        RectTransform* viewport = view->ViewRect();
        float scale = viewport ? std::fabs(viewport->LossyScale().y) : 1.0f;
        // Converts screen pixels to the view's local units: at a scale of 2, a notch of 120 pixels
        // is 60 units. A scale of 0 counts as 1 to avoid dividing by it.
        float step = WheelStepPixels / (scale > 0 ? scale : 1.0f);
        bool moved = false;
        if (view->Vertical) {
            moved = ScrollAxis(*view, 1, notches.y * step) || moved;
        }
        if (view->Horizontal) {
            // A view that scrolls only sideways takes the wheel's turn towards the player as a move right.
            float sideways = notches.x - (view->Vertical ? 0.0f : notches.y);
            moved = ScrollAxis(*view, 0, sideways * step) || moved;
        }
        return moved;
    }
    return false;
}

}  // namespace engine::desktop
