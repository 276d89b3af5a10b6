#pragma once

#include <memory>

#include "Source/GameStage/SubStages/GameplaySubStage.h"
#include "Source/GameStageSystem/GameplayStageArgs.h"

namespace game {

class LevelEconomy;

// Starts a level fresh from its row of the levels table: its world view, its wave 1, gate, start resources
// (and the ad bonus after a rewarded restart) and cards; announces the start and hands over to preparation
// one frame later. A level id with no row, or a level with no wave 1, is logged and the level still hands
// over, with no field or no wave to prepare.
class LevelLoadSubStage final : public GameplaySubStage {
public:
    LevelLoadSubStage() : GameplaySubStage(SubStageName::LevelLoad, SubStageName::Preparation) {}

    // data: the gameplay stage's GameplayStageArgs, or nothing.
    void Initialize(const std::any& data) override;
    void Show() override;

    // Puts the level's world view on the board: the template by background, the camera at the preparation
    // view, the grid and the zone. Shared with the level resume.
    static void LoadLevelWorld(const LevelEconomy& level);

private:
    const LevelEconomy* LoadCurrentLevel();
    void SetStartResources(const LevelEconomy& level);
    void GiveAdBonusResources(const LevelEconomy& level);

    std::shared_ptr<GameplayStageArgs> _args;
};

}  // namespace game
