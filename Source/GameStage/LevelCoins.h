#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Core/Math/Vector3.h"

namespace game {

// The soft-currency coins that killed enemies drop: each drop item view ("Prefabs/2D/DropItemSc") waits
// 0.5 s and flies 0.75 s of game time to the HUD's counter and is credited when it lands, also after the battle that dropped it has ended. When the level is left (next
// level, restart) every coin still in flight is credited at once, so that none lands in the next level,
// whose soft currency starts from nothing.
class LevelCoins {
public:
    LevelCoins() = delete;

    static constexpr float FlightDelay = 0.5f;
    static constexpr float FlightDuration = 0.75f;

    // The drop item view flies from the kill to the target (none: it stays where it dropped).
    static void Launch(int32_t reward, engine::Vector3 from, std::optional<engine::Vector3> to);
    // Credits every coin in flight now.
    static void SettleAll();
    static int32_t InFlight();
    static void Reset();
};

}  // namespace game
