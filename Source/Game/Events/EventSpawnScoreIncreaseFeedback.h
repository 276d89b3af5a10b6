#pragma once

#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks the effect overlay for a score bubble at a scene node.
class EventSpawnScoreIncreaseFeedback : public EventBase {
public:
    engine::Ref<engine::Transform> Target;
    std::string Value;
};

}  // namespace game
