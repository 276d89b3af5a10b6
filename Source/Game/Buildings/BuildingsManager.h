#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Source/Economy/LevelStartBuilding.h"
#include "Source/Game/BaseManager.h"
#include "Source/Game/Buildings/BuildingModel.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Serialization/OrderedDictionary.h"

namespace game {

class Building;
class BuildingCardOrigin;
class BuildingEconomy;
class BuildingView;
class DraggableItemView;
class GameTimeService;
class LevelModel;
class ResourceSystem;
class EventMissClick;
class EventBuildingConstructed;
class EventClickOnBuilding;
class EventPointerDownOnBuildingCard;
class EventShowResourceInfoTooltip;
class EventShowCurrencyInfoTooltip;

// The level's buildings: owns every Building (LevelViewVars.BuildingsOnLevel and DraggedBuilding hold
// handles), keeps the building level per type and the cards the player can still place, drives the
// production tick and answers clicks on buildings and requests for their tooltips.
//
// A destroyed building is let go only between ticks (ReleaseDestroyed), never inside its own call.
class BuildingsManager : public BaseManager {
public:
    using CostData = OrderedDictionary<ResourceType, int32_t>;

    static constexpr const char* BuildingPrefabPrefix = "Prefabs/Buildings/Building_";

    BuildingsManager();
    ~BuildingsManager() override;

    void Init() override;
    void Deinit() override;

    // Level start: one card per entry, in order, entries of one type not merged.
    void CreateBuildingCards(const std::vector<LevelStartBuilding>& startBuildings);
    // Level resume: the saved buildings on their cells, then the saved cards.
    void ResumeFromLevelModel(const LevelModel& model);
    CostData GetCostDataForBuilding(BuildingType type, int32_t level) const;
    CostData GetCurrentCostDataForBuilding(BuildingType type) const;
    // Grants one card of the building named by p1.
    void AddNewBuildingCard(const std::string& p1);
    // Upgrades a type: its cards and every building of it on the level.
    void SetBuildingLevel(BuildingType type, int32_t level);
    // The same level on resume: the type's cards and what is built next. The restored buildings keep their
    // saved level and what they have left to produce.
    void RestoreBuildingLevel(BuildingType type, int32_t level);
    // The level new buildings and cards of the type get (1 unless upgraded).
    int32_t GetBuildingLevel(BuildingType type) const;
    void UpdateIsEnoughForCards();
    void ShowBuildingTooltip(BuildingType type);

    // A new building of the type, owned here; nullptr (logged) without an economy record or a kind.
    Building* CreateBuilding(BuildingType type, BuildingModel model);
    // A pooled view of the type's template; nullptr (logged by the pool) when it is missing.
    static BuildingView* CreateBuildingView(BuildingType type);
    // Starts the placement from a card as the preparation phase does when a card is swiped: an
    // unaffordable or spent card only shows the not-enough-resources tooltip; otherwise the card is marked
    // dragged, the building and its transparent view are made at the ground point, become the dragged
    // building, and their drag is asked for. Returns the building, or nullptr. The building drag handler
    // ends the placement when the drag ends.
    Building* StartPlacementFromCard(const std::shared_ptr<BuildingCardOrigin>& card, engine::Vector3 groundPoint);
    // The card of the placement in progress; none between placements.
    const std::shared_ptr<BuildingCardOrigin>& PlacementCard() const { return _placementCard; }
    // The placement's drag is over (placed or thrown away): its card is no longer dragged.
    void EndPlacement();
    // Lets go of a building that was never placed (a cancelled placement).
    void DiscardBuilding(Building* building);
    // Lets go of every destroyed building.
    void ReleaseDestroyed();

    // The production tick, on the game time's delta.
    void OnDeltaTime(float deltaTime);

    size_t OwnedCount() const { return _buildings.size(); }

private:
    void OnResourceValueChanged(ResourceType type, int32_t modifier);
    void OnMissClick(const EventMissClick& e);
    void OnBuildingConstructed(const EventBuildingConstructed& e);
    void OnClickOnBuilding(const EventClickOnBuilding& e);
    void OnPointerDownOnBuildingCard(const EventPointerDownOnBuildingCard& e);
    void OnShowResourceInfoTooltip(const EventShowResourceInfoTooltip& e);
    void OnShowCurrencyInfoTooltip(const EventShowCurrencyInfoTooltip& e);
    void AppendCard(BuildingType type, int32_t count);
    // The level of the type's cards and of what is built next.
    void SetTypeLevel(BuildingType type, int32_t level);
    void Unhook();
    static const BuildingEconomy* FindEconomy(BuildingType type);

    GameTimeService* _gameTimeService = nullptr;
    ResourceSystem* _resourceSystem = nullptr;
    OrderedDictionary<BuildingType, int32_t> _buildingLevels;
    std::vector<std::unique_ptr<Building>> _buildings;
    std::shared_ptr<BuildingCardOrigin> _placementCard;
};

}  // namespace game
