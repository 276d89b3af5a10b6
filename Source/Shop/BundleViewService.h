#pragma once

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// An empty service: it holds BundleViewService's place in the start order (priority -1) and has no behaviour of
// its own.
class BundleViewService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = -1};
};

}  // namespace game
