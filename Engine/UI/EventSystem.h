#pragma once

#include <vector>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Input/UiRaycaster.h"

namespace engine {

class PointerEventData;
class SceneObject;

// Turns the pointer into interface events, once per frame at FrameStage::PointerEvents (right after input
// is sampled, before any Update). Every touch is a pointer of its own (its finger id); without touches the
// mouse's three buttons are pointers -1, -2 and -3 at the mouse position. Each pointer is raycast against
// the interface (UiRaycaster: the topmost element under it).
//
// For one pointer, in one frame:
// - a press: the element under it becomes selected (or the selection is cleared), it gets enter (touch),
//   then OnPointerDown goes to the first element at or above the hit that takes it (the press target; an
//   element that takes only clicks is the press target when none takes the down), and the first element
//   that takes drags gets OnInitializePotentialDrag;
// - while held: enter and exit as it moves (mouse), then, once it has moved more than PixelDragThreshold
//   from where it was pressed (or at the first move without the threshold), OnBeginDrag on the drag target,
//   and from then OnDrag for every frame it moves. A press that becomes a drag gives no click; when the
//   drag goes to another element than the press target, that target gets its OnPointerUp at once;
// - a release: OnPointerClick on the press target, when it is also the first element above the release
//   point that takes clicks and the press gave no drag; then OnPointerUp on the press target; then
//   OnEndDrag on the drag target while dragging; then exit (touch).
// So a control sees down, (begin drag, drag..., ) and at release click, up, end drag: a click is reported
// before the release, which lets a control that repeats its click while held drop the click that ends the
// hold (see the buttons of the game).
class EventSystem {
public:
    EventSystem() = delete;

    // Screen pixels.
    static float PixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    static void Process();

    static SceneObject* CurrentSelected();
    // Sends OnDeselect to the old selection and OnSelect to the new one.
    static void SetSelectedGameObject(SceneObject* object);
    static bool IsPointerOverGameObject(int pointerId = -1);
    static std::vector<UiRaycastResult> RaycastAll(Vector2 screenPosition);
    // The pointer's record, or nullptr when it is neither pressed nor known.
    static const PointerEventData* Pointer(int pointerId);

    static void Reset();
};

}  // namespace engine
