#pragma once

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// An empty service: it holds DynamicSortingService's place in the start order (priority 10) and has no behaviour of
// its own.
class DynamicSortingService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 10};
};

}  // namespace game
