#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <typeinfo>

#include "Source/Game/Logic/Rewards/RewardType.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

// One entry of a reward: an amount of one currency, one token kind or one paid feature.
class RewardDataEntity {
public:
    RewardDataEntity() = default;
    RewardDataEntity(const RewardDataEntity&) = default;
    RewardDataEntity& operator=(const RewardDataEntity&) = default;
    virtual ~RewardDataEntity() = default;

    // Same class and same RewardType; amounts and sub-types are not compared.
    virtual bool Equals(const RewardDataEntity* other) const {
        return other != nullptr && typeid(*this) == typeid(*other) && RewardType() == other->RewardType();
    }
    // The RewardType's name.
    virtual std::string ToString() const { return EnumToName(RewardType()); }
    virtual int32_t Amount() const = 0;
    virtual void SetAmount(int32_t amount) = 0;
    virtual game::RewardType RewardType() const = 0;
    virtual bool TryAffect() { return true; }
    virtual void Consume(const RewardDataEntity& value) { SetAmount(Amount() - value.Amount()); }
    virtual void Combine(const RewardDataEntity& value) { SetAmount(Amount() + value.Amount()); }
    // The name of the value that tells entries of one kind apart (the currency, the token kind...).
    virtual std::string GetRewardSubType() const = 0;
};

}  // namespace game
