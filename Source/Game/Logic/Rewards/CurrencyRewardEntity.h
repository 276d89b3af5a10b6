/*
 * Carries one currency and its amount behind the common reward interface, so that RewardArray can
 * choose a list by RewardType and merge entries by sub-type.
 */
#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/Rewards/RewardDataEntity.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

// An amount of one currency.
class CurrencyRewardEntity : public RewardDataEntity {
public:
    CurrencyRewardEntity() = default;
    CurrencyRewardEntity(game::CurrencyType type, int32_t amount) : _type(type), _amount(amount) {}

    int32_t Amount() const override { return _amount; }
    void SetAmount(int32_t amount) override { _amount = amount; }
    game::RewardType RewardType() const override { return game::RewardType::Currency; }
    // Entries merge when these names are equal, so changing the currency of an entry already in a
    // list changes what later merges into it.
    std::string GetRewardSubType() const override { return EnumToName(_type); }

    game::CurrencyType CurrencyType() const { return _type; }
    void SetCurrencyType(game::CurrencyType type) { _type = type; }

    template <class Io>
    void Members(Io& io) {
        // The keys belong to the data format and must stay when the fields are renamed.
        io("_type", _type);
        io("_amount", _amount);
    }

private:
    game::CurrencyType _type{};
    int32_t _amount{};
};

}  // namespace game
