#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEvent.h"

namespace engine {

class ToggleGroup;

// A control that flips on and off when clicked. Its checkmark graphic fades in when on and out when off
// (FadeDuration of real time, at once while it is not shown). In a group, turning it on turns the others off,
// and the last one on can be turned off only when the group allows none.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    UiEvent<bool> OnValueChanged{"a toggle's change"};
    ToggleTransition GraphicTransition = ToggleTransition::Fade;
    Ref<Graphic> Checkmark;

    bool IsOn() const { return _isOn; }
    // Runs the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
