/*
 * Holds the settings a group applies to the controls below it. Changing Interactable or
 * IgnoreParentGroups, or switching the group on or off, makes each Selectable below re-evaluate
 * itself; alpha and raycast blocking are just stored.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Selectable.h"

namespace engine {

ZK_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 counts as no change.
    alpha = Mathf::Clamp01(alpha);
    if (alpha == _alpha) {
        return;
    }
    _alpha = alpha;
    // The drawn alpha comes from the chain of groups; nothing is rebuilt.
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == _interactable) {
        return;
    }
    _interactable = interactable;
    NotifyChildren();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == _ignoreParentGroups) {
        return;
    }
    _ignoreParentGroups = ignore;
    NotifyChildren();
}

bool CanvasGroup::LetsHitThrough(Vector2, const Camera*) const {
    // A disabled group has no say and returns true; an enabled one answers with its flag, whatever
    // the position or camera.
    return !IsEnabled() || _blocksRaycasts;
}

void CanvasGroup::NotifyChildren() {
    if (!IsAlive()) {
        return;
    }
    for (Selectable* s : GetComponentsInChildren<Selectable>(true)) {
        s->OnCanvasGroupChanged();
    }
}

void CanvasGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("Alpha", _alpha);
    visitor.Field("Interactable", _interactable);
    visitor.Field("BlocksRaycasts", _blocksRaycasts);
    visitor.Field("IgnoreParentGroups", _ignoreParentGroups);
}

}  // namespace engine
