#pragma once

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// Its behaviour comes with its feature; for now it only takes its place in the start order.
class TokenSystem : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 100};
};

}  // namespace game
