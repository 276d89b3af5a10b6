#pragma once

#include <cstdint>
#include <string>

#include "Source/Economy/EconomyEnumTraits.h"
#include "Source/Economy/EconomyJson.h"
#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelType.h"
#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/PowerUps/PowerUpType.h"
#include "Source/Game/Logic/PowerUps/RarityType.h"
#include "Source/Game/Logic/Rewards/RewardDataEntity.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Game/Logic/UnitType.h"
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
    std::string GetRewardSubType() const override { return EconomyEnumName(Type); }

    template <class Io>
    void Members(Io& io) {
        io("Type", Type);
        io("_amount", _amount);
    }

private:
    int32_t _amount{};
};

}  // namespace game
