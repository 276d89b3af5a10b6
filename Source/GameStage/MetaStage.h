#pragma once

#include <memory>

#include "Source/GameStageSystem/AbstractStageBase.h"
#include "Source/GameStageSystem/MetaStageArgs.h"

namespace game {

class EventRequestLoadLevel;

// The menu layer between levels. Nothing in the level flow leads here; the stage is built and registered
// with the others. Shown, it marks the menu as the current stage, starts a network time query and starts the
// requested level through the transition stage.
class MetaStage final : public AbstractStageBase {
public:
    game::StageId StageId() const override { return StageName::Meta; }
    game::StageId NextStage() const override { return _nextStage; }
    void SetNextStage(game::StageId next) override { _nextStage = next; }

    // data: a MetaStageArgs or nothing; kept in ViewVars.MetaStageArgs too.
    void Initialize(const std::any& data) override;
    void Show() override;
    void Hide() override {}

private:
    void OnLevelLoadRequested(const EventRequestLoadLevel& e);

    game::StageId _nextStage = StageName::Gameplay;
    std::shared_ptr<MetaStageArgs> _args;
};

}  // namespace game
