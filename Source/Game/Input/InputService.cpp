/*
 * Turns touch or mouse state into pointer events and clicks, once per Update. BeginPress records
 * where and when a press starts and whether it may become a click; EndPress compares the release
 * with that record and hands a short, still press to ProcessClick. That tries the interface, then
 * the world, and ClickHighestPriority picks the one view to call. The lock is consulted at that
 * last step, so pointer events and missed clicks still go out while input is locked.
 */
#include "Source/Game/Input/InputService.h"

#include <algorithm>
#include <array>
#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/IUiHitFilter.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/UiSelection.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/EventMissClick.h"
#include "Source/Game/Input/IClickableView.h"
#include "Source/Game/LevelViewVars.h"

namespace game {

namespace {

// Shared by all instances of the service; null until something is bound.
InputService::ZoneLevelSetter g_zoneLevelSetter = nullptr;

// What the view or listener code does wrong is logged; the input state stays whole.
template <class F>
void Guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Exception in {}: {}", what, e.what()));
    } catch (...) {
        engine::Log::Error(fmt::format("Exception in {}", what));
    }
}

engine::Vector3 Flat(engine::Vector2 position) {
    return engine::Vector3::FromXY(position);
}

}  // namespace

// Returns the setter it replaces, so a caller can put it back later; passing nullptr unbinds.
InputService::ZoneLevelSetter InputService::BindZoneLevelSetter(ZoneLevelSetter setter) {
    ZoneLevelSetter previous = g_zoneLevelSetter;
    g_zoneLevelSetter = setter;
    return previous;
}

void InputService::Init() {
    Service::Init();
    _lockPopupTypes = {};
}

void InputService::Update(float /*deltaTime*/, float /*totalTime*/) {
    if (engine::Input::IsTouchDevice()) {
        HandleTouchInput();
    } else {
        HandleMouseInput();
    }
    HandleDebugInput();
}

// Blockers are compared by address and held once each: two locks by the same blocker are undone by
// one unlock. A null blocker is ignored.
void InputService::LockInput(const void* blocker) {
    if (blocker && std::find(_inputBlockers.begin(), _inputBlockers.end(), blocker) == _inputBlockers.end()) {
        _inputBlockers.push_back(blocker);
    }
}

void InputService::UnlockInput(const void* blocker) {
    std::erase(_inputBlockers, blocker);
}

void InputService::UnlockInputFor(IClickableView* view) {
    if (!view) {
        return;
    }
    // Entries of gone views are cleared before the search. A new view can be created at the
    // address of a destroyed one, and the stale entry would then pass for it and keep it from
    // being added.
    std::erase_if(_allowedClickableViews, [](const AllowedView& a) { return a.IsGone(); });
    bool known = std::any_of(_allowedClickableViews.begin(), _allowedClickableViews.end(),
                             [view](const AllowedView& a) { return a.View == view; });
    if (!known) {
        // The interface pointer alone cannot tell whether its object still exists, so an engine
        // reference is stored beside it. The dynamic_cast crosses from IClickableView to the
        // engine object and gives null for a view that is not one.
        _allowedClickableViews.push_back(
            {view, engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(view))});
    }
}

void InputService::LockInputFor(IClickableView* view) {
    std::erase_if(_allowedClickableViews,
                  [view](const AllowedView& a) { return a.View == view || a.IsGone(); });
}

bool InputService::IsPointerOverUIElement(const std::vector<engine::UiRaycastResult>& results) {
    // With no layer named "UI" the lookup is negative and no element counts as interface, so each
    // press may become a click.
    int uiLayer = engine::Layers::NameToLayer("UI");
    if (uiLayer < 0) {
        return false;
    }
    return std::any_of(results.begin(), results.end(), [uiLayer](const engine::UiRaycastResult& r) {
        return r.Target && r.Target->GetLayer() == uiLayer;
    });
}

std::vector<engine::UiRaycastResult> InputService::GetEventSystemRaycastResults() {
    return engine::UiRaycaster::RaycastAll(engine::Input::MousePosition().XY());
}

