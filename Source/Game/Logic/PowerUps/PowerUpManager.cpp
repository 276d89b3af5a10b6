/*
 * Runs the power-up shop and applies what is bought or granted to the level state. Opening or
 * rerolling draws offers from the economy table through the picker; the popup gets weak references
 * to them, and its requests come back as view-bus events. A purchase goes from OnRequestPurchase
 * to DoPurchase and on to ApplyEffect. An offer is owned by _offers until it is bought as a new
 * entry, when it moves to _activePowerUps. Saved power-ups take the same last steps with restoring
 * set, which keeps effects the snapshot already holds from being applied twice.
 */
#include "Source/Game/Logic/PowerUps/PowerUpManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Log.h"
#include "Source/Economy/EconomyError.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelWaveEconomy.h"
#include "Source/Game/Ads/AdPlacements.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Events/EventRequestShowPopup.h"
#include "Source/Game/UI/Popups/Level/LevelPopupArgs.h"
#include "Source/Game/Events/EventViewRewardClaimEffect.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/PowerUps/IPowerUpShopPopup.h"
#include "Source/Game/Logic/PowerUps/LevelPowerUpState.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"
#include "Source/Game/Logic/Rewards/CurrencyRewardEntity.h"
#include "Source/Game/PopupFront.h"
#include "Source/Game/ViewVars.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

namespace {

// The level is left out on purpose: an offer at level 3 and an active power-up at level 2 are the
// same entry when type and P1 agree.
bool SameEntry(const PowerUp& a, const PowerUpEconomy& b) {
    return a.PowerUpType() == b.PowerUpType && a.Economy().P1 == b.P1;
}

}  // namespace

PowerUpManager::PowerUpManager() = default;

// The flag goes down first, so a callback made by WhileAlive does nothing if it fires while the
// rest is torn down. The currency listener holds a plain pointer to this object and must be
// removed here unless Deinit did it.
PowerUpManager::~PowerUpManager() {
    *_alive = false;
    _video.Cancel();
    if (_listensToCurrencies) {
        Get::ViewVars().Currencies.UnSubscribe(
            ObservableDictionary<CurrencyType, int64_t>::Listener::Bind<&PowerUpManager::OnCurrencyChanged>(this));
    }
}

// The override wins over the game's economy. A failed load is logged and becomes nullptr, which
// callers must check; they then offer, restore or read nothing.
const GameEconomy* PowerUpManager::Economy() const {
    if (_economyOverride) {
        return _economyOverride;
    }
    try {
        return &Get::GameEconomy();
    } catch (const EconomyError& error) {
        engine::Log::Error(std::string("Power-ups have no game economy: ") + error.what());
        return nullptr;
    }
}

void PowerUpManager::ReadConstants() {
    const GameEconomy* economy = Economy();
    if (!economy) {
        return;
    }
    try {
        _powerUpCostLowBound = economy->GetConstantFloatValue("PowerUpCostLowBound");
    } catch (const EconomyError& error) {
        engine::Log::Error(std::string("PowerUpCostLowBound can't be read, 0 is used: ") + error.what());
        _powerUpCostLowBound = 0;
    }
    _powerUpSkipSCCompensation = economy->GetConstantIntValue("PowerUpSkipSCCompensation");
    _powerUpRerollSCPrice = economy->GetConstantIntValue("PowerUpRerollSCPrice");
    _powerUpRerollSCLimit = economy->GetConstantIntValue("PowerUpRerollSCLimit");
}

// Services and the level state that are set already are kept; only the empty ones are filled in.
// The active list is cleared at the end, so saved power-ups must be restored after this call, or
// they are lost.
void PowerUpManager::Init() {
    if (!_adsService) {
        _adsService = Get::Service<AdsService>();
    }
    if (!_currencySystem) {
        _currencySystem = Get::Service<CurrencySystem>();
    }
    if (!_level) {
        _level = std::make_shared<LevelPowerUpState>();
    }
    ReadConstants();
    SubscribeOnView([this](const EventRequestShowPopup& e) { OnRequestShowPopup(e); });
    SubscribeOnView([this](const EventRequestRerollPowerUps& e) { OnRequestReroll(e); });
    SubscribeOnView([this](const EventRequestPurchasePowerUp& e) { OnRequestPurchase(e); });
    // The flag keeps a repeated Init without a Deinit between from adding the currency listener
    // twice.
    if (!_listensToCurrencies) {
        Get::ViewVars().Currencies.Subscribe(
            ObservableDictionary<CurrencyType, int64_t>::Listener::Bind<&PowerUpManager::OnCurrencyChanged>(this));
        _listensToCurrencies = true;
    }
    _activePowerUps.clear();
    _isShopOpen = false;
}

