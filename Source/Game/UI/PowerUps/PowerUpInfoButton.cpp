/*
 * Holds a reference to one power-up and passes it to the icon widget. The click listener lives
 * exactly from OnEnable to OnDisable.
 */
#include "Source/Game/UI/PowerUps/PowerUpInfoButton.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"

namespace game {

ZK_REGISTER_COMPONENT(PowerUpInfoButton);

void PowerUpInfoButton::Init(LogicRef<PowerUp> powerUp) {
    _powerUp = std::move(powerUp);
    if (PowerUp* shown = _powerUp.Get(); shown && _icon) {
        _icon->Init(*shown);
    }
}

void PowerUpInfoButton::Initialize(const std::any& data) {
    // Another type gives null here, not an exception, and an empty reference then replaces the
    // earlier power-up.
    const auto* powerUp = std::any_cast<LogicRef<PowerUp>>(&data);
    Init(powerUp ? *powerUp : LogicRef<PowerUp>());
}

void PowerUpInfoButton::OnEnable() {
    if (engine::Button* button = _clickButton.Get()) {
        _clickListener = button->OnClick.AddListener([] {});
    }
}

void PowerUpInfoButton::OnDisable() {
    if (engine::Button* button = _clickButton.Get()) {
        button->OnClick.RemoveListener(_clickListener);
    }
    // The handle belongs to the listener just removed; the next OnEnable stores a new one.
    _clickListener = 0;
}

void PowerUpInfoButton::Fields(engine::FieldVisitor& visitor) {
    AbstractBaseViewUI::Fields(visitor);
    visitor.Field("_icon", _icon);
    visitor.Field("_clickButton", _clickButton);
    visitor.Field("_popupTarget", _popupTarget);
}

}  // namespace game
