#pragma once

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// An empty service: it holds GameStatisticService's place in the start order (priority 1100) and has no behaviour of
// its own.
class GameStatisticService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 1100};
};

}  // namespace game
