#pragma once

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What the event system knows of one pointer (a finger, or a mouse button) while it is pressed or hovers.
class PointerEventData {
public:
    // The finger's id on a touch screen; -1, -2, -3 for the mouse's left, right and middle buttons.
    int PointerId = -1;
    PointerButton Button = PointerButton::Left;
    // Screen pixels, origin bottom left.
    Vector2 Position;
    // Since the last frame.
    Vector2 Delta;
    Vector2 PressPosition;

    // The topmost element under the pointer now, and the camera it was seen through (none on screen space).
    Ref<SceneObject> CurrentRaycast;
    Ref<Camera> EnterEventCamera;
    // The element that took the press (its down handler, else its click handler), and what was hit then.
    Ref<SceneObject> PointerPress;
    Ref<SceneObject> RawPointerPress;
    Ref<Camera> PressEventCamera;
    // The element that would take a drag of this press; the one that receives it once dragging.
    Ref<SceneObject> PointerDrag;
    // The element the pointer is over (enter and exit handlers).
    Ref<SceneObject> PointerEnter;
    Ref<SceneObject> LastPress;

    bool EligibleForClick = false;
    bool Dragging = false;
    // False: the drag begins with the first move, however small.
    bool UseDragThreshold = true;
    int ClickCount = 0;
    double ClickTime = 0;

    bool IsPointerMoving() const { return Delta.SqrMagnitude() > 0; }
    // A handler that uses the event marks it; the controls of this toolkit do not read it.
    bool Used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    bool _used = false;
};

}  // namespace engine
