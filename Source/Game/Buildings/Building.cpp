/*
 * Runs a building's production cycle and mirrors its state into a view origin that is handed to
 * the view. UpdateTime passes a series of gates, adds up time and, when a cycle is full, pays the
 * consumption and then produces. Producing lowers the remaining capacity, and when that reaches
 * zero the building is destroyed. The current level row supplies the cycle time, amount, capacity
 * and costs, so nothing is produced until SetLevel has found one. The cell's zone state switches
 * the work on and off through a listener that has to be removed before the building goes away.
 */
#include "Source/Game/Buildings/Building.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Buildings/BuildingView.h"
#include "Source/Game/Buildings/EventBuildingDestroyed.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/Grid/Cell.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/Logic/WalletMath.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

namespace {

// Bits of _reported, one per kind of error, so that a check run on each tick does not flood the
// log.
enum ReportFlag : uint32_t {
    BadProdTime = 1u << 0,
    UnknownCheckType = 1u << 1,
    UnknownSpendType = 1u << 2,
    UnknownCostType = 1u << 3,
    NoWallet = 1u << 4,
};

// The member an entry's P1 names: read when the table loaded, or now for a table that was never resolved.
std::optional<int32_t> EntryValue(const BuildingEconomy& economy, const BuildingResourceData& entry) {
    // An empty P1Value is returned as it is: a resolved table is not searched by name again.
    if (economy.NamesResolved) {
        return entry.P1Value;
    }
    if (entry.Type == BuildingProductionType::Resource) {
        if (auto value = EnumFromName<ResourceType>(entry.P1)) {
            return static_cast<int32_t>(*value);
        }
    } else if (entry.Type == BuildingProductionType::Currency) {
        if (auto value = EnumFromName<CurrencyType>(entry.P1)) {
            return static_cast<int32_t>(*value);
        }
    }
    // Reached by an unknown name and by a type that is neither resource nor currency; callers tell
    // these apart by entry.Type.
    return std::nullopt;
}

// The record of a building made without one: no rows, so it never works.
const BuildingEconomy& NoEconomy() {
    static const BuildingEconomy economy;
    return economy;
}

}  // namespace

// Keeps the address of the economy record, which must therefore outlive the building. The model
// parameter has been moved from by the time the body runs, so the body reads _model.
Building::Building(const BuildingEconomy& economy, BuildingModel model)
    : _resourceSystem(Get::Service<ResourceSystem>()),
      _currencySystem(Get::Service<CurrencySystem>()),
      _viewOrigin(std::make_unique<BuildingViewOrigin>()),
      _model(std::move(model)),
      _economy(&economy) {
    _viewOrigin->BuildingType = economy.Type;
    _viewOrigin->ProductionType = economy.ProductionType;
    _viewOrigin->ProductionProgress.SetValue(0.0f);
    SetLevel(_model.Level);
    // SetLevel has just filled the capacity to the row's full value, so what the model already
    // produced is taken off afterwards: a capacity of 100 with 30 produced leaves 70.
    _viewOrigin->Capacity.SetValue(WalletMath::Add(_viewOrigin->Capacity.Value(), WalletMath::Negate(_model.Produced)));
    _viewOrigin->BuildingDescription = economy.GetDescription();
    // Needs the row chosen by SetLevel above; without one the text is empty.
    _viewOrigin->ProductionDescription = GetBuildingProductionDescription();
}

Building::Building() : Building(NoEconomy(), BuildingModel{}) {}

Building::~Building() {
    // The cell would otherwise keep a listener bound to a deleted building.
    StopFollowingCell();
}

void Building::SetCurrentView(BuildingView* view) {
    _currentView = view;
    if (view) {
        // The view gets a bare pointer; the building keeps ownership of the origin. Passing a null
        // view only changes the reference here and does not unbind the previous view.
        view->SetOrigin(_viewOrigin.get());
        view->CanDrag = false;
    }
}

void Building::SetCurrentCell(Cell* cell) {
    // Must run while _currentCell still names the old cell, or its listener could not be removed.
    StopFollowingCell();
    _currentCell = cell;
    // Without a cell state to follow the building stops working, and the model keeps its last
    // index.
    if (!cell || !cell->ViewOrigin) {
        _viewOrigin->IsWorking.SetValue(false);
        return;
    }
    cell->ViewOrigin->InActivationZone.AddListener(Action<const bool&>::Bind<&Building::OnZoneStateChanged>(this),
                                                   true);
    _model.Index = Vector2IntData(cell->ViewOrigin->Index);
}

