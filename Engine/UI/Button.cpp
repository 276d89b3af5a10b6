/*
 * Turns a left click, or a call to Press, into one run of the OnClick listeners, provided the
 * button is active and interactable at that moment.
 */
#include "Engine/UI/Button.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

ZK_REGISTER_COMPONENT(Button);
ZK_UI_METHOD(Button, Press);

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.Button == PointerButton::Left) {
        Press();
    }
}

void Button::Fields(FieldVisitor& visitor) {
    Selectable::Fields(visitor);
    visitor.Field("OnClick", OnClick);
}

}  // namespace engine
