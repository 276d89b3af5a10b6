/*
 * Makes, owns, ticks and releases the level's buildings and keeps the cards they are placed from.
 * Cards and newly placed buildings take their level from one table per type, and the cards' costs
 * come from the economy row of that level. Clicks, card presses and finished placements arrive as
 * view bus events, while production and affordability follow the game time and the resource
 * system. Buildings are handed out as raw pointers or LogicRefs, so a destroyed one stays owned
 * until ReleaseDestroyed runs, after the call that ended it.
 */
#include "Source/Game/Buildings/BuildingsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingKinds.h"
#include "Source/Game/Buildings/BuildingPlacement.h"
#include "Source/Game/Buildings/BuildingView.h"
#include "Source/Game/Buildings/EventActivateBuildingTooltip.h"
#include "Source/Game/Buildings/EventActivateNotEnoughResourcesTooltip.h"
#include "Source/Game/Buildings/EventBuildingConstructed.h"
#include "Source/Game/Buildings/EventBuildingUpgraded.h"
#include "Source/Game/Buildings/EventClickOnBuilding.h"
#include "Source/Game/Buildings/EventPointerDownOnBuildingCard.h"
#include "Source/Game/Buildings/IBuildingWidget.h"
#include "Source/Game/Events/EventShowCurrencyInfoTooltip.h"
#include "Source/Game/Events/EventShowResourceInfoTooltip.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/EventMissClick.h"
#include "Source/Game/Input/EventRequestTryDragItem.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Source/Game/Logic/Grid/Cell.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/Logic/Grid/GridManager.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/PopupFront.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Storage/LevelModel.h"

