#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "Source/Game/Ads/RewardedVideoHandle.h"
#include "Source/Game/BaseManager.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/PowerUps/IPowerUpLevel.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpPicker.h"
#include "Source/Game/Logic/PowerUps/PowerUpShopPopupArgs.h"
#include "Source/Storage/LevelPowerUpModel.h"

namespace game {

class GameEconomy;
class AdsService;
class CurrencySystem;
class EventRequestShowPopup;
class EventRequestPurchasePowerUp;
class EventRequestRerollPowerUps;

// The level's power-ups: it picks the shop's offers, sells them for soft currency or a rewarded video,
// rerolls them, pays the compensation of a shop left without a purchase, keeps the power-ups bought in this
// level and applies them through the level state (IPowerUpLevel). Created once by the gameplay stage, kept
// in LevelViewVars.PowerUpManager, initialised at each showing of the stage.
//
// Ownership: the manager owns the current offers and the active power-ups; the shop's arguments, the popups
// and the events hold LogicRefs.
class PowerUpManager : public BaseManager {
public:
    static constexpr size_t MaxPowerUps = 3;

    PowerUpManager();
    ~PowerUpManager() override;

    // What the effects read and change; without one, Init takes the level's own defaults.
    void SetLevelState(std::shared_ptr<IPowerUpLevel> level) { _level = std::move(level); }
    IPowerUpLevel* LevelState() const { return _level.get(); }
    // The table to use instead of the loaded game economy (tests, tools). It must outlive the manager's use.
    void SetEconomy(const GameEconomy* economy) { _economyOverride = economy; }

    void Init() override;
    void Deinit() override;

    std::vector<LogicRef<PowerUp>> GetActivePowerUps() const;
    void ClearPowerUps() { _activePowerUps.clear(); }
    // Level resume: rebuilds the active list from the snapshot. The snapshot already holds the gate's
    // health, the zone and the buildings as they were, so only what lives outside it (hero bonuses, the
    // building level of cards and of what is built next) is set again.
    void CreatePowerUps(const std::vector<LevelPowerUpModel>& saved);
    // Adds a bought power-up to the level and applies its effect.
    void ApplyPowerUp(std::unique_ptr<PowerUp> powerUp);

    // A new offer of up to three power-ups (fewer when the pool holds fewer rows), with their rows.
    struct Offer {
        std::vector<std::unique_ptr<PowerUp>> PowerUps;
        std::vector<PowerUpRowId> Rows;
    };
    Offer GetPowerUps(bool reroll);

    // The arguments of the shop opened last; none before the first.
    const std::shared_ptr<PowerUpShopPopupArgs>& LastShopArgs() const { return _lastShopArgs; }
    // The constants read at Init.
    float PowerUpCostLowBound() const { return _powerUpCostLowBound; }
    int32_t SkipCompensation() const { return _powerUpSkipSCCompensation; }
    int32_t RerollPrice() const { return _powerUpRerollSCPrice; }
    int32_t RerollLimit() const { return _powerUpRerollSCLimit; }

private:
    void OnRequestShowPopup(const EventRequestShowPopup& event);
    void OnRequestPurchase(const EventRequestPurchasePowerUp& event);
    void OnRequestReroll(const EventRequestRerollPowerUps& event);
    void OnCurrencyChanged(const CurrencyType& type, const int64_t& value);
    void OpenShop();
    void OnShopClosed();
    void DoPurchase(LogicRef<PowerUp> offer);
    void Reroll();
    void UpdateCanPurchase();
    bool IsCurrentOffer(const PowerUp* powerUp) const;
    bool IsVideoPending() const;
    // The action, run only while the manager lives (videos and popups may answer after it is gone).
    std::function<void()> WhileAlive(std::function<void()> action) const;
    void StartVideo(const std::string& placement, const std::string& what, std::function<void()> onReward);
    int64_t SoftBalance() const;
    const GameEconomy* Economy() const;
    void ReadConstants();
    // Applies the power-up kept in the active list (or granted as a card). restoring: level resume.
    void ApplyEffect(PowerUp& powerUp, bool restoring);
    void Add(std::unique_ptr<PowerUp> powerUp, bool restoring);
    // Raises the active power-up of the same entry by one level and applies it; false when there is none.
    bool UpgradeActive(const PowerUp& like, bool restoring);

    std::vector<std::unique_ptr<PowerUp>> _activePowerUps;
    std::vector<std::unique_ptr<PowerUp>> _offers;
    std::vector<PowerUpRowId> _offerRows;
    std::vector<const PowerUp*> _boughtInShop;
    std::shared_ptr<PowerUpShopPopupArgs> _lastShopArgs;
    bool _isShopOpen = false;
    AdsService* _adsService = nullptr;
    CurrencySystem* _currencySystem = nullptr;
    std::shared_ptr<IPowerUpLevel> _level;
    const GameEconomy* _economyOverride = nullptr;
    RewardedVideoHandle _video;
    // Read by the callbacks of rewarded videos, which may answer after the manager is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _listensToCurrencies = false;
    float _powerUpCostLowBound = 0;
    int32_t _powerUpSkipSCCompensation = 0;
    int32_t _powerUpRerollSCPrice = 0;
    int32_t _powerUpRerollSCLimit = 0;
};

}  // namespace game
