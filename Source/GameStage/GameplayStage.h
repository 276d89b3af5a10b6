#pragma once

#include <memory>

#include "Source/GameStageSystem/AbstractStageBase.h"
#include "Source/GameStageSystem/GameplayStageArgs.h"

namespace game {

// The stage in which a level is played. For now it only takes its arguments and marks itself as the current
// stage; the level's sub-stages come with it later.
class GameplayStage final : public AbstractStageBase {
public:
    game::StageId StageId() const override { return StageName::Gameplay; }
    game::StageId NextStage() const override { return _nextStage; }
    void SetNextStage(game::StageId next) override { _nextStage = next; }

    // data: a GameplayStageArgs or nothing.
    void Initialize(const std::any& data) override;
    void Show() override;
    void Hide() override {}

    // The arguments of the current showing; none when it was given none.
    const std::shared_ptr<GameplayStageArgs>& Args() const { return _args; }

private:
    game::StageId _nextStage;
    std::shared_ptr<GameplayStageArgs> _args;
};

}  // namespace game
