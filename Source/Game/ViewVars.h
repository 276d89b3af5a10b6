#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "Source/Core/Observables/EventVariable.h"
#include "Source/Core/Observables/ObservableDictionary.h"
#include "Source/Game/Ads/AdsControllerType.h"
#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/GameStageSystem/StageId.h"
#include "Source/GameStageSystem/StageName.h"
#include "Source/Shop/ManagerOfferType.h"

namespace game {

class LevelViewOrigin;
class MetaLevelViewOrigin;
class MetaStageArgs;
class IAPItemInfo;
class IapEconomyData;
class ActiveIapModel;

// The game-wide observable state that views show; services and stages write it (each field says who).
// Lists of origins and store items are held by shared_ptr: their holders really share them, and a list
// changed in place is announced with ForceEvent.
class ViewVars {
public:
    using IapItemList = std::vector<std::shared_ptr<IAPItemInfo>>;
    // Offer row (in the shop table, kept for the run) to its saved model, in the order the bundles were set.
    using BundleList = std::vector<std::pair<const IapEconomyData*, std::shared_ptr<ActiveIapModel>>>;
    // The stage or sub-stage that finished last; nothing at first.
    using StageId = game::StageId;

    // Written by CurrencySystem.
    ObservableDictionary<CurrencyType, int64_t> Currencies;
    // Written by TokenSystem.
    ObservableDictionary<TokenType, int64_t> Tokens;
    // Written by AdsService.
    EventVariable<AdsControllerType> CurrentAdsControllerType{AdsControllerType::Ads};
    // Written by AdsService.
    EventVariable<bool> IsRewardedVideoAvailable{false};
    // Written by nothing in the game; the settings popup listens.
    EventVariable<bool> IsIapRestoreAvailable{false};
    // Written by PaidOfferService.
    EventVariable<bool> AdsOffPurchased{false};
    // Written by nothing yet.
    EventVariable<int32_t> GlobalBattlePower{0};
    // Written by the gameplay stage.
    std::shared_ptr<LevelViewOrigin> NextLevelToPlay;
    // Written by the gameplay stage, with the campaign levels.
    std::vector<std::shared_ptr<MetaLevelViewOrigin>> LevelOrigins;
    // Written by the meta stage.
    std::shared_ptr<game::MetaStageArgs> MetaStageArgs;
    // Set by nothing yet; the campaign screen sub-stage reads and clears it.
    bool NeedPlayLevelUnlockAnimation = false;
    // Written by the stage controller whenever a stage or sub-stage finishes.
    StageId PreviosStage;
    // Written by ContentUnlockService.
    ObservableDictionary<FeatureContentType, bool> ActiveFeatures;
    // Written by PaidOfferService.
    EventVariable<std::shared_ptr<std::vector<ManagerOfferType>>> ActiveManagerOffers{
        std::make_shared<std::vector<ManagerOfferType>>()};
    // Written by IapAvailableService.
    EventVariable<std::shared_ptr<IapItemList>> ActiveIapItems{std::make_shared<IapItemList>()};
    // Written by nothing in the game; bundle views look prices up in it.
    EventVariable<std::shared_ptr<IapItemList>> IapItems{std::make_shared<IapItemList>()};
    // Written by BundleViewService.
    EventVariable<std::shared_ptr<BundleList>> Bundles;
    // Written by the gameplay and meta stages when they are shown.
    EventVariable<StageName> CurrentStage{StageName::Loading};
};

}  // namespace game
