#pragma once

#include "Source/Core/Liveness/LogicObject.h"

namespace game {

// A unit of the player on the battlefield (a logic object with a pooled view). Its behaviour comes with the
// characters.
class HeroCharacter : public LogicObject {
public:
    // Ends the character: out of every list, its view back in its pool.
    virtual void Destroy() {}
};

}  // namespace game
