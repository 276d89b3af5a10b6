#pragma once

#include <memory>

#include "Source/Core/Events/EventBase.h"
#include "Source/Storage/ProgressData.h"

namespace game {

// The loaded and validated progress record, announced once per run on the service bus.
class EventProgressLoaded : public EventBase {
public:
    std::shared_ptr<ProgressData> Progress;
};

}  // namespace game
