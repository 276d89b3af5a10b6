/*
 * Collects reward entries into one list per kind, adding up those of equal sub-type, and flattens
 * the lists for use. Entries are shared pointers throughout, so lists, callers and the flattened
 * result refer to the same objects.
 */
#include "Source/Game/Logic/Rewards/RewardArray.h"

namespace game {

namespace {

template <class T>
void Merge(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<RewardDataEntity>& entry) {
    // An entry whose class does not match the kind it reports gives null here and is dropped.
    auto typed = std::dynamic_pointer_cast<T>(entry);
    if (!typed) {
        return;
    }
    const std::string subType = typed->GetRewardSubType();
    for (const auto& present : list) {
        if (present && present->GetRewardSubType() == subType) {
            // Adding 30 to a present 50 leaves 80 in the present entry; the added one is
            // unchanged.
            present->Combine(*typed);
            return;
        }
    }
    list.push_back(std::move(typed));
}

template <class T>
void AppendWhenAnyNonZero(const std::vector<std::shared_ptr<T>>& list, std::vector<std::shared_ptr<RewardDataEntity>>& out) {
    bool any = false;
    for (const auto& entry : list) {
        // Amounts are tested singly, not summed, so 5 and -5 still count as non-zero.
        any = any || (entry && entry->Amount() != 0);
    }
    if (!any) {
        return;
    }
    // Once one amount is non-zero, the list's zero entries go out too; null ones are skipped.
    for (const auto& entry : list) {
        if (entry) {
            out.push_back(entry);
        }
    }
}

}  // namespace

void RewardArray::AddRewardEntity(const std::shared_ptr<RewardDataEntity>& entry) {
    if (!entry) {
        return;
    }
    switch (entry->RewardType()) {
        case game::RewardType::Currency:
            Merge(CurrencyRewards, entry);
            break;
        case game::RewardType::Token:
            Merge(TokenRewards, entry);
            break;
        case game::RewardType::Manager:
            Merge(ManagerRewards, entry);
            break;
        default:
            break;
    }
}

std::vector<std::shared_ptr<RewardDataEntity>> RewardArray::GetArray() const {
    std::vector<std::shared_ptr<RewardDataEntity>> out;
    AppendWhenAnyNonZero(CurrencyRewards, out);
    AppendWhenAnyNonZero(TokenRewards, out);
    AppendWhenAnyNonZero(ManagerRewards, out);
    return out;
}

}  // namespace game