void PowerUpManager::Deinit() {
    BaseManager::Deinit();
    // A video still playing belongs to the level that ends here.
    _video.Cancel();
    _video = {};
    if (_listensToCurrencies) {
        Get::ViewVars().Currencies.UnSubscribe(
            ObservableDictionary<CurrencyType, int64_t>::Listener::Bind<&PowerUpManager::OnCurrencyChanged>(this));
        _listensToCurrencies = false;
    }
}

// The references are weak and the manager keeps ownership, so a holder must check them before use.
std::vector<LogicRef<PowerUp>> PowerUpManager::GetActivePowerUps() const {
    std::vector<LogicRef<PowerUp>> list;
    for (const auto& powerUp : _activePowerUps) {
        list.emplace_back(powerUp.get());
    }
    return list;
}

// Without a currency system the balance shown to the player is used, and 0 when it has no soft
// currency entry.
int64_t PowerUpManager::SoftBalance() const {
    if (_currencySystem) {
        return _currencySystem->GetCurrency(CurrencyType::Soft);
    }
    const auto& currencies = Get::ViewVars().Currencies;
    return currencies.ContainsKey(CurrencyType::Soft) ? currencies.Get(CurrencyType::Soft) : 0;
}

// Draws a set of offers without touching the shop's state; the caller stores the result. An empty
// offer comes back when there is no economy.
PowerUpManager::Offer PowerUpManager::GetPowerUps(bool reroll) {
    Offer offer;
    const GameEconomy* economy = Economy();
    if (!economy) {
        return offer;
    }
    PowerUpPicker picker(economy->PowerUps, _activePowerUps, _level.get());
    // A reroll hands the rows on show to the picker to keep them out of the pool. If fewer than
    // MaxPowerUps remain, the pool is built again without that exclusion, so a small table can
    // show the same row twice in a row.
    std::vector<PowerUpRowId> pool = picker.BuildPool(reroll ? _offerRows : std::vector<PowerUpRowId>{});
    if (pool.size() < MaxPowerUps) {
        engine::Log::Info("GetPowerUps. Reroll pool size less than max power ups, getting full pool");
        pool = picker.BuildPool();
    }
    if (pool.size() < MaxPowerUps) {
        engine::Log::Warning("The power-up table offers only " + std::to_string(pool.size()) +
                             " power-ups now; the shop shows that many");
    }
    const LevelWaveEconomy* wave = Get::LevelViewVars().WaveEconomy;
    // The wave's preset shapes the first offers of a shop only; a reroll ignores it.
    const std::vector<WavePowerUpPreSetup>* preset = (!reroll && wave) ? &wave->PowerUpPreSetup : nullptr;
    const std::vector<PowerUpRowId> rows =
        picker.Pick(std::move(pool), SoftBalance(), _powerUpCostLowBound, preset, MaxPowerUps);
    for (const PowerUpRowId& row : rows) {
        const PowerUpEconomy& entry = economy->PowerUps[row.Entry];
        // row.Row is an index into Levels, while the factory takes the level number stored in that
        // row; the two must not be mixed up, as levels count from 1.
        std::unique_ptr<PowerUp> powerUp =
            PowerUpFactory::CreatePowerUp(entry, entry.Levels[row.Row].Level, _level.get());
        // A kind the factory does not make is left out of both lists, so PowerUps and Rows stay
        // parallel, but the shop may then show fewer than MaxPowerUps.
        if (!powerUp) {
            continue;
        }
        powerUp->Icon = powerUp->GetIcon();
        offer.PowerUps.push_back(std::move(powerUp));
        offer.Rows.push_back(row);
    }
    return offer;
}

