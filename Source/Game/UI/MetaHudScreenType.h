#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// The screens that the menu HUD's buttons open.
enum class MetaHudScreenType : int32_t {
    Shop = 1,
    HeroCollection = 2,
    Campaign = 3,
    Dungeon = 4,
    Talents = 5,
};

}  // namespace game
