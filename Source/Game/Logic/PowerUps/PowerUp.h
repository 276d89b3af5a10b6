#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/PowerUps/IPowerUpLevel.h"
#include "Source/Game/Logic/PowerUps/PowerUpEconomy.h"
#include "Source/Utils/LocalizationPair.h"

namespace game {

// One level of a power-up entry: an offer of the shop or a power-up bought in this level. Owned by the
// power-up manager; everyone else holds a LogicRef. The entry and its rows live in the game economy, which
// is kept for the run.
class PowerUp : public LogicObject {
public:
    PowerUp(const PowerUpEconomy& economy, int32_t level);
    ~PowerUp() override = default;

    const PowerUpEconomy& Economy() const { return *_economy; }
    // The current level row; nullptr when the entry has no row of the level asked for.
    const PowerUpLevelEconomy* LevelEconomy() const { return _levelEconomy; }
    // A sprite path; empty is none.
    std::string Icon;
    EventVariable<bool> IsEnoughCurrency{false};

    // 0 without a row.
    int32_t Level() const { return _levelEconomy ? _levelEconomy->Level : 0; }
    game::PowerUpType PowerUpType() const { return _economy->PowerUpType; }
    bool IsMaxLevel() const;
    // 0 without a row.
    int32_t PurchaseCost() const { return _levelEconomy ? _levelEconomy->ScCostAmount : 0; }

    virtual std::string GetDescription() const;
    virtual LocalizationPair GetPowerUpDescription() const { return {}; }
    virtual std::string GetIcon() const { return {}; }

    // The row of that level becomes current (none when the entry has no such row).
    void SetLevel(int32_t level);
    // One level up, unless at the maximum.
    void Upgrade();
    void Init() { Icon = GetIcon(); }

protected:
    const PowerUpEconomy* _economy;
    const PowerUpLevelEconomy* _levelEconomy = nullptr;
};

class ActivationZonePowerUp : public PowerUp {
public:
    using PowerUp::PowerUp;
    // The row's Value, rounded half to even.
    int32_t ZoneLevel() const;
    std::string GetIcon() const override;
};

class BaseUpgradePowerUp : public PowerUp {
public:
    using PowerUp::PowerUp;
    std::string GetIcon() const override;
};

class NewBuildingPowerUp : public PowerUp {
public:
    NewBuildingPowerUp(const PowerUpEconomy& economy, int32_t level, const IPowerUpLevel* levelState);
    // 0 when the entry's P1 names no building type.
    game::BuildingType BuildingType = static_cast<game::BuildingType>(0);
    IPowerUpLevel::CostList GetCostDataForBuilding() const;
    std::string GetDescription() const override;
    std::string GetIcon() const override;

private:
    const IPowerUpLevel* _levelState;
    std::string _productionIcon;
};

class BuildingUpgradePowerUp : public PowerUp {
public:
    BuildingUpgradePowerUp(const PowerUpEconomy& economy, int32_t level, const IPowerUpLevel* levelState);
    game::BuildingType BuildingType = static_cast<game::BuildingType>(0);
    // The row's Value, rounded half to even.
    int32_t BuildingLevel() const;
    std::string GetDescription() const override;
    std::string GetIcon() const override;

private:
    std::string _buildingName;
};

class UnitUpgradePowerUp : public PowerUp {
public:
    using PowerUp::PowerUp;
    // P1 is exactly "Melee".
    bool IsMeleeUnit() const { return _economy->P1 == "Melee"; }
    std::string GetIcon() const override;
};

class PowerUpFactory {
public:
    PowerUpFactory() = delete;
    // The kind of the entry at that level; none (logged) for a kind that is not made. The level state
    // gives building names and costs; it may be none.
    static std::unique_ptr<PowerUp> CreatePowerUp(const PowerUpEconomy& economy, int32_t level,
                                                  const IPowerUpLevel* levelState);
};

// Value rounded to the nearest whole number, halves to even, within the 32-bit range (NaN gives 0).
int32_t RoundPowerUpValue(float value);

}  // namespace game
