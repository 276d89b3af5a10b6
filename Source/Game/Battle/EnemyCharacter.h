#pragma once

#include "Source/Core/Liveness/LogicObject.h"

namespace game {

// An enemy on the battlefield: a logic object, owned by CharacterService, with a pooled view. It holds no
// state; ending it does nothing.
class EnemyCharacter : public LogicObject {
public:
    // Ends the character. An override takes it out of every list and returns its view to its pool.
    virtual void Destroy() {}
};

}  // namespace game
