#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Game/UI/PowerUps/PowerUpIcon.h"

namespace game {

class PowerUp;

// An active power-up's button in the pause popup. Its click does nothing yet; _popupTarget is where an info
// popup would be anchored.
class PowerUpInfoButton : public AbstractBaseViewUI {
public:
    void Init(LogicRef<PowerUp> powerUp);
    // data: a LogicRef<PowerUp> (the pause popup's list entries); anything else shows none.
    void Initialize(const std::any& data) override;
    PowerUp* GetPowerUp() const { return _powerUp.Get(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<PowerUpIcon> _icon;
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<engine::Transform> _popupTarget;
    LogicRef<PowerUp> _powerUp;
    int _clickListener = 0;
};

}  // namespace game
