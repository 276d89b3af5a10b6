#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Game/Battle/StatType.h"

namespace game {

// One base stat of a unit.
class StatValueData {
public:
    game::StatType StatType{};
    float StatValue{};

    template <class Io>
    void Members(Io& io) {
        io("StatType", StatType);
        io("StatValue", StatValue);
    }
};

}  // namespace game
