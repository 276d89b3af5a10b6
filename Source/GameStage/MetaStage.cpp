/*
 * Turns a request for a level into a move to the gameplay stage by way of the transition stage,
 * carrying the requested level inside nested arguments.
 */
#include "Source/GameStage/MetaStage.h"

#include "Source/Game/Events/EventRequestLoadLevel.h"
#include "Source/Game/Get.h"
#include "Source/Game/ViewVars.h"
#include "Source/GameStageSystem/TransitionStageArgs.h"
#include "Source/Utils/NetworkTimeHelper.h"

namespace game {

void MetaStage::Initialize(const std::any& data) {
    AbstractStageBase::Initialize(data);
    _args = ArgsAs<MetaStageArgs>(data);
    Get::ViewVars().MetaStageArgs = _args;
}

void MetaStage::Show() {
    Get::ViewVars().CurrentStage.SetValue(StageName::Meta);
    SubscribeOnView<EventRequestLoadLevel>(
        [this](const EventRequestLoadLevel& e) { OnLevelLoadRequested(e); });
    NetworkTimeHelper::InitNetworkTime(false);
}

void MetaStage::OnLevelLoadRequested(const EventRequestLoadLevel& e) {
    // Set before StageFinished, because the initial value is Gameplay and would name the wrong
    // next step. The real target and its level travel in the arguments: the transition's hold
    // NextStage and the gameplay arguments, which hold the level.
    _nextStage = StageName::Transition;
    auto gameplay = std::make_shared<GameplayStageArgs>();
    gameplay->Level = e.LevelOrigin;
    auto args = std::make_shared<TransitionStageArgs>();
    args->NextStage = StageName::Gameplay;
    args->GameplayArgs = std::move(gameplay);
    StageFinished(this, StageCallbackEventArgs{args});
}

}  // namespace game