bool InputService::IsClickOnUI() {
    return IsPointerOverUIElement(GetEventSystemRaycastResults());
}

// A handler's exception ends in the log, so the press still goes on to its next step.
void InputService::Raise(const Event<engine::Vector3>& event, engine::Vector3 position, const char* name) {
    Guarded(name, [&] { event.Invoke(position); });
}

void InputService::BeginPress() {
    // Decided at the start of the press: one that begins over an element of the "UI" layer cannot
    // become a click, wherever it is released. Interface elements on other layers pass here and
    // are met again in ProcessClick.
    _isValidMouseDown = !IsPointerOverUIElement(GetEventSystemRaycastResults());
    _mouseDownPos = engine::Input::MousePosition();
    _mouseDownTime = engine::Time::GameTimeAsDouble();
    Raise(OnPointerDown, _mouseDownPos, "a pointer-down handler");
}

void InputService::EndPress(engine::Vector3 position) {
    if (!_isValidMouseDown) {
        return;
    }
    engine::Vector2 moved = position.XY() - _mouseDownPos.XY();
    double held = engine::Time::GameTimeAsDouble() - _mouseDownTime;
    // The distance must stay below its threshold, while the time may equal its own. A move of (3,
    // 4) has length 5, so a distance threshold of 5 refuses it.
    if (moved.Magnitude() < _clickThreshold && held <= static_cast<double>(_clickTimeThreshold)) {
        ProcessClick(position);
        _isValidMouseDown = false;
    }
}

void InputService::HandleTouchInput() {
    using engine::Input;
    using engine::TouchPhase;
    // A press starts only from a lone touch and is then followed by finger id, so a second finger
    // joining does not disturb it. If the first finger lifts while the second stays, the second
    // starts nothing, as its phase is no longer Began.
    if (Input::TouchCount() == 1) {
        engine::Touch first = Input::GetTouch(0);
        if (first.Phase == TouchPhase::Began) {
            _fingerIdForMobileInput = first.FingerId;
            BeginPress();
        }
    }
    if (_fingerIdForMobileInput == -1) {
        return;
    }
    const auto& touches = Input::Touches();
    auto tracked = std::find_if(touches.begin(), touches.end(), [this](const engine::Touch& t) {
        return t.FingerId == _fingerIdForMobileInput;
    });
    if (tracked == touches.end()) {
        return;
    }
    engine::Touch touch = *tracked;
    if (touch.Phase == TouchPhase::Moved || touch.Phase == TouchPhase::Stationary) {
        Raise(OnPointer, Flat(touch.Position), "a pointer handler");
    }
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
        // The finger is released first; the pointer-up handlers then run before the click is
        // judged, the same order as for the mouse.
        _fingerIdForMobileInput = -1;
        Raise(OnPointerUp, Flat(touch.Position), "a pointer-up handler");
        EndPress(Flat(touch.Position));
    }
}

void InputService::HandleMouseInput() {
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        BeginPress();
    }
    bool held = Input::GetMouseButton(0);
    if (held) {
        Raise(OnPointer, Input::MousePosition(), "a pointer handler");
    }
    // The release is found by comparing with the previous frame: held then and not held now.
    // _isMouseButtonHeld is therefore updated last.
    if (_isMouseButtonHeld && !held) {
        engine::Vector3 position = Input::MousePosition();
        Raise(OnPointerUp, position, "a pointer-up handler");
        EndPress(position);
    }
    _isMouseButtonHeld = held;
}

void InputService::HandleSecondClickInput() {
    using engine::Input;
    if (!_isValidMouseDown) {
        return;
    }
    bool second = Input::GetMouseButtonDown(1) || Input::GetKeyDown(engine::KeyCode::Space) ||
                  (Input::TouchCount() >= 2 && Input::GetTouch(1).Phase == engine::TouchPhase::Began);
    if (second) {
        Guarded("a second-click handler", [this] { OnSecondClick.Invoke(); });
    }
}

