#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// What a character's AI is doing. Nothing sets Sleeping yet.
enum class CharacterAiState : int32_t {
    Idle = 0,
    Traveling = 1,
    Fighting = 2,
    Sleeping = 3,
};

}  // namespace game