// The manager answers for two popups that need power-up data: the shop, and the pause popup, which
// gets the active list. Requests for other popups pass by.
void PowerUpManager::OnRequestShowPopup(const EventRequestShowPopup& event) {
    if (event.PopupType == PopupType::PowerUpShopPopup) {
        OpenShop();
    } else if (event.PopupType == PopupType::LevelPausePopup) {
        auto args = std::make_shared<LevelPausePopupArgs>();
        for (const LogicRef<PowerUp>& powerUp : GetActivePowerUps()) {
            args->PowerUps.emplace_back(powerUp);
        }
        PopupFront::ShowPopup(PopupType::LevelPausePopup, std::move(args));
    }
}

void PowerUpManager::OpenShop() {
    if (_isShopOpen) {
        engine::Log::Warning("The power-up shop is open already; the second opening is ignored");
        return;
    }
    Offer offer = GetPowerUps(false);
    // This destroys the offers of the former shop that were not moved to the active list;
    // references still held to them turn empty.
    _offers = std::move(offer.PowerUps);
    _offerRows = std::move(offer.Rows);
    _boughtInShop.clear();
    _lastShopArgs = std::make_shared<PowerUpShopPopupArgs>();
    for (const auto& powerUp : _offers) {
        _lastShopArgs->PowerUps.emplace_back(powerUp.get());
    }
    _lastShopArgs->SkipRewardAmount = _powerUpSkipSCCompensation;
    _lastShopArgs->ScRerollCost = _powerUpRerollSCPrice;
    _lastShopArgs->ScRerollCount = 0;
    _lastShopArgs->IsScRerollAvailable.SetValue(_powerUpRerollSCLimit > 0);
    _lastShopArgs->IsPurchaseMade.SetValue(false);
    // The affordability flags are set before the popup appears, so its cards start with the right
    // state.
    UpdateCanPurchase();
    // This must be set before the popup is looked up: without a popup OnShopClosed is called
    // directly, and it returns at once while the flag is down, so the compensation and the closing
    // event would be missed.
    _isShopOpen = true;
    IPowerUpShopPopup* popup = PowerUpPopupSource::Shop();
    if (!popup) {
        engine::Log::Error("There is no power-up shop popup; the shop closes at once");
        OnShopClosed();
        return;
    }
    // The popup keeps the closing callback and may call it after this manager is gone, hence the
    // WhileAlive wrapper.
    popup->ShowShop(_lastShopArgs, WhileAlive([this] { OnShopClosed(); }));
}

void PowerUpManager::OnShopClosed() {
    // A close is answered once per opening, however often the popup reports it.
    if (!_isShopOpen) {
        return;
    }
    // The flag drops before anything is published, so a handler that reports the close again stops
    // at the check above and the compensation is paid once.
    _isShopOpen = false;
    // The compensation is for leaving without a purchase; one bought offer, by currency or by
    // video, is enough to lose it.
    if (_lastShopArgs && !_lastShopArgs->IsPurchaseMade.Value()) {
        ViewEventBus::Publish(EventViewRewardClaimEffect(
            std::make_shared<CurrencyRewardEntity>(CurrencyType::Soft, _powerUpSkipSCCompensation)));
        if (_currencySystem) {
            _currencySystem->ModifyCurrency(CurrencyType::Soft, _powerUpSkipSCCompensation,
                                            OperationSourceType::PowerUpSkip);
        } else {
            engine::Log::Error("There is no currency system; the power-up shop's compensation is not paid");
        }
    }
    ViewEventBus::Publish(EventPowerUpShopClosed());
}

// Offers are compared by address, not by entry. Null is refused first, because an expired
// reference in the list also yields null and would otherwise match.
bool PowerUpManager::IsCurrentOffer(const PowerUp* powerUp) const {
    if (!powerUp || !_lastShopArgs) {
        return false;
    }
    return std::any_of(_lastShopArgs->PowerUps.begin(), _lastShopArgs->PowerUps.end(),
                       [powerUp](const LogicRef<PowerUp>& offer) { return offer.Get() == powerUp; });
}

bool PowerUpManager::IsVideoPending() const {
    return _video.IsPending();
}

// Wraps an action for callers that may outlive the manager. The wrapper holds the flag weakly: the
// lock fails once the manager is destroyed, and the flag's value covers the time when its
// destructor is still running.
std::function<void()> PowerUpManager::WhileAlive(std::function<void()> action) const {
    std::weak_ptr<bool> alive = _alive;
    return [alive, action = std::move(action)] {
        if (auto living = alive.lock(); living && *living) {
            action();
        }
    };
}

