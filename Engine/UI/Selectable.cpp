/*
 * Keeps a control's look in step with how it is being used. Pointer, selection and canvas group
 * callbacks record a flag or report a change, then go through
 * EvaluateAndTransitionToSelectionState, which works out one state from the flags and runs
 * DoStateTransition when that state differs from the last one shown. Enabling the control forces a
 * transition without a fade, while disabling it clears the flags and puts back the Normal look
 * directly. A callback that changes a flag must set it before evaluating, since the state is
 * computed from the flags at that moment.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/UiMethods.h"

namespace engine {

ZK_REGISTER_COMPONENT(Selectable);
ZK_UI_METHOD(Selectable, Select);
ZK_UI_METHOD(Selectable, SetInteractable);

void ColorBlock::Fields(FieldVisitor& visitor) {
    visitor.Field("NormalColor", NormalColor);
    visitor.Field("HighlightedColor", HighlightedColor);
    visitor.Field("PressedColor", PressedColor);
    visitor.Field("SelectedColor", SelectedColor);
    visitor.Field("DisabledColor", DisabledColor);
    visitor.Field("ColorMultiplier", ColorMultiplier);
    visitor.Field("FadeDuration", FadeDuration);
}

void SpriteState::Fields(FieldVisitor& visitor) {
    visitor.Field("HighlightedSprite", HighlightedSprite);
    visitor.Field("PressedSprite", PressedSprite);
    visitor.Field("SelectedSprite", SelectedSprite);
    visitor.Field("DisabledSprite", DisabledSprite);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == _interactable) {
        return;
    }
    // The flag is stored before the selection is dropped, so an evaluation run from OnDeselect
    // already yields Disabled instead of passing through Normal.
    _interactable = interactable;
    if (!interactable && EventSystem::CurrentSelected() == &GetSceneObject()) {
        EventSystem::SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

// Walks from the control's own object up to the root and stops at the first enabled group that is
// not interactable. Disabled groups are skipped entirely, including their wish to ignore parents.
bool Selectable::IsInteractable() const {
    if (!_interactable) {
        return false;
    }
    for (const SceneObject* o = &GetSceneObject(); o; o = o->GetParent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            if (!group->Interactable()) {
                return false;
            }
            // Stopping is put off until all groups on this object have been checked, so a group
            // that ignores its parents still applies its own flag and those of its siblings.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            break;
        }
    }
    return true;
}

// The order of the tests is the priority. After a click, with the pointer still over the control,
// both _hasSelection and _isPointerInside are true and the result is Selected; Highlighted returns
// once the selection moves elsewhere.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (_isPointerDown) {
        return SelectionState::Pressed;
    }
    if (_hasSelection) {
        return SelectionState::Selected;
    }
    if (_isPointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

Image* Selectable::GetImage() const {
    // The cast gives nullptr both for an empty target and for a graphic of another kind, so a
    // sprite swap then does nothing.
    return dynamic_cast<Image*>(TargetGraphic.Get());
}

void Selectable::Select() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        EventSystem::SetSelectedGameObject(&GetSceneObject());
    }
}

void Selectable::OnCanvasGroupChanged() {
    // A control that is off needs no work here, because OnEnable evaluates the groups again.
    if (IsActiveAndEnabled()) {
        EvaluateAndTransitionToSelectionState();
    }
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.Button != PointerButton::Left) {
        return;
    }
    if (IsInteractable()) {
        Select();
    }
    // The press is recorded even when the control is not interactable. The state stays Disabled
    // then, but turns to Pressed if the control becomes interactable while the button is held.
    _isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Matches the filter in OnPointerDown, so releasing another button does not end a left press.
    if (data.Button != PointerButton::Left) {
        return;
    }
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect() {
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect() {
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    SelectionState state = CurrentSelectionState();
    // Repeated events in the same state would otherwise restart the fade. _hasState is needed
    // because _lastState starts as Normal, which must not count as already shown.
    if (_hasState && state == _lastState && !instant) {
        return;
    }
    _hasState = true;
    _lastState = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (Transition) {
        case TransitionKind::None:
            return;
        case TransitionKind::ColorTint: {
            Graphic* target = TargetGraphic.Get();
            if (!target) {
                return;
            }
            Color tint = Colors.NormalColor;
            switch (state) {
                case SelectionState::Normal:
                    tint = Colors.NormalColor;
                    break;
                case SelectionState::Highlighted:
                    tint = Colors.HighlightedColor;
                    break;
                case SelectionState::Pressed:
                    tint = Colors.PressedColor;
                    break;
                case SelectionState::Selected:
                    tint = Colors.SelectedColor;
                    break;
                case SelectionState::Disabled:
                    tint = Colors.DisabledColor;
                    break;
            }
            // The fade goes to the state's tint times the multiplier; a duration of 0 makes the
            // change immediate.
            target->CrossFadeColor(tint * Colors.ColorMultiplier, instant ? 0 : Colors.FadeDuration, true, true);
            return;
        }
        case TransitionKind::SpriteSwap: {
            Image* image = GetImage();
            if (!image) {
                return;
            }
            switch (state) {
                case SelectionState::Normal:
                    // An empty reference removes the override, so the image shows its own sprite
                    // again.
                    image->SetOverrideSprite(AssetRef<Sprite>());
                    break;
                case SelectionState::Highlighted:
                    image->SetOverrideSprite(Sprites.HighlightedSprite);
                    break;
                case SelectionState::Pressed:
                    image->SetOverrideSprite(Sprites.PressedSprite);
                    break;
                case SelectionState::Selected:
                    image->SetOverrideSprite(Sprites.SelectedSprite);
                    break;
                case SelectionState::Disabled:
                    image->SetOverrideSprite(Sprites.DisabledSprite);
                    break;
            }
            return;
        }
    }
}

void Selectable::Awake() {
    // A target that was set beforehand is kept; the object's own graphic is just the fallback.
    if (!TargetGraphic) {
        TargetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    _hasState = false;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    _isPointerDown = false;
    _isPointerInside = false;
    _hasSelection = false;
    _hasState = false;
    // Called directly because an evaluation returns early on an inactive control and would give
    // Disabled for one that is not interactable. Overrides of DoStateTransition therefore also get
    // this Normal call.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Fields(FieldVisitor& visitor) {
    visitor.Field("Interactable", _interactable);
    visitor.Field("Transition", Transition);
    visitor.Field("Colors", Colors);
    visitor.Field("SpriteState", Sprites);
    visitor.Field("TargetGraphic", TargetGraphic);
}

}  // namespace engine
