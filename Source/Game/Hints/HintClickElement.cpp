/*
 * Turns the life of an interface element into registration events on the view bus. Enabling and
 * disabling drive the registration under the type's name, while SetAndRegisterId drives a second
 * one under a composed id that outlasts disabling and goes at destruction. Both kinds carry the
 * element's index, by which the receiver tells apart elements that share an id.
 */
#include "Source/Game/Hints/HintClickElement.h"

#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Hints/EventRegisterHintClickElement.h"

namespace game {

ZK_REGISTER_COMPONENT(HintClickElement);

namespace {

// The next free index, shared by every element of the run.
int32_t& NextIndex() {
    static int32_t index = 0;
    return index;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("HintClickElement", [] { NextIndex() = 0; });

}  // namespace

// Takes the current number and moves the counter on: the first element gets 0, the second 1.
HintClickElement::HintClickElement() : _myIndex(NextIndex()++) {}

engine::Transform& HintClickElement::Placement() {
    if (!_transform) {
        _transform = &GetTransform();
    }
    return *_transform;
}

void HintClickElement::OnEnable() {
    if (_registerSelfOnEnable) {
        SendDefaultRegistrationEvent();
    }
}

void HintClickElement::OnDisable() {
    if (_registerSelfOnEnable) {
        SendUnregistration(EnumToName(_type));
    }
}

void HintClickElement::OnDestroy() {
    // An element that is gone is no target: what SetAndRegisterId registered goes with it (disabling keeps
    // it, as a pooled widget is re-bound when it shows again).
    SetUnregister();
}

void HintClickElement::Register() {
    SendDefaultRegistrationEvent();
}

void HintClickElement::SendDefaultRegistrationEvent() {
    SendRegistration(EnumToName(_type));
}

// The old id is withdrawn before the new one overwrites it, since _lastRegisteredId is the sole
// record of what to withdraw. With type CurrencyPanel and id "7" the element registers as
// "CurrencyPanel_7"; with type None, as "7".
void HintClickElement::SetAndRegisterId(const std::string& id) {
    SetUnregister();
    _lastRegisteredId = _type == HintClickElementType::None ? id : EnumToName(_type) + "_" + id;
    SendRegistration(_lastRegisteredId);
}

// The id is kept, so a repeated call sends the event again; HintClickService ignores it when the
// registration is already gone.
void HintClickElement::SetUnregister() {
    if (!_lastRegisteredId.empty()) {
        SendUnregistration(_lastRegisteredId);
    }
}

void HintClickElement::SendRegistration(const std::string& id) {
    EventRegisterHintClickElement event;
    event.IsRegistering = true;
    event.HintClickId = id;
    event.HintClickData = HintClickData{engine::Ref<HintClickElement>(this), _flipVertically, _myIndex};
    ViewEventBus::Publish(event);
}

// Sends the index with no element. Without any data the service would drop all registrations of
// the id, other elements' included.
void HintClickElement::SendUnregistration(const std::string& id) const {
    EventRegisterHintClickElement event;
    event.IsRegistering = false;
    event.HintClickId = id;
    HintClickData data;
    data.Index = _myIndex;
    event.HintClickData = data;
    ViewEventBus::Publish(event);
}

void HintClickElement::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_type", _type);
    visitor.Field("_flipVertically", _flipVertically);
    visitor.Field("_registerSelfOnEnable", _registerSelfOnEnable);
}

}  // namespace game