// The reward action runs later, if at all, and the shop may have changed by then; an action passed
// here has to check again that it still applies. The text in what is used for the log only.
void PowerUpManager::StartVideo(const std::string& placement, const std::string& what,
                                std::function<void()> onReward) {
    // One video at a time: a second tap while one plays must not pay out twice.
    if (IsVideoPending()) {
        engine::Log::Info("A rewarded video is playing; the " + what + " by video is ignored");
        return;
    }
    if (!_adsService) {
        engine::Log::Error("There is no advertising service; no " + what + " by video");
        return;
    }
    _video = _adsService->StartRewardedVideo(placement, WhileAlive(std::move(onReward)));
}

// Checks the request, then takes one of two ways to pay: a video, with the purchase made in its
// reward callback, or soft currency, with the purchase made at once. Both end in DoPurchase.
void PowerUpManager::OnRequestPurchase(const EventRequestPurchasePowerUp& event) {
    PowerUp* powerUp = event.PowerUp.Get();
    if (!IsCurrentOffer(powerUp)) {
        engine::Log::Warning("A power-up that is not offered now can't be bought");
        return;
    }
    if (std::find(_boughtInShop.begin(), _boughtInShop.end(), powerUp) != _boughtInShop.end()) {
        engine::Log::Info("This power-up offer is bought already");
        return;
    }
    if (event.UseAd) {
        // A weak reference is captured instead of the pointer, since a reroll or a new shop can
        // destroy the offer while the video plays.
        LogicRef<PowerUp> offer(powerUp);
        StartVideo(AdPlacements::RV_POWERUP_COSTLY, "power-up purchase", [this, offer] { DoPurchase(offer); });
        return;
    }
    if (!_currencySystem) {
        engine::Log::Error("There is no currency system; the power-up can't be bought");
        return;
    }
    // The currency is taken first and the purchase follows only if that succeeds; a refused
    // payment leaves the offer unbought and open to another try.
    if (_currencySystem->TryWasteCurrency(CurrencyType::Soft, powerUp->PurchaseCost(),
                                          OperationSourceType::PowerUpPurchase)) {
        DoPurchase(LogicRef<PowerUp>(powerUp));
    }
}

// Makes a purchase that is paid for already. It ends in one of three ways: a new building gives
// its card and is not kept as active, an entry already active goes one level up, and any other
// offer becomes active itself.
void PowerUpManager::DoPurchase(LogicRef<PowerUp> offer) {
    PowerUp* powerUp = offer.Get();
    // The offer went with a reroll or a new shop while the video played.
    if (!IsCurrentOffer(powerUp) ||
        std::find(_boughtInShop.begin(), _boughtInShop.end(), powerUp) != _boughtInShop.end()) {
        engine::Log::Warning("The power-up offer is gone; the purchase is not applied");
        return;
    }
    _boughtInShop.push_back(powerUp);
    _lastShopArgs->IsPurchaseMade.SetValue(true);
    if (IPowerUpShopPopup* popup = PowerUpPopupSource::Shop()) {
        popup->SetPowerUpPurchased(*powerUp);
    }
    if (powerUp->PowerUpType() == PowerUpType::NewBuilding) {
        ApplyEffect(*powerUp, false);
        return;
    }
    // Here the offer only names the entry: the active object is the one that rises and is applied,
    // while the offer stays in _offers.
    if (UpgradeActive(*powerUp, false)) {
        return;
    }
    // The offer becomes active: it moves from the offers to the active list and stays shown.
    auto owned = std::find_if(_offers.begin(), _offers.end(),
                              [powerUp](const std::unique_ptr<PowerUp>& p) { return p.get() == powerUp; });
    if (owned == _offers.end()) {
        return;
    }
    // The pointer is moved out before the erase, which would otherwise destroy the power-up. The
    // object keeps its address, so the references held by the shop arguments and the card stay
    // valid.
    std::unique_ptr<PowerUp> taken = std::move(*owned);
    _offers.erase(owned);
    _activePowerUps.push_back(std::move(taken));
    ApplyEffect(*_activePowerUps.back(), false);
}

