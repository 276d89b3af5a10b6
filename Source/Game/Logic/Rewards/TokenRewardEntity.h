/*
 * Holds an amount of one token kind as a reward entry; the kind's name serves as sub-type, by
 * which RewardArray merges entries.
 */
#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Game/Logic/Rewards/RewardDataEntity.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

// An amount of one token kind.
class TokenRewardEntity : public RewardDataEntity {
public:
    // The field shares the enum's name and hides it inside the class, hence the game:: qualifier
    // wherever the type is meant.
    game::TokenType TokenType{};

    TokenRewardEntity() = default;
    TokenRewardEntity(game::TokenType type, int32_t amount) : TokenType(type), _amount(amount) {}

    int32_t Amount() const override { return _amount; }
    void SetAmount(int32_t amount) override { _amount = amount; }
    game::RewardType RewardType() const override { return game::RewardType::Token; }
    std::string GetRewardSubType() const override { return EnumToName(TokenType); }
    // "Token_HeroExp".
    std::string ToString() const override { return "Token_" + EnumToName(TokenType); }

    template <class Io>
    void Members(Io& io) {
        // The key differs from the field's name; stored data relies on the key.
        io("_type", TokenType);
        io("_amount", _amount);
    }

private:
    int32_t _amount{};
};

}  // namespace game
