/*
 * Represents one paid feature as a reward entry, giving it the kind that sends it to RewardArray's
 * manager list and the feature's name as the sub-type for merging.
 */
#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Game/Logic/Rewards/RewardDataEntity.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Shop/ManagerOfferType.h"

namespace game {

// A permanent paid feature (the removal of advertising).
class ManagerRewardEntity : public RewardDataEntity {
public:
    ManagerOfferType Type{};

    ManagerRewardEntity() = default;
    ManagerRewardEntity(ManagerOfferType type, int32_t amount) : Type(type), _amount(amount) {}

    int32_t Amount() const override { return _amount; }
    void SetAmount(int32_t amount) override { _amount = amount; }
    game::RewardType RewardType() const override { return game::RewardType::Manager; }
    std::string GetRewardSubType() const override { return EnumToName(Type); }

    template <class Io>
    void Members(Io& io) {
        // This key has no underscore, unlike the amount's; data already written depends on both
        // spellings.
        io("Type", Type);
        io("_amount", _amount);
    }

private:
    int32_t _amount{};
};

}  // namespace game
