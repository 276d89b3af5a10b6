#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Source/GameStageSystem/AbstractStageBase.h"
#include "Source/GameStageSystem/GameplayStageArgs.h"
#include "Source/GameStageSystem/StageController.h"

namespace game {

class BaseManager;
class TransitionStageArgs;
class LevelViewOrigin;
class EventRequestStartNextLevel;
class EventRequestRestartLevel;
class EventRequestReturnToMenu;

// The stage in which a level is played. At each showing it builds the nine sub-stages anew with their own
// controller, initialises the level managers (made once, at the first showing), shows the level HUD and
// starts the level with level resume (a snapshot was saved) or level load. It owns the ways out of a level:
// the next level and a restart (and a return to the menu that nothing asks for), each through the
// transition back into a fresh showing. It maps the ever-growing level counter onto the levels table.
//
// The sub-stages of a showing stay alive until the next showing builds new ones, so a sub-stage whose
// callback leads out of the level never runs on after its own end.
class GameplayStage final : public AbstractStageBase {
public:
    GameplayStage();
    ~GameplayStage() override;

    game::StageId StageId() const override { return StageName::Gameplay; }
    game::StageId NextStage() const override { return _nextStage; }
    void SetNextStage(game::StageId next) override { _nextStage = next; }

    // data: a GameplayStageArgs or nothing (the level the counter names is played).
    void Initialize(const std::any& data) override;
    void Show() override;
    void Hide() override;

    // The level id for a value of the level counter: itself up to the table's greatest id, then wrapping to
    // the first levels. A counter below 1, or a table without a positive id, gives level 1 (logged).
    static int32_t GetLevelId(int32_t incrementalId);
    static void UpdateLevelViewOrigins();

    // The arguments of the current showing.
    const std::shared_ptr<GameplayStageArgs>& Args() const { return _args; }
    // The sub-stage controller of the current showing; nullptr while hidden.
    StageController* SubStageController() const { return _stageController.get(); }
    const std::vector<std::shared_ptr<BaseManager>>& Managers() const { return _managers; }

    void OnReturnToMenuRequested(const EventRequestReturnToMenu& e);

private:
    std::vector<std::unique_ptr<AbstractStageBase>> GetStages();
    const std::vector<std::shared_ptr<BaseManager>>& GetOrCreateManagers();
    void OnStageChanged();
    void OnStartNextLevelRequested(const EventRequestStartNextLevel& e);
    void OnRestartLevelRequested(const EventRequestRestartLevel& e);
    void CheatTo(SubStageName stage);
    // Everything of the level ends: the current sub-stage, the coins in flight, the level's state.
    void LeaveLevel();
    void FinishTowards(std::shared_ptr<TransitionStageArgs> args);
    // Through the transition into a new showing that plays the level.
    void FinishTowardsLevel(std::shared_ptr<LevelViewOrigin> level, bool giveAdBonus);

    game::StageId _nextStage;
    std::unique_ptr<StageController> _stageController;
    std::vector<std::unique_ptr<AbstractStageBase>> _subStages;
    std::vector<std::shared_ptr<BaseManager>> _managers;
    std::shared_ptr<GameplayStageArgs> _args;
    bool _isAppLoadedPublished = false;
};

}  // namespace game
