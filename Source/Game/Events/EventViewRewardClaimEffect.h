#pragma once

#include <memory>

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/Logic/Rewards/RewardDataEntity.h"

namespace game {

// A reward entry was granted with animation: the effect overlay shows its claim.
class EventViewRewardClaimEffect : public EventBase {
public:
    EventViewRewardClaimEffect() = default;
    explicit EventViewRewardClaimEffect(std::shared_ptr<game::RewardDataEntity> entity)
        : RewardDataEntity(std::move(entity)) {}

    std::shared_ptr<game::RewardDataEntity> RewardDataEntity;
};

}  // namespace game
