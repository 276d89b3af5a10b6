#pragma once

#include "Source/GameStage/SubStages/GameplaySubStage.h"

namespace game {

// Closes a wave: analytics, the rating prompt once at the level and wave of "RateUsLevelWave", the next
// wave, and one frame later the wave-transition interstitial (never waited for) before preparation. With no
// next wave in the table (a cheat on the last wave) the level is complete instead.
class WaveCompleteSubStage final : public GameplaySubStage {
public:
    WaveCompleteSubStage() : GameplaySubStage(SubStageName::WaveComplete, SubStageName::Preparation) {}

    void Show() override;
    // A "RateUsLevelWave" that is missing or holds fewer than two numbers asks for no prompt.
    void CheckShowRateUs();
};

}  // namespace game
