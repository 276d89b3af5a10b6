#pragma once
// layer: leaf

#include <cstdint>
#include <string>


namespace game {

// A round record kept with the tables; no table holds it.
class RoundEconomy {
public:
    int32_t LevelId{};
    int32_t RoundId{};
    int32_t NewPegType{};
    float GoalCoef{};
    float ScCoef{};
    bool ShowBoosters{};

    template <class Io>
    void Members(Io& io) {
        io("LevelId", LevelId);
        io("RoundId", RoundId);
        io("NewPegType", NewPegType);
        io("GoalCoef", GoalCoef);
        io("ScCoef", ScCoef);
        io("ShowBoosters", ShowBoosters);
    }
};

}  // namespace game
