#pragma once

#include <any>
#include <utility>
#include <vector>

#include "Source/Core/Event.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/IDisposable.h"
#include "Source/GameStageSystem/AbstractStageBase.h"

namespace game {

// Shows one stage of a set at a time and switches to the current stage's NextStage when it finishes. One
// controller holds the top-level stages; the gameplay and meta stages each hold one over their sub-stages.
//
// A finish is handled only from the current stage: one raised by any other stage is ignored with a warning.
// A current stage that finishes with no next stage, or with one that is not in the set, stays shown (logged).
// HideCurrentStage hides a stage once: a second call, or a finish after it, does not hide it again.
class StageController final : public IDisposable {
public:
    // Registers the stages under their ids, in list order; a second stage with an id already there is logged
    // and left out.
    explicit StageController(const std::vector<AbstractStageBase*>& stages);
    ~StageController() override;
    StageController(const StageController&) = delete;
    StageController& operator=(const StageController&) = delete;

    // Raised after every switch made on a finish or a cheat, once the new stage's Show has returned.
    Event<> StageChanged;

    // The current stage, also once hidden; nullptr before the first show.
    IStage* Stage() const { return _stage.Get(); }

    // Shows the stage with that id (Initialize with the data, then Show). Raises no StageChanged.
    void Init(const StageId& stageId, const std::any& data = {});
    // DeInitialize, then Hide, on the current stage, unless it is hidden already.
    void HideCurrentStage();
    // Hides the current stage and shows the one with that id with no data, then raises StageChanged.
    void CheatInit(const StageId& stageId);
    // Stops listening to the stages' finishes; the current stage is not hidden.
    void Dispose() override;

private:
    void HandleStageFinished(IStage* sender, const StageCallbackEventArgs& e);
    AbstractStageBase* Find(const StageId& stageId) const;
    void Show(AbstractStageBase& stage, const std::any& data);

    // In registration order.
    std::vector<std::pair<StageId, LogicRef<AbstractStageBase>>> _stages;
    LogicRef<AbstractStageBase> _stage;
    bool _stageHidden = false;
};

}  // namespace game
