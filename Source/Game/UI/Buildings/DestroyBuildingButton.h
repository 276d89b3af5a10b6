#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/UI/UiEvent.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// The HUD's destroy-mode switch: a click turns destroy mode over; its lit background and hint show while the
// mode is on.
class DestroyBuildingButton : public AbstractBaseViewUI {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    void OnModeChanged(const bool& active);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _activatedBG;
    engine::Ref<engine::SceneObject> _additionalTooltip;
    engine::UiEvent<>::ListenerId _clickListener{};
    bool _listening = false;
};

}  // namespace game
