#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Scene/Ref.h"
#include "Source/Core/Action.h"
#include "Source/Core/Event.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Game/Buildings/BuildingEconomy.h"
#include "Source/Game/Buildings/BuildingModel.h"
#include "Source/Game/Buildings/BuildingViewOrigin.h"

namespace game {

class BuildingView;
class Cell;
class CurrencySystem;
class ResourceSystem;

// A building on the level's grid: a logic object owned by BuildingsManager, with a pooled view. It works
// while its cell lies in the activation zone and then runs timed production cycles: each completed cycle
// pays its consumption and yields its product.
//
// Destroy only announces the end; the owner lets the object go later, never during one of its own calls, so
// a building destroyed inside its Produce finishes crediting its last batch.
class Building : public LogicObject {
public:
    // The economy record is read in place (the tables live for the run); the row of the model's level
    // becomes the current one.
    Building(const BuildingEconomy& economy, BuildingModel model);
    ~Building() override;
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

    BuildingViewOrigin& ViewOrigin() const { return *_viewOrigin; }
    BuildingView* CurrentView() const { return _currentView.Get(); }
    BuildingModel& Model() { return _model; }
    const BuildingModel& Model() const { return _model; }
    Cell* CurrentCell() const { return _currentCell.Get(); }
    const BuildingEconomy& Economy() const { return *_economy; }
    // The current level row; nullptr when the table gave none for any level set so far.
    const BuildingLevelEconomy* LevelEconomy() const { return _levelEconomy; }
    float ElapsedTime() const { return _elapsedTime; }
    int32_t LastProducedAmount() const { return _lastProducedAmount; }
    bool IsDestroyed() const { return _destroyed; }

    // Raised once by Destroy, before anything else it does; its listeners are dropped then.
    Event<> OnNextDestroy;

    // Binds the view to the building's state; a placed building is never dragged.
    void SetCurrentView(BuildingView* view);
    // Follows the new cell's zone state at once and writes its index into the model.
    void SetCurrentCell(Cell* cell);
    // Takes the row of that level and refills the capacity. A level the table has no row for is logged and
    // the building stays at its last valid row.
    void SetLevel(int32_t level);
    // One production tick of delta seconds.
    void UpdateTime(float deltaTime);
    // Announces the end: OnNextDestroy, the view origin's OnDestroy, EventBuildingDestroyed. Gives nothing
    // back. A second call does nothing.
    virtual void Destroy();

    std::string GetBuildingDescription() const;
    std::string GetBuildingProductionDescription() const;

    // Whether every consumption entry is covered now.
    bool IsEnoughResourcesForProduction();
    void SpendResourceForProduction();
    void UpdateProductionCost();

protected:
    // A building of no economy record (no rows: it never works), for stand-ins that only take part in a
    // level's lists.
    Building();

    // The base yield: the amount (cut to what is left when limited), remembered, counted, and the capacity
    // check. The kinds credit the product after it.
    virtual void Produce();
    virtual bool CanProduce();
    virtual void CheckIfZeroCapacity();

    ResourceSystem* _resourceSystem = nullptr;
    CurrencySystem* _currencySystem = nullptr;
    int32_t _lastProducedAmount = 0;

private:
    void OnZoneStateChanged(const bool& inZone);
    void StopFollowingCell();
    // Logs a table error of this building once per kind of error.
    void ReportOnce(uint32_t flag, const std::string& message);

    std::unique_ptr<BuildingViewOrigin> _viewOrigin;
    engine::Ref<BuildingView> _currentView;
    BuildingModel _model;
    LogicRef<Cell> _currentCell;
    const BuildingEconomy* _economy;
    const BuildingLevelEconomy* _levelEconomy = nullptr;
    float _elapsedTime = 0;
    bool _destroyed = false;
    uint32_t _reported = 0;
};

}  // namespace game
