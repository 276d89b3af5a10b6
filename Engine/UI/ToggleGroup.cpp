/*
 * Keeps the list of toggles that take part in a group and enforces that one being on excludes the
 * others. Toggles add themselves when enabled and leave when disabled, so the queries see
 * registered toggles only. Toggle::Set asks AnyOtherToggleOn before switching off and calls
 * NotifyToggleOn after switching on.
 */
#include "Engine/UI/ToggleGroup.h"

#include <algorithm>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/UI/Toggle.h"

namespace engine {

ZK_REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t.IsAlive(); });
    if (std::none_of(_toggles.begin(), _toggles.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; })) {
        _toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t.IsAlive() || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because the listeners run below may register or unregister toggles and so
    // change _toggles.
    for (const auto& ref : std::vector<Ref<Toggle>>(_toggles)) {
        Toggle* other = ref.Get();
        if (!other || other == &toggle || !other->IsOn()) {
            continue;
        }
        // Written directly instead of through Set, so the AllowSwitchOff check cannot refuse it.
        // With A on and B clicked, B is already on here; A's listeners get false, then B's get
        // true.
        other->_isOn = false;
        other->PlayEffect(other->GraphicTransition == Toggle::ToggleTransition::None);
        if (notify) {
            other->OnValueChanged.Invoke(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

bool ToggleGroup::AnyOtherToggleOn(const Toggle& toggle) const {
    return std::any_of(_toggles.begin(), _toggles.end(),
                       [&](const Ref<Toggle>& t) { return t && t.Get() != &toggle && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : _toggles) {
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) {
            out.push_back(toggle);
        }
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = AllowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse the last one: with A and B on, A goes
    // off because B is still on, but B would stay.
    AllowSwitchOff = true;
    for (const auto& ref : std::vector<Ref<Toggle>>(_toggles)) {
        if (Toggle* t = ref.Get()) {
            if (notify) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
    AllowSwitchOff = allow;
}

void ToggleGroup::Start() {
    // A group that allows no "none" starts with one on.
    if (!AllowSwitchOff && !AnyTogglesOn()) {
        for (const auto& t : _toggles) {
            if (Toggle* toggle = t.Get(); toggle && toggle->IsActiveAndEnabled()) {
                toggle->SetIsOn(true);
                // Leaves the loop at once, as listeners run by SetIsOn may have changed _toggles.
                // The first enabled toggle in registration order wins.
                break;
            }
        }
    }
}

void ToggleGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("AllowSwitchOff", AllowSwitchOff);
}

}  // namespace engine
