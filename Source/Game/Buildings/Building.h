#pragma once

#include "Source/Core/Liveness/LogicObject.h"

namespace game {

// A placed building (a logic object with a pooled view). Its behaviour comes with the buildings.
class Building : public LogicObject {
public:
    // Ends the building and frees its cell.
    virtual void Destroy() {}
};

}  // namespace game
