#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

class EventMissClick;
class EventRequestShowPowerUpInfoPopup;
class IPowerUpInfoPopup;
class PowerUp;

// Toggles the small power-up info popup next to the object that asked for it: a request for another
// object shows it there, the same object again closes it, and a touch that hits no control closes it. The
// target and the power-up are held weakly: when either goes while the popup shows them, the popup closes.
class PowerUpInfoSelectionService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    // The popup, from the popup manager's source; none without an interface.
    IPowerUpInfoPopup* PowerUpInfoPopup() const;
    const engine::Ref<engine::Transform>& LastRequestedTarget() const { return _lastRequestedTarget; }

private:
    void OnMissClicked(const EventMissClick& event);
    void OnShowPowerUpInfoPopupRequested(const EventRequestShowPowerUpInfoPopup& request);

    engine::Ref<engine::Transform> _lastRequestedTarget;
    LogicRef<PowerUp> _shownPowerUp;
    bool _followsTarget = false;
};

}  // namespace game
