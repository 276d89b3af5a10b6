#pragma once

#include <cstdint>

#include "Source/Core/Events/EventBase.h"
#include "Source/Economy/LevelType.h"

namespace game {

// A won level, announced when the menu opens after it, with that level's values.
class EventLevelCompleted : public EventBase {
public:
    EventLevelCompleted(int32_t levelId, game::LevelType levelType, bool isCampaignLevel)
        : LevelId(levelId), LevelType(levelType), IsCampaignLevel(isCampaignLevel) {}

    int32_t LevelId;
    game::LevelType LevelType;
    bool IsCampaignLevel;
};

}  // namespace game