// Raises the active power-up of the same entry by one level and applies it; false means none is
// active. The level of the one passed in is not used: an active level 2 becomes 3 whatever level
// like has. At the maximum the level stays, but the effect is applied again.
bool PowerUpManager::UpgradeActive(const PowerUp& like, bool restoring) {
    for (const auto& active : _activePowerUps) {
        if (SameEntry(*active, like.Economy())) {
            active->Upgrade();
            ApplyEffect(*active, restoring);
            return true;
        }
    }
    return false;
}

// Takes in a power-up from outside the shop, granted or restored. Only a new entry joins the
// active list; a new building, or one merged into an active power-up, is destroyed on return.
void PowerUpManager::Add(std::unique_ptr<PowerUp> powerUp, bool restoring) {
    if (!powerUp) {
        return;
    }
    if (powerUp->PowerUpType() == PowerUpType::NewBuilding) {
        // On resume the granted cards come back with the cards.
        if (!restoring) {
            ApplyEffect(*powerUp, false);
        }
        return;
    }
    if (UpgradeActive(*powerUp, restoring)) {
        return;
    }
    _activePowerUps.push_back(std::move(powerUp));
    ApplyEffect(*_activePowerUps.back(), restoring);
}

// Grants a power-up without a price and without telling the shop popup.
void PowerUpManager::ApplyPowerUp(std::unique_ptr<PowerUp> powerUp) {
    Add(std::move(powerUp), false);
}

// Carries the current row over to the level state. With restoring set, each kind decides for
// itself: zone and gate are skipped, buildings use a separate restore call, and unit stats are set
// just as on a purchase.
void PowerUpManager::ApplyEffect(PowerUp& powerUp, bool restoring) {
    const PowerUpLevelEconomy* row = powerUp.LevelEconomy();
    if (!row) {
        engine::Log::Error("The power-up " + EnumToName(powerUp.PowerUpType()) + " \"" + powerUp.Economy().P1 +
                           "\" has no row of its level; nothing is applied");
        return;
    }
    if (!_level) {
        return;
    }
    switch (powerUp.PowerUpType()) {
        case PowerUpType::NewBuilding:
            _level->AddNewBuildingCard(powerUp.Economy().P1);
            return;
        case PowerUpType::ActivationZone:
            // The snapshot restores the zone's level.
            if (!restoring) {
                _level->SetZoneLevel(static_cast<ActivationZonePowerUp&>(powerUp).ZoneLevel());
            }
            return;
        case PowerUpType::BaseUpgrade: {
            // The snapshot's gate health already holds every upgrade bought before it.
            if (restoring) {
                return;
            }
            const int32_t baseHp = _level->BaseHp();
            // The gate formula below divides by this value, so 0 has to stop here.
            if (baseHp == 0) {
                engine::Log::Error("The level's BaseHp is 0; the gate upgrade changes nothing");
                return;
            }
            const float health = _level->GateHealth();
            const float hp = static_cast<float>(baseHp);
            // The upgrade scales the gate's present health, keeping its share of the base. With
            // BaseHp 100, health 50 and Value 0.5 it is 50 / 100 * (1.5 * 100) = 75. The result
            // becomes the input of the next upgrade, so upgrades compound: the same Value again
            // gives 112.5.
            _level->SetGateHealth(health / hp * ((row->Value + 1.0f) * hp));
            return;
        }
        case PowerUpType::BuildingUpgrade: {
            auto& upgrade = static_cast<BuildingUpgradePowerUp&>(powerUp);
            if (restoring) {
                _level->RestoreBuildingLevel(upgrade.BuildingType, upgrade.BuildingLevel());
            } else {
                _level->SetBuildingLevel(upgrade.BuildingType, upgrade.BuildingLevel());
            }
            return;
        }
        case PowerUpType::UnitUpgrade:
            _level->SetStatPowerUp(StatType::Attack, row->Value,
                                   static_cast<UnitUpgradePowerUp&>(powerUp).IsMeleeUnit());
            return;
    }
    engine::Log::Error("Unsupported power up type: " + EnumToName(powerUp.PowerUpType()));
}

