#pragma once

#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEvent.h"

namespace engine {

// A control that runs its click listeners when clicked with the primary button (or pressed from code)
// while it is active and interactable. The event system reports one press as OnPointerDown, then at release
// OnPointerClick before OnPointerUp (see EventSystem).
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> OnClick{"a button's click"};

    // Runs the click listeners when the button is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
