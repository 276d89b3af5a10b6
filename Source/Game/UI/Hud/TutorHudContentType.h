#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// Flags of the level HUD's parts that the start tutorial hides and shows. Stored as integers.
enum class TutorHudContentType : int32_t {
    None = 1,
    WaveCounter = 2,
    PreparationTimer = 4,
    DestroyBuildingButton = 8,
    ArmyPanel = 16,
    PauseButton = 32,
    RotateButton = 64,
};

constexpr TutorHudContentType operator|(TutorHudContentType a, TutorHudContentType b) {
    return static_cast<TutorHudContentType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// Whether every flag of part is among given.
constexpr bool HasAllFlags(TutorHudContentType given, TutorHudContentType part) {
    return (static_cast<int32_t>(given) & static_cast<int32_t>(part)) == static_cast<int32_t>(part);
}

}  // namespace game