// Rebuilds the active list from a save. Each model is matched to the table by type and P1; one
// that no longer fits is logged and skipped, and the rest are still restored.
void PowerUpManager::CreatePowerUps(const std::vector<LevelPowerUpModel>& saved) {
    const GameEconomy* economy = Economy();
    if (!economy) {
        return;
    }
    for (const LevelPowerUpModel& model : saved) {
        const std::string p1 = model.P1.value_or("");
        const auto entry = std::find_if(economy->PowerUps.begin(), economy->PowerUps.end(),
                                        [&](const PowerUpEconomy& e) {
                                            return e.PowerUpType == model.PowerUpType && e.P1 == p1;
                                        });
        if (entry == economy->PowerUps.end()) {
            engine::Log::Warning("A saved power-up names no power-up of the table: " +
                                 EnumToName(model.PowerUpType) + " \"" + p1 + "\"");
            continue;
        }
        std::unique_ptr<PowerUp> powerUp = PowerUpFactory::CreatePowerUp(*entry, model.Level, _level.get());
        if (!powerUp) {
            continue;
        }
        // The factory returns an object even when the entry has no row of the saved level; it is
        // dropped here so that no power-up without a row enters the active list.
        if (!powerUp->LevelEconomy()) {
            engine::Log::Warning("A saved power-up has a level its table lacks: " + EnumToName(model.PowerUpType) +
                                 " \"" + p1 + "\" level " + std::to_string(model.Level));
            continue;
        }
        powerUp->Icon = powerUp->GetIcon();
        Add(std::move(powerUp), true);
    }
}

void PowerUpManager::OnRequestReroll(const EventRequestRerollPowerUps& event) {
    if (!_lastShopArgs || !_isShopOpen) {
        engine::Log::Warning("No power-up shop is open; the reroll is ignored");
        return;
    }
    if (!event.IsScReroll) {
        // A reroll by video neither counts toward the soft-currency limit nor is stopped by it.
        StartVideo(AdPlacements::RV_POWERUP_REROLL, "reroll", [this] { Reroll(); });
        return;
    }
    if (_lastShopArgs->ScRerollCount >= _powerUpRerollSCLimit) {
        engine::Log::Info("The soft-currency rerolls of this shop are used up");
        return;
    }
    // The count goes up only after the payment succeeds, so a reroll the player can't afford does
    // not use up one of the limit.
    if (!_currencySystem || !_currencySystem->TryWasteCurrency(CurrencyType::Soft, _powerUpRerollSCPrice,
                                                                OperationSourceType::PowerUpReroll)) {
        return;
    }
    _lastShopArgs->ScRerollCount += 1;
    // With a limit of 2, the first paid reroll gives count 1 and leaves the button available; the
    // second gives 2 and turns it off, and a third request is refused above.
    _lastShopArgs->IsScRerollAvailable.SetValue(_lastShopArgs->ScRerollCount < _powerUpRerollSCLimit);
    Reroll();
}

void PowerUpManager::Reroll() {
    if (!_lastShopArgs) {
        return;
    }
    // The draw has to come before the members are replaced, because it reads _offerRows to know
    // which rows are on show.
    Offer offer = GetPowerUps(true);
    // The old offers go; the ones bought already live on in the active list.
    _offers = std::move(offer.PowerUps);
    _offerRows = std::move(offer.Rows);
    // The same arguments object is refilled, not replaced, so its reroll count and IsPurchaseMade
    // carry over: a purchase made before the reroll still rules out the compensation.
    _lastShopArgs->PowerUps.clear();
    for (const auto& powerUp : _offers) {
        _lastShopArgs->PowerUps.emplace_back(powerUp.get());
    }
    UpdateCanPurchase();
    if (IPowerUpShopPopup* popup = PowerUpPopupSource::Shop()) {
        popup->SetPowerUps(_lastShopArgs->PowerUps);
    }
}

// Runs after each change of the offers or of a currency. A balance equal to the price is enough:
// 100 against a cost of 100 gives true. Offers that are gone are skipped.
void PowerUpManager::UpdateCanPurchase() {
    if (!_lastShopArgs) {
        return;
    }
    const int64_t balance = SoftBalance();
    for (const LogicRef<PowerUp>& offer : _lastShopArgs->PowerUps) {
        if (PowerUp* powerUp = offer.Get()) {
            powerUp->IsEnoughCurrency.SetValue(balance >= powerUp->PurchaseCost());
        }
    }
}

// The changed currency and its value are ignored; the soft balance is read afresh, so a change of
// another currency merely sets the same flags again.
void PowerUpManager::OnCurrencyChanged(const CurrencyType& /*type*/, const int64_t& /*value*/) {
    UpdateCanPurchase();
}

}  // namespace game
