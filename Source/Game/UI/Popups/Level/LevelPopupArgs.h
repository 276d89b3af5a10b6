#pragma once
// layer: leaf

#include <any>
#include <vector>

namespace game {

// The pause popup's argument: the active power-ups in the order they are listed. Each entry is handed as it
// stands to one power-up info button's Initialize.
class LevelPausePopupArgs {
public:
    std::vector<std::any> PowerUps;
};

}  // namespace game
