/*
 * Gives each production type its own Building subclass and decides what a finished cycle hands
 * out. The factory picks the class from ProductionType; the constructor then parses the product
 * and sets _productValid, without which Produce yields nothing. Each Produce runs the base step
 * first and then credits a resource, credits a currency or spawns a unit. The unit building also
 * compares the level's unit count with its capacity, to decide whether it may produce and to
 * update the flag on its view origin.
 */
#include "Source/Game/Buildings/BuildingKinds.h"

#include <optional>

#include "Engine/Core/Log.h"
#include "Source/Game/Buildings/BuildingView.h"
#include "Source/Game/Buildings/UnitProductionLink.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

namespace {

// The product of the first level row, as read when the table loaded (or now, for a table never resolved).
// A name that does not parse is logged with the kind's word and leaves the kind's value 0.
template <class E>
std::optional<E> ParseProduct(const BuildingEconomy& economy, const char* kind) {
    std::optional<E> product;
    // With a resolved table an empty ProductValue is not parsed again, but the error below is
    // still logged for each building created. The cast needs E to match the economy's
    // ProductionType, which the factory's switch ensures.
    if (economy.NamesResolved) {
        if (economy.ProductValue) {
            product = static_cast<E>(*economy.ProductValue);
        }
    } else if (!economy.Levels.empty()) {
        product = EnumFromName<E>(economy.Levels.front().Prod);
    }
    if (!product) {
        // The emptiness check guards front(); without rows the message shows an empty name.
        const std::string prod = economy.Levels.empty() ? "" : economy.Levels.front().Prod;
        engine::Log::Error(std::string("Cannot parse ") + kind + " type: " + prod + " for building: " + economy.Name);
    }
    return product;
}

}  // namespace

ResourceBuilding::ResourceBuilding(const BuildingEconomy& economy, BuildingModel model)
    : Building(economy, std::move(model)) {
    if (auto product = ParseProduct<ResourceType>(economy, "resource")) {
        _resourceType = *product;
        _productValid = true;
    }
}

void ResourceBuilding::Produce() {
    // Runs first because the amount credited below is _lastProducedAmount as it stands after the
    // base step.
    Building::Produce();
    // A product that did not parse is a table error; crediting "no resource" would only hide it.
    if (_productValid && _resourceSystem) {
        _resourceSystem->ModifyResource(_resourceType, _lastProducedAmount);
    }
}

CurrencyBuilding::CurrencyBuilding(const BuildingEconomy& economy, BuildingModel model)
    : Building(economy, std::move(model)) {
    if (auto product = ParseProduct<CurrencyType>(economy, "currency")) {
        // _currencyType starts as Soft, a real currency, so only _productValid tells a parsed
        // product from the default.
        _currencyType = *product;
        _productValid = true;
    }
}

void CurrencyBuilding::Produce() {
    Building::Produce();
    // Not soft currency by default: a product that did not parse credits nothing.
    if (_productValid && _currencySystem) {
        _currencySystem->ModifyCurrency(_currencyType, _lastProducedAmount, OperationSourceType::Building);
    }
}

UnitBuilding::UnitBuilding(const BuildingEconomy& economy, BuildingModel model)
    : Building(economy, std::move(model)) {
    // The enum needs its namespace here because the member UnitType hides it inside the class.
    if (auto product = ParseProduct<game::UnitType>(economy, "unit")) {
        UnitType = *product;
        _productValid = true;
    }
}

void UnitBuilding::Produce() {
    Building::Produce();
    // The base step has already run at this point, so a cycle with an unparsed product passes
    // through it but spawns nothing.
    if (!_productValid) {
        return;
    }
    const BuildingView* view = CurrentView();
    // Spawns at the building's view, or at the default vector while it has no view.
    UnitProductionLink::Spawn(UnitType, view ? view->WorldPosition() : engine::Vector3{});
}

bool UnitBuilding::CanProduce() {
    const LevelViewVars& level = Get::LevelViewVars();
    int32_t count = 0;
    int32_t capacity = 0;
    // If the level lacks either number for this kind, the base rule decides and IsMaxUnitsProduced
    // keeps its earlier value. With both known, the base rule is not asked.
    if (!level.UnitsCount.TryGetValue(UnitType, count) || !level.UnitsCapacity.TryGetValue(UnitType, capacity)) {
        return Building::CanProduce();
    }
    // Asking also updates the flag: 5 units at a capacity of 5 set it and return false, 4 of 5
    // clear it and return true.
    ViewOrigin().IsMaxUnitsProduced.SetValue(count >= capacity);
    return count < capacity;
}

// Refreshes the flag without deciding on production; its comparison must stay the same as in
// CanProduce, or the flag would change with whichever ran last.
void UnitBuilding::UpdateMaxUnitsProduced() {
    const LevelViewVars& level = Get::LevelViewVars();
    int32_t count = 0;
    int32_t capacity = 0;
    if (level.UnitsCount.TryGetValue(UnitType, count) && level.UnitsCapacity.TryGetValue(UnitType, capacity)) {
        ViewOrigin().IsMaxUnitsProduced.SetValue(count >= capacity);
    }
}

std::unique_ptr<Building> BuildingFactory::CreateBuilding(const BuildingEconomy& economy, BuildingModel model) {
    // There is no default case: a value outside the enum reaches the log below, and callers must
    // be ready for nullptr.
    switch (economy.ProductionType) {
        case BuildingProductionType::Resource:
            return std::make_unique<ResourceBuilding>(economy, std::move(model));
        case BuildingProductionType::Unit:
            return std::make_unique<UnitBuilding>(economy, std::move(model));
        case BuildingProductionType::Currency:
            return std::make_unique<CurrencyBuilding>(economy, std::move(model));
    }
    engine::Log::Error("Unknown building production type: " + EnumToName(economy.ProductionType));
    return nullptr;
}

}  // namespace game
