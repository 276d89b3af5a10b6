#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

class EnemyCharacter;

// An enemy took damage. Nothing publishes it yet.
class EventEnemyDamaged : public EventBase {
public:
    EnemyCharacter* Enemy = nullptr;
    float Damage = 0;
    float HealthLost = 0;
    float Exp = 0;
};

}  // namespace game
