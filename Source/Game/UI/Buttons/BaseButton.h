#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace game {

// A button with two authored looks, active and inactive, and a flag that chooses between them. Every state
// transition applies the active look unless the button is disabled or the flag is off; writing the flag
// applies its look at once, whatever the interactable flag says.
template <class TState>
class BaseButton : public engine::Button {
public:
    bool IsActiveVisualState() const { return _isActiveVisualState; }
    void SetIsActiveVisualState(bool active) {
        _isActiveVisualState = active;
        ApplyVisualState(active ? &_activeState : &_inactiveState);
    }

    // The image takes the state's back sprite (an empty one clears it), each text and icon its colour.
    virtual void ApplyVisualState(const TState* state) {
        if (!state) {
            engine::Log::Error("VisualState is NULL, please check!");
            return;
        }
        if (engine::Image* image = GetImage()) {
            image->SetSprite(state->BackSprite);
        }
        for (const auto& entry : state->TextColors) {
            if (engine::TextLabel* text = entry.Text.Get()) {
                text->SetColor(entry.DefaultColor);
            }
            if (engine::Image* icon = entry.Icon.Get()) {
                icon->SetColor(entry.DefaultColor);
            }
        }
    }

    void Fields(engine::FieldVisitor& visitor) override {
        engine::Button::Fields(visitor);
        visitor.Field("_activeState", _activeState);
        visitor.Field("_inactiveState", _inactiveState);
        visitor.Field("_mainText", _mainText);
        visitor.Field("_isActiveVisualState", _isActiveVisualState);
    }

protected:
    void DoStateTransition(SelectionState state, bool instant) override {
        engine::Button::DoStateTransition(state, instant);
        bool active = state != SelectionState::Disabled && _isActiveVisualState;
        ApplyVisualState(active ? &_activeState : &_inactiveState);
    }

    TState _activeState;
    TState _inactiveState;
    engine::Ref<engine::TextLabel> _mainText;
    bool _isActiveVisualState = true;
};

}  // namespace game
