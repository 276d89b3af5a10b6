#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The game configuration record of the publisher's remote configuration. A text the remote side did not
// send is blank.
struct GameConfig {
    // The game economy table, as JSON text.
    std::string GameEconomy;
    // The levels economy table, as JSON text.
    std::string LevelsEconomy;
    // Delivered too, but the game always uses its built-in shop table.
    std::string ShopEconomy;
    // Seconds of play before interstitials may appear.
    int32_t Interstitial_start_timer = 0;
};

}  // namespace engine
