/*
 * Shows a power-up through an image and an arrow object. PowerUpIcon passes its own two references
 * to the free function, which other callers can use with theirs.
 */
#include "Source/Game/UI/PowerUps/PowerUpIcon.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"

namespace game {

ZK_REGISTER_COMPONENT(PowerUpIcon);

void ShowPowerUpIcon(const PowerUp& powerUp, engine::Image* icon, engine::SceneObject* arrow) {
    if (icon) {
        icon->SetSprite(engine::AssetRef<engine::Sprite>(powerUp.Icon));
    }
    if (arrow) {
        // Set both ways, so an icon reused for another kind of power-up loses its arrow. Either
        // pointer may be null and is then skipped.
        arrow->SetActive(powerUp.PowerUpType() == PowerUpType::BuildingUpgrade);
    }
}

void PowerUpIcon::Init(const PowerUp& powerUp) {
    ShowPowerUpIcon(powerUp, _icon.Get(), _arrowObject.Get());
}

void PowerUpIcon::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_icon", _icon);
    visitor.Field("_arrowObject", _arrowObject);
}

}  // namespace game
