#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Game/Battle/StatValueData.h"

namespace game {

// An enemy record kept with the tables; no table holds it.
class EnemyEconomy {
public:
    std::string EnemyId;
    std::string UnitPrefab;
    std::vector<StatValueData> Stats;

    template <class Io>
    void Members(Io& io) {
        io("EnemyId", EnemyId);
        io("UnitPrefab", UnitPrefab);
        io("Stats", Stats);
    }
};

}  // namespace game
