#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Image.h"

namespace game {

class PowerUp;

// A power-up's icon, with the upgrade arrow for building upgrades.
class PowerUpIcon : public engine::Component {
public:
    void Init(const PowerUp& powerUp);

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _arrowObject;
};

// The icon of a power-up as its image shows it, with the arrow shown exactly for building upgrades.
void ShowPowerUpIcon(const PowerUp& powerUp, engine::Image* icon, engine::SceneObject* arrow);

}  // namespace game
