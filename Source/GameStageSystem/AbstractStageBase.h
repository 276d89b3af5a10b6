#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Source/Core/Event.h"
#include "Source/Core/Events/SubscriptionToken.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/GameStageSystem/IStage.h"
#include "Source/GameStageSystem/StageCallbackEventArgs.h"

namespace game {

// Base of every stage and sub-stage. A stage ends itself by setting its NextStage (where that depends on what
// happened) and calling StageFinished with itself as sender and the next stage's arguments.
//
// Stages are logic objects: their owner (the stage service, or the stage that holds them as sub-stages)
// keeps them, every other holder a LogicRef. The view-bus subscriptions a stage makes through SubscribeOnView
// live until its next DeInitialize, or until it is destroyed.
class AbstractStageBase : public IStage, public LogicObject {
public:
    using SubStageList = std::vector<std::pair<game::StageId, IStage*>>;

    ~AbstractStageBase() override;

    virtual void SetNextStage(game::StageId next) = 0;

    // Raised by StageFinished with the sender and the next stage's arguments.
    Event<IStage*, const StageCallbackEventArgs&> OnStageFinished;

    // Forwards to every sub-stage, in the order they were added.
    void Initialize(const std::any& data) override;
    // Forwards to every sub-stage, then releases every view-bus subscription the stage made.
    void DeInitialize() override;

    // The sub-stages by id, in the order they were added; the stage that adds them owns them.
    const SubStageList& SubStages() const { return _subStages; }

protected:
    AbstractStageBase() = default;

    virtual void StageFinished(IStage* sender, const StageCallbackEventArgs& args);

    // Subscribes on the view bus until the next DeInitialize. An empty handler subscribes nothing and gives
    // an empty token.
    template <class T>
    SubscriptionToken SubscribeOnView(std::function<void(const T&)> handler) {
        if (!handler) {
            return {};
        }
        SubscriptionToken token = ViewEventBus::Subscribe<T>(std::move(handler));
        if (token) {
            _subscriptionTokens.push_back(token);
        }
        return token;
    }
    // The event type comes from the handler's parameter.
    template <class F>
    SubscriptionToken SubscribeOnView(F&& handler) {
        return SubscribeOnView<HandlerEvent<F>>(
            std::function<void(const HandlerEvent<F>&)>(std::forward<F>(handler)));
    }

    // A sub-stage whose id is already there is refused with an error line.
    void AddSubStage(IStage& stage);
    void ClearSubStages() { _subStages.clear(); }

    // The argument record handed to Initialize: a std::shared_ptr<T>, or nothing. Anything else is logged as
    // an error and read as nothing.
    template <class T>
    std::shared_ptr<T> ArgsAs(const std::any& data) const {
        if (!data.has_value()) {
            return nullptr;
        }
        if (const auto* args = std::any_cast<std::shared_ptr<T>>(&data)) {
            return *args;
        }
        LogForeignArgs();
        return nullptr;
    }

    std::vector<SubscriptionToken> _subscriptionTokens;

private:
    void LogForeignArgs() const;

    SubStageList _subStages;
};

}  // namespace game
