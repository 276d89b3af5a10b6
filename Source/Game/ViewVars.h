#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Source/Core/Observables/EventVariable.h"
#include "Source/Core/Observables/ObservableDictionary.h"
#include "Source/Game/Ads/AdsControllerType.h"
#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/GameStageSystem/StageName.h"
#include "Source/Shop/ManagerOfferType.h"

namespace game {

class LevelViewOrigin;
class MetaLevelViewOrigin;
class MetaStageArgs;
class IAPItemInfo;
class IapEconomyData;
class ActiveIapModel;

// The game-wide observable state that views show; services and stages write it. Lists and records are held
// by shared_ptr, so a list changed in place is announced with ForceEvent.
class ViewVars {
public:
    using IapItemList = std::vector<std::shared_ptr<IAPItemInfo>>;
    // Offer record to its saved model, in the order the bundles were set.
    using BundleList =
        std::vector<std::pair<std::shared_ptr<IapEconomyData>, std::shared_ptr<ActiveIapModel>>>;

    ObservableDictionary<CurrencyType, int64_t> Currencies;
    ObservableDictionary<TokenType, int64_t> Tokens;
    EventVariable<AdsControllerType> CurrentAdsControllerType{AdsControllerType::Ads};
    EventVariable<bool> IsRewardedVideoAvailable{false};
    EventVariable<bool> IsIapRestoreAvailable{false};
    EventVariable<bool> AdsOffPurchased{false};
    EventVariable<int32_t> GlobalBattlePower{0};
    std::shared_ptr<LevelViewOrigin> NextLevelToPlay;
    std::vector<std::shared_ptr<MetaLevelViewOrigin>> LevelOrigins;
    std::shared_ptr<game::MetaStageArgs> MetaStageArgs;
    bool NeedPlayLevelUnlockAnimation = false;
    // The stage or sub-stage that finished last (a StageName, SubStageName or MetaSubStageName); empty at
    // first.
    std::any PreviosStage;
    ObservableDictionary<FeatureContentType, bool> ActiveFeatures;
    EventVariable<std::shared_ptr<std::vector<ManagerOfferType>>> ActiveManagerOffers{
        std::make_shared<std::vector<ManagerOfferType>>()};
    EventVariable<std::shared_ptr<IapItemList>> ActiveIapItems{std::make_shared<IapItemList>()};
    EventVariable<std::shared_ptr<IapItemList>> IapItems{std::make_shared<IapItemList>()};
    EventVariable<std::shared_ptr<BundleList>> Bundles;
    EventVariable<StageName> CurrentStage{StageName::Loading};
};

}  // namespace game