void InputService::HandleDebugInput() {
    using engine::Input;
    using engine::KeyCode;
    static constexpr std::array<KeyCode, 4> ZoneKeys{KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                                     KeyCode::Alpha4};
    LevelViewVars& level = Get::LevelViewVars();
    // The key's place in the array is the zone level: Alpha1 gives 0 and Alpha4 gives 3. The loop
    // stops at the first key found down, so two keys pressed in one frame change the zone once, to
    // the lower level.
    for (int32_t zoneLevel = 0; zoneLevel < static_cast<int32_t>(ZoneKeys.size()); ++zoneLevel) {
        if (!Input::GetKeyDown(ZoneKeys[static_cast<size_t>(zoneLevel)])) {
            continue;
        }
        // Typing into a field is not a zone change; without a level there is no zone to change.
        if (!engine::UiSelection::IsEditingText() && level.ActivationZoneManager) {
            if (g_zoneLevelSetter) {
                Guarded("the zone level debug key",
                        [&] { g_zoneLevelSetter(*level.ActivationZoneManager, zoneLevel); });
            } else {
                engine::Log::Warning("The zone level debug key has no zone manager binding");
            }
        }
        break;
    }
    if (Input::GetKeyDown(KeyCode::D) && level.LevelView) {
        level.IsDestroyBuildingModeActivated.SetValue(!level.IsDestroyBuildingModeActivated.Value());
    }
}

void InputService::ProcessClick(engine::Vector3 screenPosition) {
    // The interface first, at the engine's pointer position.
    auto uiHits = GetEventSystemRaycastResults();
    // One element with a hit filter among the hits is enough to make the click pass through the
    // whole interface to the world.
    bool filtered = std::any_of(uiHits.begin(), uiHits.end(), [](const engine::UiRaycastResult& r) {
        return r.Target->GetComponent<engine::IUiHitFilter>() != nullptr;
    });
    if (!uiHits.empty() && !filtered) {
        // A listed popup that is shown swallows the click: no view is called and no miss is
        // published. Without _isPopupShown this check holds nothing back.
        for (PopupType type : _lockPopupTypes) {
            if (_isPopupShown && _isPopupShown(type)) {
                return;
            }
        }
        std::vector<engine::SceneObject*> objects;
        for (const auto& hit : uiHits) {
            objects.push_back(hit.Target);
        }
        // The result is not needed: an interface hit ends the click even when none of the elements
        // is clickable, so nothing behind it in the world is reached.
        ClickHighestPriority(objects);
        return;
    }

    // Then the world, through the main camera.
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::Ray ray = camera->ScreenPointToRay(screenPosition);
        auto hits =
            engine::Physics::RaycastAll(ray, engine::Physics::Infinity, engine::Layers::DefaultRaycastLayers,
                                        engine::QueryTriggerInteraction::UseGlobal);
        std::vector<engine::SceneObject*> objects;
        for (const auto& hit : hits) {
            objects.push_back(&hit.Collider->GetSceneObject());
        }
        // Hits without a clickable view among them count as a miss, just like no hits.
        if (!objects.empty() && ClickHighestPriority(objects)) {
            return;
        }
    } else {
        engine::Log::Warning("A click found no main camera to cast from");
    }
    PublishOnView(EventMissClick{});
}

bool InputService::ClickHighestPriority(const std::vector<engine::SceneObject*>& objects) {
    IClickableView* best = nullptr;
    for (engine::SceneObject* object : objects) {
        auto* view = object->GetComponent<IClickableView>();
        // The strict comparison lets the earlier object win a tie: with priorities 1, 5, 5 the
        // second is chosen.
        if (view && (!best || view->Priority() > best->Priority())) {
            best = view;
        }
    }
    if (!best) {
        return false;
    }
    // The lock is checked after the choice, against the winner alone. A view of lower priority
    // does not step in for a blocked one, even if it is on the allowed list.
    bool allowed = !IsInputLocked() ||
                   std::any_of(_allowedClickableViews.begin(), _allowedClickableViews.end(),
                               [best](const AllowedView& a) { return a.View == best && !a.IsGone(); });
    if (allowed) {
        Guarded("a click handler", [best] { best->ProcessClick(); });
    }
    // True also when the lock held the click back: a view was hit, so the caller must not report a
    // miss.
    return true;
}

}  // namespace game
