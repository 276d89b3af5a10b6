#pragma once

#include <memory>
#include <utility>

#include "Source/Core/Events/EventBase.h"

namespace game {

class RewardDataEntity;

// Asks the effect overlay to show the claim of one reward entry.
class EventViewRewardClaimEffect : public EventBase {
public:
    EventViewRewardClaimEffect() = default;
    explicit EventViewRewardClaimEffect(std::shared_ptr<game::RewardDataEntity> entry)
        : RewardDataEntity(std::move(entry)) {}

    std::shared_ptr<game::RewardDataEntity> RewardDataEntity;
};

}  // namespace game
