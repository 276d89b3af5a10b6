#pragma once

#include <cstdint>

#include "Source/Core/Events/EventBase.h"

namespace game {

// A place skill reward was picked; nothing sends or hears it yet.
class EventSelectPlaceSkillReward : public EventBase {
public:
    int32_t PlaceId = 0;
};

}  // namespace game
