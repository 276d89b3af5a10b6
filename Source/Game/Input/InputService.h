#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Input/UiRaycaster.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Event.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Game/UI/PopupType.h"

namespace engine {
class SceneObject;
}

namespace game {

class IClickableView;
class ActivationZoneManager;

// Reads the pointer each frame: the touch screen on a touch device, the mouse elsewhere. It raises the three
// pointer events (down, held, up) for the drags on the battlefield, turns a short, nearly still press into a
// click on the clickable view under it (or publishes EventMissClick when the world has none there), and reads
// the debug keys. Blockers lock input: a lock stops clicks, never the pointer events.
class InputService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};

    // Sets the zone level on the level's activation zone manager; bound by the zone manager's code.
    using ZoneLevelSetter = void (*)(ActivationZoneManager& manager, int32_t level);

    // Screen positions, pixels; z is 0.
    Event<engine::Vector3> OnPointerDown;
    Event<engine::Vector3> OnPointer;
    Event<engine::Vector3> OnPointerUp;
    Event<> OnSecondClick;

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    bool IsInputLocked() const { return !_inputBlockers.empty(); }
    // Where the current or last press began.
    engine::Vector3 MouseDownPos() const { return _mouseDownPos; }

    // Any object serves as blocker (by identity); a blocker counts once however often it locks.
    void LockInput(const void* blocker);
    void UnlockInput(const void* blocker);
    // A view that still takes clicks while input is locked. A view that is a component stops counting when
    // it is destroyed, so that a new view made at the same address is not let through.
    void UnlockInputFor(IClickableView* view);
    void LockInputFor(IClickableView* view);

    // True when any result lies on the layer named "UI".
    static bool IsPointerOverUIElement(const std::vector<engine::UiRaycastResult>& results);

    // Raises OnSecondClick for a secondary click during a valid press. Nothing calls it at present.
    void HandleSecondClickInput();

    // Whether a popup of a type is showing; the popup manager answers. Unset: none is.
    void SetPopupShownQuery(std::function<bool(PopupType)> query) { _isPopupShown = std::move(query); }

    // Binds how the debug keys reach the zone manager; returns the previous binding.
    static ZoneLevelSetter BindZoneLevelSetter(ZoneLevelSetter setter);

private:
    static std::vector<engine::UiRaycastResult> GetEventSystemRaycastResults();
    static bool IsClickOnUI();

    void HandleTouchInput();
    void HandleMouseInput();
    void HandleDebugInput();
    void BeginPress();
    void EndPress(engine::Vector3 position);
    void ProcessClick(engine::Vector3 screenPosition);
    // False when none of the objects carries a clickable view.
    bool ClickHighestPriority(const std::vector<engine::SceneObject*>& objects);
    void Raise(const Event<engine::Vector3>& event, engine::Vector3 position, const char* name);

    bool _isValidMouseDown = false;
    bool _isMouseButtonHeld = false;
    engine::Vector3 _mouseDownPos;
    std::vector<const void*> _inputBlockers;
    std::vector<PopupType> _lockPopupTypes;
    struct AllowedView {
        IClickableView* View = nullptr;
        engine::Ref<engine::Object> Owner;  // not assigned when the view is no scene component
        bool IsGone() const { return Owner.WasAssigned() && !Owner.IsAlive(); }
    };
    std::vector<AllowedView> _allowedClickableViews;
    // Scaled game time; double, so that a press of exactly the time threshold stays a click late in a run.
    double _mouseDownTime = 0;
    float _clickThreshold = 10;
    float _clickTimeThreshold = 0.2f;
    int32_t _fingerIdForMobileInput = -1;
    std::function<bool(PopupType)> _isPopupShown;
};

}  // namespace game
