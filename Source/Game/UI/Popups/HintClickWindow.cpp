/*
 * Points at one hint element and hides at the next press: OnShow stores the element, Update
 * follows it and decides when to hide, and OnHide forgets it.
 */
#include "Source/Game/UI/Popups/HintClickWindow.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"

namespace game {

ZK_REGISTER_COMPONENT(HintClickWindow);

namespace {

// The primary button or a touch went down in this frame.
bool PressedThisFrame() {
    if (engine::Input::GetMouseButtonDown(0)) {
        return true;
    }
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.Phase == engine::TouchPhase::Began) {
            return true;
        }
    }
    return false;
}

}  // namespace

void HintClickWindow::OnShow(const std::any& args) {
    AbstractPopupBase::OnShow(args);
    // The pointer form of any_cast gives null for empty or different args instead of throwing;
    // that case is handled as a missing element.
    const auto* data = std::any_cast<HintClickData>(&args);
    _currentElement = data ? data->Element : engine::Ref<HintClickElement>();
    HintClickElement* element = _currentElement.Get();
    if (!element) {
        engine::Log::Warning("The hint window was shown without an element to point at; it hides at once",
                             this);
        // Hide is not called here, because Show would enable the panel right after it. The next
        // Update finds no element and hides the window.
        return;
    }
    if (engine::RectTransform* pointer = _pointerRoot.Get()) {
        // data cannot be null at this point, since an element was found through it. Both scales
        // are written, so a flip does not carry over to the next hint.
        pointer->SetLocalScale(data->FlipVertically ? engine::Vector3{1, -1, 1} : engine::Vector3{1, 1, 1});
    }
    FollowElement(*element);
}

void HintClickWindow::OnHide() {
    AbstractPopupBase::OnHide();
    // While a close transition plays, Update finds no element and the pointer stays where it was.
    _currentElement.Reset();
}

void HintClickWindow::FollowElement(HintClickElement& element) {
    if (engine::RectTransform* pointer = _pointerRoot.Get()) {
        pointer->SetPosition(element.Placement().Position());
    }
}

void HintClickWindow::Update() {
    if (!IsShowed()) {
        return;
    }
    HintClickElement* element = _currentElement.Get();
    if (element) {
        FollowElement(*element);
    }
    // A close transition still playing needs no second hide.
    if (IsOpenOrOpening() && (!element || PressedThisFrame())) {
        Hide();
    }
}

void HintClickWindow::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_pointerRoot", _pointerRoot);
}

}  // namespace game
