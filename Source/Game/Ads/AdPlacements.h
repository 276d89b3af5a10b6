#pragma once
// layer: leaf

#include <string>

namespace game {

// Where an ad is shown: the names the advertising network and analytics know the placements by.
struct AdPlacements {
    AdPlacements() = delete;

    // Interstitial between waves, when a wave is complete.
    static inline const std::string INTER_TRANSITION = "ad_interstitial_wave_transition";
    // Rewarded video: revive after the gate fell.
    static inline const std::string RV_LAST_CHANCE = "ad_rewarded_last_chance";
    // Rewarded video: a new choice of power-ups.
    static inline const std::string RV_POWERUP_REROLL = "ad_rewarded_powerup_reroll";
    // Rewarded video: a power-up bought by ad instead of soft currency.
    static inline const std::string RV_POWERUP_COSTLY = "ad_rewarded_powerup_costly";
    // Rewarded video: restart of a lost level with bonus start resources.
    static inline const std::string RV_RESTART_RESOURCES = "ad_rewarded_restart_resources";
};

}  // namespace game
