#pragma once

#include <cstdint>
#include <memory>

#include "Source/Game/Battle/IUnitProducer.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/Logic/UnitType.h"

namespace game {

// Yields a resource into the level's resources.
class ResourceBuilding : public Building {
public:
    ResourceBuilding(const BuildingEconomy& economy, BuildingModel model);
    ResourceType ProducedResource() const { return _resourceType; }

protected:
    void Produce() override;

private:
    ResourceType _resourceType = ResourceType::None;
    bool _productValid = false;
};

// Yields soft or hard currency.
class CurrencyBuilding : public Building {
public:
    CurrencyBuilding(const BuildingEconomy& economy, BuildingModel model);
    CurrencyType ProducedCurrency() const { return _currencyType; }

protected:
    void Produce() override;

private:
    CurrencyType _currencyType = CurrencyType::Soft;
    bool _productValid = false;
};

// Spawns one hero per cycle through UnitProductionLink. It holds while the level has as many units of its
// kind as its unit capacity allows, and is never destroyed by its own capacity, which only counts down to 0.
class UnitBuilding : public Building, public IUnitProducer {
public:
    UnitBuilding(const BuildingEconomy& economy, BuildingModel model);

    game::UnitType UnitType{};

    game::UnitType ProducedUnitType() const override { return UnitType; }
    int32_t MaxCapacity() const override { return ViewOrigin().MaxCapacity; }
    // IsMaxUnitsProduced from the level's count and capacity of the kind, when both hold it.
    void UpdateMaxUnitsProduced() override;

protected:
    void Produce() override;
    bool CanProduce() override;
    void CheckIfZeroCapacity() override {}

private:
    bool _productValid = false;
};

// Makes the building kind the economy's production type names; nullptr (logged) for another value.
class BuildingFactory {
public:
    BuildingFactory() = delete;
    static std::unique_ptr<Building> CreateBuilding(const BuildingEconomy& economy, BuildingModel model);
};

}  // namespace game