void Building::StopFollowingCell() {
    if (Cell* cell = _currentCell.Get(); cell && cell->ViewOrigin) {
        // The action is bound exactly as in SetCurrentCell so that it matches the one added there.
        cell->ViewOrigin->InActivationZone.RemoveListener(
            Action<const bool&>::Bind<&Building::OnZoneStateChanged>(this));
    }
    _currentCell.Reset();
}

void Building::OnZoneStateChanged(const bool& inZone) {
    _viewOrigin->IsWorking.SetValue(inZone);
}

void Building::SetLevel(int32_t level) {
    const BuildingLevelEconomy* row = _economy->FindLevel(level);
    if (!row) {
        // Keep the last valid row (and the level it belongs to), so that every later read has one. A record
        // without rows was reported when its table loaded.
        if (_economy->Levels.empty()) {
            return;
        }
        engine::Log::Error(fmt::format("Cannot find building level economy for type: {} level: {}",
                                       EnumToName(_economy->Type), level));
        return;
    }
    _model.Level = level;
    _levelEconomy = row;
    _viewOrigin->Capacity.SetValue(row->Capacity);
    _viewOrigin->MaxCapacity = row->Capacity;
    // Also true for NaN. The level is still taken, and UpdateTime refuses to run a cycle on such a
    // row.
    if (!(row->ProdTime > 0.0f)) {
        ReportOnce(BadProdTime, fmt::format("Building: {} level: {} has ProdTime {}; it does not produce",
                                            _economy->Name, level, row->ProdTime));
    }
    UpdateProductionCost();
}

void Building::UpdateProductionCost() {
    // Cleared before the row check, so costs of an earlier row never linger.
    _viewOrigin->ProductionCostData.Clear();
    if (!_levelEconomy) {
        return;
    }
    for (const BuildingResourceData& entry : _levelEconomy->ConsumptionData) {
        if (entry.Type == BuildingProductionType::Resource) {
            if (auto value = EntryValue(*_economy, entry)) {
                _viewOrigin->ProductionCostData.Set(static_cast<ResourceType>(*value), entry.Amount);
            }
        } else if (entry.Type != BuildingProductionType::Currency) {
            // Currency consumption is paid but not shown here; that is no error.
            ReportOnce(UnknownCostType, "Cannot update production cost resources. Unknown type: " +
                                            EnumToName(entry.Type));
        }
    }
}

// One tick of the cycle. When resources or capacity are lacking it returns before adding time, so
// a part-finished cycle keeps its progress and goes on from there later.
void Building::UpdateTime(float deltaTime) {
    if (_destroyed || !_viewOrigin->IsWorking.Value()) {
        return;
    }
    LevelViewVars& level = Get::LevelViewVars();
    // During preparation the building produces only while the timer is not 0.
    if (level.CurrentSubStage.Value() == SubStageName::Preparation && level.PreparationTimer.Value() == 0) {
        return;
    }
    _viewOrigin->IsEnoughResourcesForProduction.SetValue(IsEnoughResourcesForProduction());
    if (!_viewOrigin->IsEnoughResourcesForProduction.Value() || !CanProduce()) {
        return;
    }
    // A row without a positive cycle time is a table error (logged once); such a building never produces.
    if (!_levelEconomy || !(_levelEconomy->ProdTime > 0.0f)) {
        return;
    }
    const float prodTime = _levelEconomy->ProdTime;
    _elapsedTime += deltaTime;
    _viewOrigin->ProductionProgress.SetValue(_elapsedTime / prodTime);
    // At most one cycle completes per call and the excess is dropped: with a cycle of 2 seconds,
    // 1.9 elapsed and a delta of 0.3, one batch is made and the count restarts at 0, not 0.2.
    if (_elapsedTime >= prodTime) {
        // Paid before Produce, since Produce may end in Destroy. The reset after it still writes
        // to this object, so listeners must not delete the building during the announcement.
        SpendResourceForProduction();
        Produce();
        _elapsedTime = 0;
    }
}

