#pragma once

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// Drives the stages of the game. First in the start order.
class GameStageService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 10000};

    // Captures the main thread's synchronisation context as Get::UiContext before any other service starts.
    void PreInit(EventVariable<int32_t>& lockCounter) override;
};

}  // namespace game
