/*
 * Changes a toggle's value and keeps its group, checkmark and listeners in step. Clicks and both
 * public setters end in Set, which may refuse the change; otherwise it stores the value, has the
 * group turn the others off, fades the checkmark and runs the listeners. Joining a group or being
 * enabled while on can also turn the others off, but does not run this toggle's own listeners.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/ToggleGroup.h"

namespace engine {

ZK_REGISTER_COMPONENT(Toggle);
ZK_UI_METHOD(Toggle, SetIsOn);

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) {
        return;
    }
    ToggleGroup* group = _group.Get();
    // The group has a say only while both are active and enabled. With AllowSwitchOff false,
    // switching off the last one on returns before anything is written, so no listener runs.
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (!on && !group->AllowSwitchOff && !group->AnyOtherToggleOn(*this)) {
            return;
        }
    }
    // Stored before the group is told: listeners of the other toggles run inside NotifyToggleOn
    // and must already see this one on.
    _isOn = on;
    if (on && group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        group->NotifyToggleOn(*this, notify);
    }
    PlayEffect(GraphicTransition == ToggleTransition::None);
    if (notify) {
        OnValueChanged.Invoke(_isOn);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) {
        old->UnregisterToggle(*this);
    }
    _group = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) {
            group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* mark = Checkmark.Get()) {
        mark->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0 : Colors.FadeDuration, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.Button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->RegisterToggle(*this);
        if (_isOn && group->IsActiveAndEnabled()) {
            group->NotifyToggleOn(*this, true);
        }
    }
    // Instant, so a toggle that appears shows its state without a fade.
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get()) {
        // _isOn survives being disabled, but the group stops counting this toggle.
        group->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::Fields(FieldVisitor& visitor) {
    Selectable::Fields(visitor);
    visitor.Field("IsOn", _isOn);
    visitor.Field("GraphicTransition", GraphicTransition);
    visitor.Field("Checkmark", Checkmark);
    visitor.Field("Group", _group);
    visitor.Field("OnValueChanged", OnValueChanged);
}

}  // namespace engine
