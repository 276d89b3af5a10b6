#pragma once

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// An empty service: it holds CustomOverlayNotificationService's place in the start order (priority 0) and has no behaviour of
// its own.
class CustomOverlayNotificationService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};
};

}  // namespace game