bool Building::IsEnoughResourcesForProduction() {
    // No row means no costs to cover; UpdateTime stops such a building at its own row check.
    if (!_levelEconomy) {
        return true;
    }
    for (const BuildingResourceData& entry : _levelEconomy->ConsumptionData) {
        const std::optional<int32_t> value = EntryValue(*_economy, entry);
        if (entry.Type == BuildingProductionType::Resource) {
            if (!value) {
                continue;  // reported when the table loaded
            }
            // A missing system counts as not enough, so production waits instead of running for
            // free. Both systems share the NoWallet flag, so one building logs only the first of
            // the two messages.
            if (!_resourceSystem) {
                ReportOnce(NoWallet, "Cannot check resources for production: no resource system runs");
                return false;
            }
            if (_resourceSystem->GetResource(static_cast<ResourceType>(*value)) < entry.Amount) {
                return false;
            }
        } else if (entry.Type == BuildingProductionType::Currency) {
            if (!value) {
                continue;
            }
            if (!_currencySystem) {
                ReportOnce(NoWallet, "Cannot check resources for production: no currency system runs");
                return false;
            }
            if (_currencySystem->GetCurrency(static_cast<CurrencyType>(*value)) < entry.Amount) {
                return false;
            }
        } else {
            ReportOnce(UnknownCheckType, "Cannot check resources for production. Unknown production type: " +
                                             EnumToName(entry.Type));
        }
    }
    return true;
}

// Relies on IsEnoughResourcesForProduction having passed in the same tick; it does not compare
// balances itself. Entries whose name has no value are skipped here as they are in the check.
void Building::SpendResourceForProduction() {
    if (!_levelEconomy) {
        return;
    }
    for (const BuildingResourceData& entry : _levelEconomy->ConsumptionData) {
        const std::optional<int32_t> value = EntryValue(*_economy, entry);
        if (entry.Type == BuildingProductionType::Resource) {
            if (value && _resourceSystem) {
                _resourceSystem->ModifyResource(static_cast<ResourceType>(*value), WalletMath::Negate(entry.Amount));
            }
        } else if (entry.Type == BuildingProductionType::Currency) {
            if (value && _currencySystem) {
                _currencySystem->ModifyCurrency(static_cast<CurrencyType>(*value), WalletMath::Negate(entry.Amount),
                                                OperationSourceType::Building);
            }
        } else {
            ReportOnce(UnknownSpendType, "Cannot spend resources for production. Unknown production type: " +
                                             EnumToName(entry.Type));
        }
    }
}

void Building::Produce() {
    int32_t amount = _levelEconomy ? _levelEconomy->ProdAmount : 0;
    // A negative MaxCapacity means unlimited, so the amount is not cut. Otherwise, with 3 left and
    // a ProdAmount of 5, the batch is 3 and the capacity drops to 0.
    if (_viewOrigin->MaxCapacity >= 0) {
        amount = std::min(amount, _viewOrigin->Capacity.Value());
    }
    _lastProducedAmount = amount;
    _model.Produced = WalletMath::Add(_model.Produced, amount);
    _viewOrigin->Capacity.SetValue(WalletMath::Add(_viewOrigin->Capacity.Value(), WalletMath::Negate(amount)));
    _viewOrigin->ProductionProgress.SetValue(0.0f);
    // Last, so that whoever hears of the destruction already sees the final Produced, Capacity and
    // progress.
    CheckIfZeroCapacity();
}

bool Building::CanProduce() {
    // Unlimited buildings are told by MaxCapacity, because their Capacity is a negative number
    // that sinks further with each batch.
    return _viewOrigin->Capacity.Value() > 0 || _viewOrigin->MaxCapacity < 0;
}

void Building::CheckIfZeroCapacity() {
    // An unlimited building starts below zero and counts down, so it does not hit 0 here.
    if (_viewOrigin->Capacity.Value() == 0) {
        Destroy();
    }
}

void Building::Destroy() {
    if (_destroyed) {
        return;
    }
    // Set before any listener runs, so a listener that calls Destroy again returns at the check
    // above.
    _destroyed = true;
    OnNextDestroy.Invoke();
    OnNextDestroy.Clear();
    _viewOrigin->Destroy();
    // OnNextDestroy and the view origin's listeners can still read CurrentCell; those of
    // EventBuildingDestroyed find it already null.
    StopFollowingCell();
    EventBuildingDestroyed event;
    event.Building = this;
    ViewEventBus::Publish(event);
}

std::string Building::GetBuildingDescription() const {
    return _economy->GetDescription();
}

std::string Building::GetBuildingProductionDescription() const {
    // Uses the level of the row in use, which can differ from the model's level when the table had
    // no row for that one.
    return _levelEconomy ? _economy->GetProductionDescription(_levelEconomy->Level) : "";
}

void Building::ReportOnce(uint32_t flag, const std::string& message) {
    // With _reported at 1, flag 4 is logged and makes it 5; a second message with flag 4 is then
    // dropped, even if its text differs.
    if ((_reported & flag) == 0) {
        _reported |= flag;
        engine::Log::Error(message);
    }
}

}  // namespace game
