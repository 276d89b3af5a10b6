/*
 * Keeps a record per pointer and turns its movement and button state into handler calls. Process
 * picks touches or the mouse; a pointer then goes through Step, which updates the position,
 * raycasts, and runs Press or Drag and after them Release. The records carry what one frame must
 * remember for the next: the press target, the drag target and the entered object. Handlers run in
 * the middle of these steps and may destroy objects, which is why the targets are held as
 * references that can turn null.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <map>

#include "Engine/Core/StaticReset.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/UiSelection.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

namespace {

constexpr double DoubleClickSeconds = 0.3;

struct State {
    float DragThreshold = 10;
    // A std::map leaves a record where it is when others are added or erased, so the reference
    // used through a step stays valid.
    std::map<int, PointerEventData> Pointers;
};

State& S() {
    static State state;
    return state;
}

Camera* MutableCamera(const Camera* camera) {
    return const_cast<Camera*>(camera);
}

void Raycast(PointerEventData& data) {
    auto hits = UiRaycaster::RaycastAll(data.Position);
    // On a miss both references are cleared; otherwise a press on empty space would go to the
    // element hit in an earlier frame.
    if (hits.empty()) {
        data.CurrentRaycast.Reset();
        data.EnterEventCamera.Reset();
    } else {
        data.CurrentRaycast = hits.front().Target;
        data.EnterEventCamera = MutableCamera(hits.front().EventCamera);
    }
}

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->GetParent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

// Exit from the old chain up to the common ancestor, enter into the new one.
void HandleEnterAndExit(PointerEventData& data, SceneObject* newEnter) {
    SceneObject* old = data.PointerEnter.Get();
    if (old == newEnter) {
        return;
    }
    // The nearest object holding both the old and the new one. Going from Panel/A/Icon to Panel/B
    // it is Panel: Icon and A get the exit, B gets the enter, Panel gets neither. With newEnter
    // null nothing matches, and the whole old chain is exited.
    SceneObject* common = nullptr;
    for (SceneObject* o = old; o; o = o->GetParent()) {
        if (IsAncestorOrSelf(o, newEnter)) {
            common = o;
            break;
        }
    }
    for (SceneObject* o = old; o && o != common; o = o->GetParent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); },
                                                    "OnPointerExit");
    }
    // Changed between the two passes, so exit handlers still find the old object in PointerEnter
    // and enter handlers the new one.
    data.PointerEnter = newEnter;
    std::vector<SceneObject*> chain;
    for (SceneObject* o = newEnter; o && o != common; o = o->GetParent()) {
        chain.push_back(o);
    }
    // The chain was collected from the inside out; walking it backwards lets a parent get its
    // enter before its children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ExecuteEvents::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); },
                                                     "OnPointerEnter");
    }
}

void Press(PointerEventData& data, bool touch) {
    data.Reset();
    data.EligibleForClick = true;
    data.Delta = {};
    data.Dragging = false;
    // Restored before this press sends its pointer events, so a handler that turns it off affects
    // this press alone.
    data.UseDragThreshold = true;
    data.PressPosition = data.Position;
    SceneObject* current = data.CurrentRaycast.Get();
    data.PressEventCamera = data.EnterEventCamera;

    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (selectable != EventSystem::CurrentSelected()) {
        EventSystem::SetSelectedGameObject(nullptr);
    }
    if (touch) {
        HandleEnterAndExit(data, current);
    }
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); }, "OnPointerDown");
    if (!pressed) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    }
    double now = Time::UnscaledTimeAsDouble();
    // Counted from press to press on the same target. For a mouse button, whose record outlives
    // the release, presses at 0, 0.2 and 0.4 seconds count 1, 2 and 3, since each gap is below
    // 0.3. Unscaled time keeps this independent of the game's time scale.
    if (pressed && pressed == data.LastPress.Get() && now - data.ClickTime < DoubleClickSeconds) {
        ++data.ClickCount;
    } else {
        data.ClickCount = 1;
    }
    data.ClickTime = now;
    data.PointerPress = pressed;
    data.RawPointerPress = current;
    data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (SceneObject* drag = data.PointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); },
            "OnInitializePotentialDrag");
    }
}

void Drag(PointerEventData& data) {
    SceneObject* drag = data.PointerDrag.Get();
    if (!drag) {
        return;
    }
    if (!data.Dragging) {
        float moved = (data.Position - data.PressPosition).SqrMagnitude();
        float threshold = S().DragThreshold;
        // Both sides are squared to spare a square root. With a threshold of 10, a move of (6, 7)
        // gives 85 against 100 and stays a press; (8, 8) gives 128 and starts the drag.
        bool start = data.UseDragThreshold ? moved > threshold * threshold : data.IsPointerMoving();
        if (!start) {
            return;
        }
        data.Dragging = true;
        data.EligibleForClick = false;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); },
                                                  "OnBeginDrag");
        SceneObject* press = data.PointerPress.Get();
        // Typically a button inside a scrolling list: it gets its up now and is forgotten, so
        // Release sends it no second one. When one object is both targets, its up waits for
        // Release.
        if (press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); },
                                                      "OnPointerUp");
            data.PointerPress.Reset();
            data.RawPointerPress.Reset();
        }
    }
    // The drag target may have gone while it began.
    if (SceneObject* target = data.PointerDrag.Get(); target && data.IsPointerMoving()) {
        // The frame that begins the drag reaches this too, so OnDrag can follow OnBeginDrag at
        // once.
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); }, "OnDrag");
    }
}

void Release(PointerEventData& data, bool touch) {
    SceneObject* current = data.CurrentRaycast.Get();
    SceneObject* press = data.PointerPress.Get();
    SceneObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (press && press == clickTarget && data.EligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); },
                                                     "OnPointerClick");
    }
    // Read again, because the click handler may have destroyed the press target.
    if (SceneObject* p = data.PointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(data); },
                                                  "OnPointerUp");
    }
    if (SceneObject* drag = data.PointerDrag.Get(); drag && data.Dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); }, "OnEndDrag");
    }
    // Remembered before the press target is cleared; Press compares against it to count clicks.
    data.LastPress = press;
    data.EligibleForClick = false;
    data.PointerPress.Reset();
    data.RawPointerPress.Reset();
    data.PointerDrag.Reset();
    data.Dragging = false;
    if (touch) {
        // A lifted finger is over nothing, so its whole chain is exited, while the mouse stays
        // over what lies beneath it.
        HandleEnterAndExit(data, nullptr);
    } else {
        HandleEnterAndExit(data, current);
    }
}

void Step(PointerEventData& data, Vector2 position, bool pressed, bool released, bool touch) {
    // Must be taken before Position is overwritten.
    data.Delta = position - data.Position;
    data.Position = position;
    Raycast(data);
    if (pressed) {
        Press(data, touch);
    } else {
        if (!touch) {
            HandleEnterAndExit(data, data.CurrentRaycast.Get());
        }
        if (data.PointerPress || data.PointerDrag) {
            Drag(data);
        }
    }
    // Not an alternative to the press: when both fall in one frame, Press and Release run in turn
    // and a quick tap still clicks.
    if (released) {
        Release(data, touch);
    }
}

void ProcessTouches() {
    State& s = S();
    for (const Touch& touch : Input::Touches()) {
        bool began = touch.Phase == TouchPhase::Began;
        bool ended = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
        auto [it, added] = s.Pointers.try_emplace(touch.FingerId);
        PointerEventData& data = it->second;
        // A new record starts at the finger's place, so its first delta is zero and not the
        // distance from the origin.
        if (added) {
            data.PointerId = touch.FingerId;
            data.Position = touch.Position;
        }
        Step(data, touch.Position, began, ended, true);
        if (ended) {
            s.Pointers.erase(touch.FingerId);
        }
    }
}

void ProcessMouse() {
    State& s = S();
    Vector2 position = Input::MousePosition().XY();
    for (int button = 0; button < Input::MouseButtonCount; ++button) {
        // Buttons 0, 1 and 2 become -1, -2 and -3. The negative sign is what tells mouse records
        // from fingers in Process.
        int id = -1 - button;
        auto [it, added] = s.Pointers.try_emplace(id);
        PointerEventData& data = it->second;
        if (added) {
            data.PointerId = id;
            data.Button = static_cast<PointerButton>(button);
            data.Position = position;
        }
        // Hover follows the left button's pointer alone.
        if (button != 0 && !Input::GetMouseButton(button) && !Input::GetMouseButtonUp(button)) {
            // An idle button still follows the mouse, so its next press gets one frame's delta
            // instead of the way covered since its last use.
            data.Delta = position - data.Position;
            data.Position = position;
            continue;
        }
        Step(data, position, Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button), false);
    }
}

[[maybe_unused]] const bool Registered = StaticReset::Register("EventSystem", [] { EventSystem::Reset(); });

}  // namespace

float EventSystem::PixelDragThreshold() {
    return S().DragThreshold;
}

void EventSystem::SetPixelDragThreshold(float pixels) {
    S().DragThreshold = std::max(pixels, 0.0f);
}

void EventSystem::Process() {
    // A touch device comes here even with no touches, so that the cleanup below also runs after
    // the last finger has gone.
    if (Input::TouchCount() > 0 || Input::IsTouchDevice()) {
        ProcessTouches();
        // Fingers that are gone without an end are forgotten.
        std::erase_if(S().Pointers, [](const auto& entry) {
            if (entry.first < 0) {
                return false;
            }
            const auto& touches = Input::Touches();
            return std::none_of(touches.begin(), touches.end(),
                                [&](const Touch& t) { return t.FingerId == entry.first; });
        });
    } else {
        ProcessMouse();
    }
}

SceneObject* EventSystem::CurrentSelected() {
    return UiSelection::Selected();
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    SceneObject* old = UiSelection::Selected();
    if (old == object) {
        return;
    }
    // The selection changes before either handler runs, so OnDeselect is sent when the new object
    // is already the selected one.
    UiSelection::Select(object);
    if (old) {
        ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); }, "OnDeselect");
    }
    if (object) {
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); }, "OnSelect");
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = S().Pointers.find(pointerId);
    // Answers from the object entered when the pointer was last processed, without a new raycast;
    // an unknown pointer gives false.
    return it != S().Pointers.end() && it->second.PointerEnter.IsAlive();
}

std::vector<UiRaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    return UiRaycaster::RaycastAll(screenPosition);
}

const PointerEventData* EventSystem::Pointer(int pointerId) {
    auto it = S().Pointers.find(pointerId);
    return it == S().Pointers.end() ? nullptr : &it->second;
}

void EventSystem::Reset() {
    // Drops the records without sending exit, up or end-drag events, and puts the drag threshold
    // back to 10.
    S() = State{};
}

}  // namespace engine
