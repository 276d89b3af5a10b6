#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Graphic.h"

namespace engine {

class Image;

// The tints of a colour-tint transition, one per selection state.
struct ColorBlock {
    Color NormalColor = Color::White();
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color SelectedColor{0.96f, 0.96f, 0.96f, 1};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1;
    // Seconds of real time.
    float FadeDuration = 0.1f;

    void Fields(FieldVisitor& visitor);
};

// The sprites of a sprite-swap transition; the normal state shows the image's own sprite.
struct SpriteState {
    AssetRef<Sprite> HighlightedSprite;
    AssetRef<Sprite> PressedSprite;
    AssetRef<Sprite> SelectedSprite;
    AssetRef<Sprite> DisabledSprite;

    void Fields(FieldVisitor& visitor);
};

// Base of the controls the player presses: a flag that makes it interactable, and a selection state
// (Normal, Highlighted while the pointer is over it, Pressed while pressed, Selected while it holds the
// selection, Disabled while not interactable, first match in the order Disabled, Pressed, Selected,
// Highlighted, Normal). Whenever the state changes the transition runs: a tint of the target graphic, a
// sprite swap on the target image, or nothing; a control may override DoStateTransition for its own.
//
// A control is interactable when its own flag is set and no CanvasGroup above it (up to one that ignores
// its parents) has its Interactable flag off. Without a target graphic set, the graphic on its own object
// is the target.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    enum class TransitionKind { None = 0, ColorTint = 1, SpriteSwap = 2 };

    TransitionKind Transition = TransitionKind::ColorTint;
    ColorBlock Colors;
    SpriteState Sprites;
    Ref<Graphic> TargetGraphic;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own flag and the groups above.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return IsActiveAndEnabled() && IsInteractable() && _isPointerDown; }
    bool IsHighlighted() const { return IsActiveAndEnabled() && IsInteractable() && _isPointerInside; }
    // The target graphic as an image, or nullptr.
    Image* GetImage() const;

    // Takes the selection.
    void Select();
    // A CanvasGroup above changed; the state is evaluated again.
    void OnCanvasGroupChanged();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Fields(FieldVisitor& visitor) override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState(bool instant = false);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _hasSelection = false;
    bool _hasState = false;
    SelectionState _lastState = SelectionState::Normal;
};

}  // namespace engine
