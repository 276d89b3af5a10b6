#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks the effect overlay for confetti at a scene node.
class EventSpawnConfettiVfx : public EventBase {
public:
    engine::Ref<engine::Transform> Target;
};

}  // namespace game
