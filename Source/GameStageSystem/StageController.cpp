/*
 * Switches between registered stages by listening to their finish events. A finish passes the
 * checks in HandleStageFinished, then the current stage is hidden, the previous stage's id is
 * recorded and Show makes the target current. Switches run synchronously inside the finishing
 * stage's own call. The stages are held through LogicRef, so a destroyed stage reads as nullptr
 * instead of a dangling pointer.
 */
#include "Source/GameStageSystem/StageController.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Game/Get.h"
#include "Source/Game/ViewVars.h"

namespace game {

namespace {

using FinishListener = Action<IStage*, const StageCallbackEventArgs&>;

std::string NameOf(const IStage* stage) {
    return stage ? StageIdName(stage->StageId()) : std::string("none");
}

}  // namespace

StageController::StageController(const std::vector<AbstractStageBase*>& stages) {
    for (AbstractStageBase* stage : stages) {
        if (!stage) {
            continue;
        }
        StageId id = stage->StageId();
        if (Find(id)) {
            engine::Log::Error(
                fmt::format("Two stages have the id {}; the second is left out", StageIdName(id)));
            continue;
        }
        _stages.emplace_back(id, LogicRef<AbstractStageBase>(stage));
        stage->OnStageFinished.Add(FinishListener::Bind<&StageController::HandleStageFinished>(this));
    }
}

StageController::~StageController() {
    Dispose();
}

// Gives nullptr both for an unknown id and for a registered stage that no longer exists.
AbstractStageBase* StageController::Find(const StageId& stageId) const {
    for (const auto& [id, stage] : _stages) {
        if (id == stageId) {
            return stage.Get();
        }
    }
    return nullptr;
}

void StageController::Show(AbstractStageBase& stage, const std::any& data) {
    engine::Log::Info("Showing stage " + StageIdName(stage.StageId()));
    // The stage becomes current before its own code runs, so a finish raised from inside
    // Initialize or Show is accepted as coming from the current stage.
    _stage = &stage;
    _stageHidden = false;
    stage.Initialize(data);
    stage.Show();
}

void StageController::Init(const StageId& stageId, const std::any& data) {
    AbstractStageBase* stage = Find(stageId);
    if (!stage) {
        engine::Log::Error(fmt::format("There is no stage {} to show", StageIdName(stageId)));
        return;
    }
    Show(*stage, data);
}

void StageController::HideCurrentStage() {
    AbstractStageBase* current = _stage.Get();
    if (!current || _stageHidden) {
        return;
    }
    // Marked first, so that a hide reached again from inside these calls does nothing.
    _stageHidden = true;
    current->DeInitialize();
    current->Hide();
}

void StageController::HandleStageFinished(IStage* sender, const StageCallbackEventArgs& e) {
    AbstractStageBase* current = _stage.Get();
    if (!current || sender != static_cast<IStage*>(current)) {
        engine::Log::Warning(fmt::format("The stage {} finished while {} is the current one; ignored",
                                         NameOf(sender), NameOf(current)));
        return;
    }
    // The next stage is read and looked up before anything is hidden. A missing or unknown target
    // therefore leaves the current stage running, and DeInitialize cannot affect the choice.
    StageId next = current->NextStage();
    if (IsNone(next)) {
        engine::Log::Warning(fmt::format("The stage {} finished with no next stage; it stays",
                                         StageIdName(current->StageId())));
        return;
    }
    AbstractStageBase* target = Find(next);
    if (!target) {
        engine::Log::Error(
            fmt::format("The stage {} finished towards {}, which is not one of its set; it stays",
                        StageIdName(current->StageId()), StageIdName(next)));
        return;
    }
    HideCurrentStage();
    // Recorded between hide and show, so the new stage can already read in Initialize where the
    // player came from.
    Get::ViewVars().PreviosStage = current->StageId();
    Show(*target, e.ObjArgs);
    // If A leads to B and B finishes towards C inside its own Show, the inner switch raises the
    // event first and this one follows; listeners then see C as the current stage both times.
    StageChanged.Invoke();
}

void StageController::CheatInit(const StageId& stageId) {
    AbstractStageBase* target = Find(stageId);
    if (!target) {
        engine::Log::Error(fmt::format("There is no stage {} to switch to", StageIdName(stageId)));
        return;
    }
    // Unlike a finish, this needs neither a NextStage nor a current stage; before the first show
    // nothing is hidden and PreviosStage keeps its value.
    AbstractStageBase* current = _stage.Get();
    HideCurrentStage();
    if (current) {
        Get::ViewVars().PreviosStage = current->StageId();
    }
    Show(*target, {});
    StageChanged.Invoke();
}

// Only the listeners are removed. The registered stages and the current one stay known, so Init
// and CheatInit can still show them, but their finishes no longer switch anything.
void StageController::Dispose() {
    for (const auto& [id, stage] : _stages) {
        if (AbstractStageBase* alive = stage.Get()) {
            alive->OnStageFinished.Remove(FinishListener::Bind<&StageController::HandleStageFinished>(this));
        }
    }
}

}  // namespace game
