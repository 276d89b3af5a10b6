#pragma once

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// An empty service: it holds TutorialSystem's place in the start order (priority -200) and has no behaviour of
// its own.
class TutorialSystem : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = -200};
};

}  // namespace game
