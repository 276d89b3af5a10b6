#pragma once

#include <cstdint>

namespace game {

// The mixer group a sound plays into.
enum class AudioGroup : int32_t { Undefined = 0, Music = 1, Sfx = 2, UI = 3 };

}  // namespace game
