/*
 * Flips the level's destroy mode flag on a click and mirrors that flag in two scene objects. The
 * click only writes the flag; the objects change through the flag's listener, so a change made
 * elsewhere shows here too. OnEnable and OnDisable add and remove both listeners as a pair,
 * guarded by _listening.
 */
#include "Source/Game/UI/Buildings/DestroyBuildingButton.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"

namespace game {

ZK_REGISTER_COMPONENT(DestroyBuildingButton);

void DestroyBuildingButton::OnEnable() {
    if (_listening) {
        return;
    }
    _listening = true;
    if (engine::Button* button = _button.Get()) {
        // The lambda has no identity to remove it by, so the id is kept for OnDisable.
        _clickListener = button->OnClick.AddListener([] {
            EventVariable<bool>& mode = Get::LevelViewVars().IsDestroyBuildingModeActivated;
            mode.SetValue(!mode.Value());
        });
    }
    Get::LevelViewVars().IsDestroyBuildingModeActivated.AddListener(
        Action<const bool&>::Bind<&DestroyBuildingButton::OnModeChanged>(this), true);
}

void DestroyBuildingButton::OnDisable() {
    if (!_listening) {
        return;
    }
    _listening = false;
    if (engine::Button* button = _button.Get()) {
        button->OnClick.RemoveListener(_clickListener);
    }
    // The action is bound anew from the same method and object as in OnEnable, so nothing has to
    // be stored for it.
    Get::LevelViewVars().IsDestroyBuildingModeActivated.RemoveListener(
        Action<const bool&>::Bind<&DestroyBuildingButton::OnModeChanged>(this));
}

void DestroyBuildingButton::OnModeChanged(const bool& active) {
    for (const auto& object : {_activatedBG, _additionalTooltip}) {
        if (engine::SceneObject* o = object.Get()) {
            o->SetActive(active);
        }
    }
}

void DestroyBuildingButton::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_button", _button);
    visitor.Field("_activatedBG", _activatedBG);
    visitor.Field("_additionalTooltip", _additionalTooltip);
}

}  // namespace game
