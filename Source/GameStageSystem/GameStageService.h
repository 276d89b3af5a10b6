#pragma once

#include <memory>
#include <vector>

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/GameStageSystem/AbstractStageBase.h"
#include "Source/GameStageSystem/StageController.h"

namespace game {

// Drives the stages of the game. First in the start order. It owns the four top-level stages and their
// controller for the whole run.
class GameStageService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 10000};
    static constexpr int TargetFrameRate = 60;

    GameStageService();
    ~GameStageService() override;

    // Captures the main thread's synchronisation context as Get::UiContext before any other service starts.
    void PreInit(EventVariable<int32_t>& lockCounter) override;
    // Sets the display up, builds the stages (loading, transition, meta, gameplay) and their controller, and
    // shows the loading stage. The other services have run PreInit, not yet Init.
    void Init() override;
    void OnStart() override;

    // True once the services have had OnStart. They all get it in one call, this service first, so whoever
    // asks outside that call learns whether every service has started.
    bool HasStarted() const { return _started; }

    // Nullptr before Init.
    StageController* Controller() const { return _stageController.get(); }
    // The top-level stages in the order they were built.
    const std::vector<std::unique_ptr<AbstractStageBase>>& Stages() const { return _stages; }

private:
    // Declared before the controller, so that the controller goes first.
    std::vector<std::unique_ptr<AbstractStageBase>> _stages;
    std::unique_ptr<StageController> _stageController;
    bool _started = false;
};

}  // namespace game
