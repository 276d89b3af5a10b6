#pragma once

#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/EventBase.h"
#include "Source/Core/Liveness/LogicObject.h"

namespace game {

class PowerUp;

// The view-bus records of power-ups.

// An offer card asks to buy its power-up, for soft currency or by a rewarded video.
class EventRequestPurchasePowerUp : public EventBase {
public:
    LogicRef<game::PowerUp> PowerUp;
    bool UseAd = false;
};

// The shop asks for new offers: for soft currency, or else by a rewarded video.
class EventRequestRerollPowerUps : public EventBase {
public:
    bool IsScReroll = false;
};

// The shop popup closed; the power-up shop's phase may finish.
class EventPowerUpShopClosed : public EventBase {};

// Asks for the power-up info popup next to the target; the same target again closes it.
class EventRequestShowPowerUpInfoPopup : public EventBase {
public:
    LogicRef<game::PowerUp> PowerUp;
    engine::Ref<engine::Transform> Target;
};

// The lucky-chance popup closes, claiming its power-ups or not. Nothing handles it yet.
class EventRequestCloseLuckyChancePowerups : public EventBase {
public:
    std::vector<LogicRef<game::PowerUp>> PowerUps;
    bool NeedClaim = false;
};

class EventPowerupLuckyChanceClosed : public EventBase {
public:
    bool IsApplied = false;
    std::vector<LogicRef<game::PowerUp>> Powerups;
};

class EventPowerUpApplied : public EventBase {};

}  // namespace game
