#pragma once

#include "Engine/Input/IUiHitGate.h"
#include "Engine/Scene/Component.h"

namespace engine {

// A transparency group: its alpha multiplies into every graphic below it, and it can make its subtree not
// interactable or let the pointer through it.
class CanvasGroup : public Component, public IUiHitGate {
public:
    float Alpha() const { return _alpha; }
    // Clamped to [0, 1]; the graphics below redraw.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    // The selectable controls below re-evaluate their state.
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    // True: the groups above it do not reach below it.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    bool LetsHitThrough(Vector2 screenPosition, const Camera* eventCamera) const override;

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override { NotifyChildren(); }
    void OnDisable() override { NotifyChildren(); }

private:
    void NotifyChildren();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
