#pragma once

#include "Source/GameStage/SubStages/GameplaySubStage.h"

namespace game {

// Between two waves: asks for the power-up shop popup and waits until it closes. With the fight paused the
// level's time stands still under the key "PowerUpShop" while the shop is open. Without a shop to answer,
// the sub-stage goes on one frame later.
class PowerUpShopSubStage final : public GameplaySubStage {
public:
    static constexpr const char* PauseKey = "PowerUpShop";

    PowerUpShopSubStage() : GameplaySubStage(SubStageName::PowerUpShop, SubStageName::WaveComplete) {}

    void Show() override;
    void Hide() override;

    void OnPowerUpShopClosed() { Finish(); }

private:
    bool _paused = false;
};

}  // namespace game
