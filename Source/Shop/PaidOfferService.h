#pragma once

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// An empty service: it holds PaidOfferService's place in the start order (priority 1) and has no behaviour of
// its own.
class PaidOfferService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 1};
};

}  // namespace game
