#pragma once
// layer: leaf

#include <memory>
#include <vector>

#include "Source/Game/Logic/Rewards/CurrencyRewardEntity.h"
#include "Source/Game/Logic/Rewards/ManagerRewardEntity.h"
#include "Source/Game/Logic/Rewards/TokenRewardEntity.h"

namespace game {

// A bag of rewards as the economy records hold it: currencies ("CR"), tokens ("TOK") and paid features
// ("MR"). Entries read from JSON stay as they stand; entries added here merge by sub-type.
class RewardArray {
public:
    std::vector<std::shared_ptr<CurrencyRewardEntity>> CurrencyRewards;
    std::vector<std::shared_ptr<TokenRewardEntity>> TokenRewards;
    std::vector<std::shared_ptr<ManagerRewardEntity>> ManagerRewards;

    // The first entry of the entry's list with the same sub-type absorbs its amount; otherwise the entry
    // itself is appended. None, and kinds without a list, are ignored.
    void AddRewardEntity(const std::shared_ptr<RewardDataEntity>& entry);

    // The entries worth showing or granting: each list whose amounts are not all zero, whole, currencies
    // first, then tokens, then paid features.
    std::vector<std::shared_ptr<RewardDataEntity>> GetArray() const;

    template <class Io>
    void Members(Io& io) {
        io("CR", CurrencyRewards);
        io("TOK", TokenRewards);
        io("MR", ManagerRewards);
    }
};

}  // namespace game
