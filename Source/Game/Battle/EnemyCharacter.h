#pragma once

#include "Source/Core/Liveness/LogicObject.h"

namespace game {

// An enemy on the battlefield. Its behaviour comes with the characters.
class EnemyCharacter : public LogicObject {
public:
    // Ends the character: out of every list, its view back in its pool.
    virtual void Destroy() {}
};

}  // namespace game