namespace game {

BuildingsManager::BuildingsManager() = default;

BuildingsManager::~BuildingsManager() {
    Unhook();
}

const BuildingEconomy* BuildingsManager::FindEconomy(BuildingType type) {
    game::GameEconomy& economy = Get::GameEconomy();
    // Tables are resolved as they load; one made another way is resolved on its first use here.
    ResolveBuildingNames(economy.Buildings);
    return FindBuildingEconomy(economy.Buildings, type);
}

void BuildingsManager::Init() {
    // A repeated Init first takes off the hooks of the previous one, so the tick and the resource
    // handler are not added on top of themselves.
    Unhook();
    _gameTimeService = Get::Service<GameTimeService>();
    if (!_resourceSystem) {
        _resourceSystem = Get::Service<ResourceSystem>();
    }
    if (_gameTimeService) {
        _gameTimeService->OnDeltaTime.Add(Action<float>::Bind<&BuildingsManager::OnDeltaTime>(this));
    }
    if (_resourceSystem) {
        _resourceSystem->ResourceValueChanged.Add(
            Action<ResourceType, int32_t>::Bind<&BuildingsManager::OnResourceValueChanged>(this));
    }
    // With the table empty every type counts as level 1, so saved levels have to be restored after
    // Init, not before it.
    _buildingLevels.Clear();
    SubscribeOnView([this](const EventMissClick& e) { OnMissClick(e); });
    SubscribeOnView([this](const EventBuildingConstructed& e) { OnBuildingConstructed(e); });
    SubscribeOnView([this](const EventClickOnBuilding& e) { OnClickOnBuilding(e); });
    SubscribeOnView([this](const EventPointerDownOnBuildingCard& e) { OnPointerDownOnBuildingCard(e); });
    SubscribeOnView([this](const EventShowResourceInfoTooltip& e) { OnShowResourceInfoTooltip(e); });
    SubscribeOnView([this](const EventShowCurrencyInfoTooltip& e) { OnShowCurrencyInfoTooltip(e); });
    ReleaseDestroyed();
}

void BuildingsManager::Deinit() {
    BaseManager::Deinit();
    Unhook();
    // Only destroyed buildings go here; living ones stay in _buildings.
    ReleaseDestroyed();
}

void BuildingsManager::Unhook() {
    if (_gameTimeService) {
        // Remove has to name the same method and object as the Add in Init, so the two lines
        // change together.
        _gameTimeService->OnDeltaTime.Remove(Action<float>::Bind<&BuildingsManager::OnDeltaTime>(this));
        _gameTimeService = nullptr;
    }
    if (_resourceSystem) {
        _resourceSystem->ResourceValueChanged.Remove(
            Action<ResourceType, int32_t>::Bind<&BuildingsManager::OnResourceValueChanged>(this));
    }
}

int32_t BuildingsManager::GetBuildingLevel(BuildingType type) const {
    const int32_t* level = _buildingLevels.Find(type);
    return level ? *level : 1;
}

// A missing record or level row is logged and gives an empty cost, which UpdateIsEnoughForCards
// then reads as affordable.
BuildingsManager::CostData BuildingsManager::GetCostDataForBuilding(BuildingType type, int32_t level) const {
    CostData cost;
    const BuildingEconomy* economy = FindEconomy(type);
    if (!economy) {
        engine::Log::Error("Cannot find building economy for type: " + EnumToName(type));
        return cost;
    }
    const BuildingLevelEconomy* row = economy->FindLevel(level);
    if (!row) {
        engine::Log::Error(
            fmt::format("Cannot find building level economy for type: {} level: {}", EnumToName(type), level));
        return cost;
    }
    for (const BuildingResourceData& entry : row->ConstructionData) {
        // Construction is paid in resources only. An entry of another kind is logged and left out,
        // and the remaining entries still count.
        if (entry.Type != BuildingProductionType::Resource) {
            engine::Log::Error("Unsupported production type in construction data: " + EnumToName(entry.Type));
            continue;
        }
        if (entry.P1Value) {
            cost.Set(static_cast<ResourceType>(*entry.P1Value), entry.Amount);
        }
    }
    return cost;
}

BuildingsManager::CostData BuildingsManager::GetCurrentCostDataForBuilding(BuildingType type) const {
    return GetCostDataForBuilding(type, GetBuildingLevel(type));
}

// Appends in place without telling the listeners of the card list. The callers raise ForceEvent
// once after their last card and then call UpdateIsEnoughForCards, because a new card's
// affordability is not worked out here.
void BuildingsManager::AppendCard(BuildingType type, int32_t count) {
    auto card = std::make_shared<BuildingCardOrigin>(type);
    card->Count.SetValue(count);
    card->LevelToSpawn.SetValue(GetBuildingLevel(type));
    card->CostData = GetCostDataForBuilding(type, GetBuildingLevel(type));
    Get::LevelViewVars().BuildingCards.Value()->push_back(std::move(card));
}

void BuildingsManager::CreateBuildingCards(const std::vector<LevelStartBuilding>& startBuildings) {
    for (const LevelStartBuilding& entry : startBuildings) {
        AppendCard(entry.Type, entry.Count);
    }
    // The vector was changed behind the pointer the variable holds, so the variable has seen no
    // new value and must be told to notify.
    Get::LevelViewVars().BuildingCards.ForceEvent();
    UpdateIsEnoughForCards();
}

Building* BuildingsManager::CreateBuilding(BuildingType type, BuildingModel model) {
    const BuildingEconomy* economy = FindEconomy(type);
    if (!economy) {
        engine::Log::Error("Cannot find building economy for type: " + EnumToName(type));
        return nullptr;
    }
    // The type argument overrides whatever type the model came with; a model made for a card
    // placement has only its level set.
    model.Type = type;
    std::unique_ptr<Building> building = BuildingFactory::CreateBuilding(*economy, std::move(model));
    if (!building) {
        return nullptr;
    }
    _buildings.push_back(std::move(building));
    // The building lives on the heap, so this pointer survives growth of the vector. It dies when
    // DiscardBuilding or ReleaseDestroyed erases the entry.
    return _buildings.back().get();
}

BuildingView* BuildingsManager::CreateBuildingView(BuildingType type) {
    // The enum name is part of the prefab path: a type named Bank loads
    // "Prefabs/Buildings/Building_Bank". Renaming a type therefore means renaming its prefab too.
    return ViewGenerator::GetOrCreateItemView<BuildingView>(BuildingPrefabPrefix + EnumToName(type));
}

void BuildingsManager::ResumeFromLevelModel(const LevelModel& model) {
    LevelViewVars& level = Get::LevelViewVars();
    GridManager* grid = level.GridManager.get();
    for (const auto& saved : model.Buildings) {
        if (!saved) {
            continue;
        }
        Cell* cell = grid ? grid->GetCell(saved->Index.x, saved->Index.y) : nullptr;
        if (!cell || !cell->ViewOrigin || cell->ViewOrigin->HasBuilding.Value()) {
            // A save from another grid must not stack two buildings on a cell or put one nowhere.
            engine::Log::Error(fmt::format("A saved {} stands on no free cell ({}, {}); it is not restored",
                                           EnumToName(saved->Type), saved->Index.x, saved->Index.y));
            continue;
        }
        // The saved model is copied into the building, so production after the resume does not
        // write into the save being read.
        Building* building = CreateBuilding(saved->Type, *saved);
        if (!building) {
            continue;
        }
        BuildingView* view = CreateBuildingView(saved->Type);
        if (!view) {
            // Without a view the building can't stand on the cell, so it is taken out of
            // _buildings again and the cell stays free.
            DiscardBuilding(building);
            continue;
        }
        building->SetCurrentView(view);
        PutBuildingOnCell(*building, *cell);
    }
    // The cards follow the buildings because OnBuildingConstructed takes one off a card of the
    // building's type. A constructed event raised while the buildings are put down finds none of
    // these cards to spend.
    for (const auto& [type, count] : model.BuildingCards) {
        AppendCard(type, count);
    }
    level.BuildingCards.ForceEvent();
    UpdateIsEnoughForCards();
}

void BuildingsManager::AddNewBuildingCard(const std::string& p1) {
    std::optional<BuildingType> type = EnumFromName<BuildingType>(p1);
    if (!type) {
        engine::Log::Error("Cannot parse building type from string: " + p1);
        return;
    }
    LevelViewVars& level = Get::LevelViewVars();
    auto& cards = *level.BuildingCards.Value();
    auto found = std::find_if(cards.begin(), cards.end(), [&](const auto& card) { return card->Type == *type; });
    // A higher count changes a card that is already listed, and Count notifies by itself; only a
    // new card changes the list and needs ForceEvent.
    if (found != cards.end()) {
        (*found)->Count.SetValue((*found)->Count.Value() + 1);
    } else {
        AppendCard(*type, 1);
        level.BuildingCards.ForceEvent();
    }
    UpdateIsEnoughForCards();
}

void BuildingsManager::SetTypeLevel(BuildingType type, int32_t level) {
    _buildingLevels.Set(type, level);
    for (const auto& card : *Get::LevelViewVars().BuildingCards.Value()) {
        if (card->Type == type) {
            // The cost is a plain member without an event, so it is set before LevelToSpawn:
            // whoever reacts to the new level then reads the cost that belongs to it.
            card->CostData = GetCostDataForBuilding(type, level);
            card->LevelToSpawn.SetValue(level);
        }
    }
}

void BuildingsManager::RestoreBuildingLevel(BuildingType type, int32_t level) {
    SetTypeLevel(type, level);
    // The costs of the type's cards have just changed, so their affordability is judged anew.
    UpdateIsEnoughForCards();
}

void BuildingsManager::SetBuildingLevel(BuildingType type, int32_t level) {
    SetTypeLevel(type, level);
    LevelViewVars& vars = Get::LevelViewVars();
    // A copy: an upgrade listener may change the list.
    const std::vector<LogicRef<Building>> buildings = vars.BuildingsOnLevel;
    for (const LogicRef<Building>& ref : buildings) {
        Building* building = ref.Get();
        // The copied list can hold a building that a listener of an earlier upgrade has ended, so
        // each handle is checked when its turn comes.
        if (!building || building->IsDestroyed() || building->ViewOrigin().BuildingType != type) {
            continue;
        }
        building->SetLevel(level);
        // The upgrade fills the capacity anew: what was produced before it no longer counts against it, so a
        // saved and restored building keeps what it has left.
        building->Model().Produced = 0;
        // Published after the level and the produced amount are both set, so listeners see the
        // finished upgrade.
        EventBuildingUpgraded event;
        event.Building = building;
        ViewEventBus::Publish(event);
    }
}

void BuildingsManager::UpdateIsEnoughForCards() {
    for (const auto& card : *Get::LevelViewVars().BuildingCards.Value()) {
        // A card is affordable only if each entry of its cost is covered: with two resources,
        // falling short of one is enough to fail. Cards are judged one by one, so two can both be
        // affordable when the stock covers just one of them.
        bool enough = true;
        for (const auto& [resource, amount] : card->CostData) {
            // Without a resource system only what costs nothing is affordable.
            enough = enough && (_resourceSystem ? _resourceSystem->IsEnoughResources(resource, amount) : amount <= 0);
        }
        card->IsEnoughForBuild.SetValue(enough);
    }
}

void BuildingsManager::OnResourceValueChanged(ResourceType /*type*/, int32_t /*modifier*/) {
    UpdateIsEnoughForCards();
}

// The texts come from the economy at the type's current level, so this works with no such building
// on the level. A click on a standing building shows the texts kept in its own origin instead.
void BuildingsManager::ShowBuildingTooltip(BuildingType type) {
    const BuildingEconomy* economy = FindEconomy(type);
    if (!economy) {
        return;
    }
    EventActivateBuildingTooltip event;
    event.Data = BuildingInfoTooltipData{BuildingViewOrigin::IconOf(type), economy->GetDescription(),
                                         economy->GetProductionDescription(GetBuildingLevel(type))};
    ViewEventBus::Publish(event);
}

void BuildingsManager::OnMissClick(const EventMissClick& /*e*/) {
    // An event without data asks for the tooltip to be hidden.
    ViewEventBus::Publish(EventActivateBuildingTooltip{});
}

// Gives the new building its overlay, then takes one off the card it came from. A missing overlay
// widget does not stop the card from being spent.
void BuildingsManager::OnBuildingConstructed(const EventBuildingConstructed& e) {
    Building* building = e.Building.Get();
    if (!building) {
        return;
    }
    if (auto* widget = ViewGenerator::GetOrCreateItemView<IBuildingWidget>(PrefabPath::UI_BuildingUIWidget)) {
        // IBuildingWidget has no parent of its own to set, so the view side of the same object is
        // reached by a cross cast.
        if (auto* view = dynamic_cast<IView*>(widget)) {
            view->SetParent(PopupFront::WorldWidgetsContainer());
        }
        BuildingView* buildingView = building->CurrentView();
        widget->SetTarget(buildingView ? &buildingView->GetTransform() : nullptr);
        widget->SetOrigin(&building->ViewOrigin());
    }
    LevelViewVars& level = Get::LevelViewVars();
    auto& cards = *level.BuildingCards.Value();
    const BuildingType type = building->ViewOrigin().BuildingType;
    auto found = std::find_if(cards.begin(), cards.end(), [&](const auto& card) { return card->Type == type; });
    // A building that came from no card, such as a restored one, has nothing to spend.
    if (found == cards.end()) {
        return;
    }
    // The card that was swiped, when it is of this type; the first of the type otherwise.
    std::shared_ptr<BuildingCardOrigin> card = *found;
    // EndPlacement forgets the swiped card, so it must run after this event. With two cards of one
    // type counting 1 and 3, swiping the second leaves 1 and 2; without _placementCard the first
    // would be used up instead.
    if (_placementCard && _placementCard->Type == type &&
        std::find(cards.begin(), cards.end(), _placementCard) != cards.end()) {
        card = _placementCard;
    }
    card->Count.SetValue(card->Count.Value() - 1);
    if (card->Count.Value() <= 0) {
        // The local pointer is a copy, so the card and the value compared stay alive while the
        // list drops its own entry.
        std::erase(cards, card);
        level.BuildingCards.ForceEvent();
    }
}

void BuildingsManager::OnClickOnBuilding(const EventClickOnBuilding& e) {
    const BuildingViewOrigin* origin = e.Origin.Get();
    if (!origin) {
        return;
    }
    LevelViewVars& level = Get::LevelViewVars();
    Building* clicked = nullptr;
    for (const LogicRef<Building>& ref : level.BuildingsOnLevel) {
        Building* building = ref.Get();
        // The origin is matched by address, so a building that is not in BuildingsOnLevel gets no
        // answer to its click.
        if (building && !building->IsDestroyed() && &building->ViewOrigin() == origin) {
            clicked = building;
            break;
        }
    }
    if (!clicked) {
        return;
    }
    if (level.IsDestroyBuildingModeActivated.Value()) {
        clicked->Destroy();
        // Freed only once Destroy has returned and the search loop is over; the clicked pointer is
        // dead after this line.
        ReleaseDestroyed();
        return;
    }
    EventActivateBuildingTooltip event;
    event.Data = clicked->ViewOrigin().GetInfoTooltipData();
    ViewEventBus::Publish(event);
}

void BuildingsManager::OnPointerDownOnBuildingCard(const EventPointerDownOnBuildingCard& e) {
    ShowBuildingTooltip(e.Type);
}

void BuildingsManager::OnShowResourceInfoTooltip(const EventShowResourceInfoTooltip& e) {
    const auto number = static_cast<int32_t>(e.ResourceType);
    // Resource numbers 1 to 3 are used directly as building types: resource 2 shows building type
    // 2, and other numbers show nothing. Both enums have to keep these numbers in step.
    if (number >= 1 && number <= 3) {
        ShowBuildingTooltip(static_cast<BuildingType>(number));
    }
}

void BuildingsManager::OnShowCurrencyInfoTooltip(const EventShowCurrencyInfoTooltip& e) {
    if (e.CurrencyType == CurrencyType::Soft) {
        ShowBuildingTooltip(BuildingType::Bank);
    }
}

Building* BuildingsManager::StartPlacementFromCard(const std::shared_ptr<BuildingCardOrigin>& card,
                                                   engine::Vector3 groundPoint) {
    if (!card) {
        return nullptr;
    }
    // Affordability is read from the card's flag, not worked out here, so it is as fresh as the
    // last UpdateIsEnoughForCards.
    if (!card->IsEnoughForBuild.Value() || card->Count.Value() <= 0) {
        EventActivateNotEnoughResourcesTooltip event;
        event.IsActive = true;
        ViewEventBus::Publish(event);
        return nullptr;
    }
    BuildingModel model;
    model.Level = card->LevelToSpawn.Value();
    Building* building = CreateBuilding(card->Type, model);
    if (!building) {
        return nullptr;
    }
    BuildingView* view = CreateBuildingView(card->Type);
    if (!view) {
        DiscardBuilding(building);
        return nullptr;
    }
    // The card is marked only now that both building and view exist, so the failures above leave
    // no card stuck as dragged.
    card->IsBeingDragged.SetValue(true);
    building->SetCurrentView(view);
    view->SetPosition(groundPoint);
    view->SetOpacity(0.0f);
    Get::LevelViewVars().DraggedBuilding = building;
    // One placement at a time: a card left marked by an earlier drag is cleared now.
    if (_placementCard && _placementCard != card) {
        _placementCard->IsBeingDragged.SetValue(false);
    }
    _placementCard = card;
    // Asked for last, so that whoever answers finds the dragged building and the placement card
    // already set.
    EventRequestTryDragItem request;
    request.ItemView = engine::Ref<DraggableItemView>(view);
    ViewEventBus::Publish(request);
    return building;
}

void BuildingsManager::EndPlacement() {
    if (_placementCard) {
        _placementCard->IsBeingDragged.SetValue(false);
        _placementCard.reset();
    }
}

// Frees the building at once, without calling Destroy; the caller's pointer is dead afterwards. A
// pointer not owned here changes nothing.
void BuildingsManager::DiscardBuilding(Building* building) {
    std::erase_if(_buildings, [building](const std::unique_ptr<Building>& owned) { return owned.get() == building; });
}

void BuildingsManager::ReleaseDestroyed() {
    std::erase_if(_buildings, [](const std::unique_ptr<Building>& owned) { return owned->IsDestroyed(); });
}

void BuildingsManager::OnDeltaTime(float deltaTime) {
    LevelViewVars& level = Get::LevelViewVars();
    const SubStageName subStage = level.CurrentSubStage.Value();
    // Production runs only in these two sub-stages and only once the tutorial flag allows it; in
    // other sub-stages no time is passed to the buildings.
    if ((subStage == SubStageName::Preparation || subStage == SubStageName::Battle) &&
        Get::TutorialVars().IsProductionEnabled.Value()) {
        // Last to first by index: a building that ends in its tick takes itself out of the list.
        auto& list = level.BuildingsOnLevel;
        size_t index = list.size();
        while (index > 0) {
            // One tick may remove several buildings. With four listed, index 3 ticks first; if
            // that leaves one, the index drops from 3 to 1 and the building at 0 is next. An
            // emptied list ends the pass.
            index = std::min(index, list.size());
            if (index == 0) {
                break;
            }
            --index;
            Building* building = list[index].Get();
            if (building && !building->IsDestroyed()) {
                building->UpdateTime(deltaTime);
            }
        }
    }
    // Runs after the loop, so no building is freed inside its own UpdateTime, and in every
    // sub-stage, so one destroyed outside production is let go as well.
    ReleaseDestroyed();
}

}  // namespace game
