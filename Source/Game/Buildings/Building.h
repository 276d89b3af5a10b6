#pragma once

#include "Source/Core/Liveness/LogicObject.h"

namespace game {

// A building placed on the level's grid: a logic object, owned by BuildingsManager, with a pooled view. It
// holds no state; ending it does nothing.
class Building : public LogicObject {
public:
    // Ends the building. An override frees its cell and returns its view to its pool.
    virtual void Destroy() {}
};

}  // namespace game
