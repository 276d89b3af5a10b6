/*
 * Holds what stages have in common: passing Initialize and DeInitialize down to sub-stages,
 * raising the finish event and releasing view-bus subscriptions. Sub-stages are kept as plain
 * pointers, so whoever adds them must keep them alive as long as they are listed.
 */
#include "Source/GameStageSystem/AbstractStageBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace game {

AbstractStageBase::~AbstractStageBase() {
    // Handlers that outlive their stage would call into freed memory.
    ViewEventBus::Unsubscribe(_subscriptionTokens);
}

void AbstractStageBase::Initialize(const std::any& data) {
    for (const auto& [id, stage] : _subStages) {
        stage->Initialize(data);
    }
}

void AbstractStageBase::DeInitialize() {
    for (const auto& [id, stage] : _subStages) {
        stage->DeInitialize();
    }
    // The tokens are moved out first, so the member list is already empty while the bus
    // unsubscribes them, and the destructor will not release them again.
    std::vector<SubscriptionToken> tokens = std::move(_subscriptionTokens);
    _subscriptionTokens.clear();
    ViewEventBus::Unsubscribe(tokens);
}

void AbstractStageBase::StageFinished(IStage* sender, const StageCallbackEventArgs& args) {
    OnStageFinished.Invoke(sender, args);
}

void AbstractStageBase::AddSubStage(IStage& stage) {
    game::StageId id = stage.StageId();
    // Ids must be unique within a stage; the first one added wins, and the list keeps its order.
    bool present = std::any_of(_subStages.begin(), _subStages.end(),
                               [&id](const auto& entry) { return entry.first == id; });
    if (present) {
        engine::Log::Error(fmt::format("The stage {} already holds a sub-stage {}; the second is not added",
                                       StageIdName(StageId()), StageIdName(id)));
        return;
    }
    _subStages.emplace_back(id, &stage);
}

void AbstractStageBase::LogForeignArgs() const {
    engine::Log::Error(fmt::format(
        "The stage {} was given arguments of another kind; it goes on without them", StageIdName(StageId())));
}

}  // namespace game
