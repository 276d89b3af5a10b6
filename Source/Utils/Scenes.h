#pragma once

#include <cstdint>
#include <string>

namespace game {

// The game's scenes; a value names the scene of the same name. Never renumber.
enum class Scenes : int32_t {
    Loading = 0,
    Core = 1,
    Gameplay = 2,
    Meta = 3,
};

// The scene's name; a value outside the enumeration names the scene called by its number ("7").
std::string SceneName(Scenes scene);

}  // namespace game
