/*
 * Keeps a footprint of grid cells in step with a zone level, a rotation and a position, and sells
 * the tiers that raise the level. A new level or a turn redraws the view and, where the tutorial
 * flags allow it, recomputes the bounds, clamps, snaps to a cell and rewrites the cells'
 * InActivationZone. Wallet changes refresh which tiers count as affordable; a purchase checks that
 * again, raises the level and then pays through the resource and currency systems. Init comes
 * before OnLevelLoaded, because it replaces the origin whose shape the spawned view is drawn from.
 */
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Game/Events/EventRequestRotateActivationZone.h"
#include "Source/Game/Events/EventRequestShowPopup.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"
#include "Source/Game/Logic/ActivationZone/EventActivationZoneRotationChanged.h"
#include "Source/Game/Logic/ActivationZone/EventRequestTryUpgradeZone.h"
#include "Source/Game/Logic/ActivationZone/EventTutorialGiveResourcesForUpgradeAZ.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/Drag/DragManager.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Game/ViewVars.h"

namespace game {

namespace {

using CurrencyListener = Action<const CurrencyType&, const int64_t&>;
using ResourceListener = Action<const ResourceType&, const int64_t&>;

// Rows along the grid's z, row 0 first; 1 = covered.
const std::array<BoolArray2D, ActivationZoneManager::MaxZoneLevel + 1>& Shapes() {
    // Indexed by zone level: level 0 covers three cells, level 1 four, level 2 five over three
    // rows, level 3 six. The array's size follows MaxZoneLevel, so raising that constant calls for
    // another shape here.
    static const std::array<BoolArray2D, ActivationZoneManager::MaxZoneLevel + 1> shapes{
        BoolArray2D{{true, true}, {true, false}},
        BoolArray2D{{true, true}, {true, true}},
        BoolArray2D{{true, true}, {true, true}, {true, false}},
        BoolArray2D{{true, true}, {true, true}, {true, true}},
    };
    return shapes;
}

// The function-local static is built on first use, so binding or resetting the popup does not
// depend on the order in which other globals are initialised.
ActivationZoneManager::UpgradePopupBinding& UpgradePopup() {
    static ActivationZoneManager::UpgradePopupBinding binding;
    return binding;
}

// The binding is shared by the whole process and outlives any one manager, so it is emptied
// through the engine's static reset.
[[maybe_unused]] const bool Registered = engine::StaticReset::Register(
    "ActivationZoneManager", [] { ActivationZoneManager::ResetUpgradePopup(); });

// The debug keys 1 to 4 set the zone level through here.
[[maybe_unused]] const auto DebugKeys = InputService::BindZoneLevelSetter(
    [](ActivationZoneManager& manager, int32_t level) { manager.SetZoneLevel(level); });

// A member of the enumeration by its exact name, as the economy tables name them.
template <class E>
std::optional<E> ExactMember(std::string_view name) {
    for (const auto& [member, memberName] : EnumNames<E>::Entries) {
        if (memberName == name) {
            return member;
        }
    }
    return std::nullopt;
}

// A tier's price summed per resource and per currency; negative amounts count as 0 and unit entries are
// no price of the zone.
struct PriceTotals {
    std::map<ResourceType, int64_t> Resources;
    std::map<CurrencyType, int64_t> Currencies;
    // An entry names no resource or currency: the tier cannot be bought.
    bool Valid = true;
};

PriceTotals SumPrice(const ActivationZoneEconomy& economy, bool logErrors) {
    PriceTotals totals;
    for (const BuildingResourceData& entry : economy.Price) {
        // Each entry is raised to 0 before it is added, so a negative one never lowers the price:
        // amounts 5 and -3 of one resource total 5, not 2.
        const int64_t amount = std::max<int64_t>(entry.Amount, 0);
        if (entry.Type == BuildingProductionType::Resource) {
            if (auto type = ExactMember<ResourceType>(entry.P1)) {
                totals.Resources[*type] += amount;
                continue;
            }
        } else if (entry.Type == BuildingProductionType::Currency) {
            if (auto type = ExactMember<CurrencyType>(entry.P1)) {
                totals.Currencies[*type] += amount;
                continue;
            }
        } else {
            continue;
        }
        // Reached only by a resource or currency entry whose name matched no member, since the
        // other paths continue the loop. One such entry blocks the whole tier, even with an amount
        // of 0.
        totals.Valid = false;
        if (logErrors) {
            engine::Log::Error(
                fmt::format("The activation zone tier {} has a price entry '{}' that names no {}; the "
                            "tier cannot be bought",
                            economy.Tier, entry.P1,
                            entry.Type == BuildingProductionType::Resource ? "resource" : "currency"));
        }
    }
    return totals;
}

template <class K>
bool Holds(const ObservableDictionary<K, int64_t>& held, const std::map<K, int64_t>& totals) {
    for (const auto& [type, total] : totals) {
        int64_t amount = 0;
        // A type without an entry in the dictionary counts as not held, whatever the total.
        // Holding exactly the total is enough, and an empty price map is held by everyone.
        if (!held.TryGetValue(type, amount) || amount < total) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Replaces the earlier binding as a whole: a callback left empty in the new one is empty
// afterwards, not inherited.
void ActivationZoneManager::BindUpgradePopup(UpgradePopupBinding binding) {
    UpgradePopup() = std::move(binding);
}

void ActivationZoneManager::ResetUpgradePopup() {
    UpgradePopup() = {};
}

// The origin exists from construction on, so Origin() can be dereferenced before Init has run;
// Init then replaces it, and references taken earlier do not survive that.
ActivationZoneManager::ActivationZoneManager() : _origin(std::make_unique<ActivationZoneOrigin>()) {
    _origin->Shape.SetShape(ShapeOfLevel(0));
}

// The hooked listeners are bound to this object, so they must be gone before it is. After Deinit
// this does nothing, because the hook flag is already cleared.
ActivationZoneManager::~ActivationZoneManager() {
    UnhookWallets();
}

const BoolArray2D& ActivationZoneManager::ShapeOfLevel(int32_t level) {
    // Clamping keeps the index within the array, so at() does not throw: level -1 yields the shape
    // of level 0, and level 7 that of level 3.
    return Shapes().at(static_cast<size_t>(std::clamp(level, 0, MaxZoneLevel)));
}

const ActivationZoneLevelEconomy* ActivationZoneManager::FindTierTable(
    const std::vector<ActivationZoneLevelEconomy>& table, int32_t levelId) {
    const ActivationZoneLevelEconomy* found = nullptr;
    for (const ActivationZoneLevelEconomy& entry : table) {
        // The scan does not stop at the first match, so a later match replaces an earlier one.
        // With LevelNumbers 1, 5 and 10, level 7 gets the entry for 5. The closest entry is found
        // only if the table is in ascending order.
        if (entry.LevelNumber <= levelId) {
            found = &entry;
        }
    }
    return found;
}

// Can be null, so callers test the result before using it.
GridManager* ActivationZoneManager::Grid() const {
    return Get::LevelViewVars().GridManager.get();
}

void ActivationZoneManager::Init() {
    BaseManager::Init();
    _resourceSystem = Get::Service<ResourceSystem>();
    _currencySystem = Get::Service<CurrencySystem>();
    // The fresh origin must precede GenerateUpgradeOrigins, which derives each tier's lock and
    // purchase state from the origin's current level.
    _origin = std::make_unique<ActivationZoneOrigin>();
    _origin->Shape.SetShape(ShapeOfLevel(0));
    _currentCells.clear();
    GenerateUpgradeOrigins();
    SubscribeOnView([this](const EventRequestShowPopup& e) { OnShowPopupRequested(e); });
    SubscribeOnView([this](const EventRequestRotateActivationZone&) { RotateZone(); });
    SubscribeOnView([this](const EventRequestTryUpgradeZone& e) { OnTryUpgradeZone(e); });
    SubscribeOnView([this](const EventTutorialGiveResourcesForUpgradeAZ&) { GiveResourcesForNextTier(); });
    // Hooked last, so that a wallet change finds the tiers already built.
    HookWallets();
}

void ActivationZoneManager::Deinit() {
    BaseManager::Deinit();
    UnhookWallets();
}

void ActivationZoneManager::HookWallets() {
    // Dropping any earlier hooks first keeps a repeated Init from registering the listeners twice.
    UnhookWallets();
    Get::ViewVars().Currencies.KeyModified.Add(
        CurrencyListener::Bind<&ActivationZoneManager::OnCurrencyModified>(this));
    Get::LevelViewVars().Resources.KeyModified.Add(
        ResourceListener::Bind<&ActivationZoneManager::OnResourceModified>(this));
    _walletsHooked = true;
}

void ActivationZoneManager::UnhookWallets() {
    if (!_walletsHooked) {
        return;
    }
    // Removal is given a newly bound listener, so it has to name the same method and object as the
    // Add in HookWallets. Change both places together.
    Get::ViewVars().Currencies.KeyModified.Remove(
        CurrencyListener::Bind<&ActivationZoneManager::OnCurrencyModified>(this));
    Get::LevelViewVars().Resources.KeyModified.Remove(
        ResourceListener::Bind<&ActivationZoneManager::OnResourceModified>(this));
    _walletsHooked = false;
}

void ActivationZoneManager::GenerateUpgradeOrigins() {
    // Clearing destroys the former origins, so raw pointers to them end here. It also means that
    // both early returns below leave an empty list rather than the previous level's tiers.
    _upgradeOrigins.clear();
    const int32_t levelId = Get::LevelViewVars().LevelIdIncremental.Value();
    const ActivationZoneLevelEconomy* table = nullptr;
    try {
        // An exception while the economy is fetched is logged and leaves the zone without tiers
        // instead of stopping Init.
        table = FindTierTable(Get::GameEconomy().ActivationZones, levelId);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("The activation zone has no upgrade tiers: {}", e.what()));
        return;
    }
    if (!table) {
        engine::Log::Warning(fmt::format(
            "No activation zone tiers start at or below level {}; the zone cannot be upgraded", levelId));
        return;
    }
    for (const ActivationZoneEconomy& tier : table->TierEconomies) {
        // Called for its log lines alone: a bad price entry is reported once, when the tiers are
        // built. The later affordability checks pass false, as they run on every wallet change and
        // would repeat the message.
        SumPrice(tier, true);
        auto origin = std::make_unique<ActivationZoneUpgradeOrigin>(tier);
        // At level 0, tier 1 is open (0 + 1 < 1 is false) and tier 2 is locked (1 < 2). At level
        // 1, tier 1 counts as purchased and tier 2 opens. UpdateUpgradeZoneOriginState uses the
        // same two tests and must stay in step.
        origin->IsLock.SetValue(_origin->CurrentLevel.Value() + 1 < tier.Tier);
        origin->IsPurchased.SetValue(_origin->CurrentLevel.Value() >= tier.Tier);
        _upgradeOrigins.push_back(std::move(origin));
    }
}

void ActivationZoneManager::OnLevelLoaded() {
    // Snapping reads the view's pivot position, so the view has to be spawned and placed first.
    SpawnActiveArea();
    SnapToGrid();
}

void ActivationZoneManager::SpawnActiveArea() {
    // A zone still standing (a level loaded again without its end) goes back to the pool: one zone a level.
    if (ActivationZoneView* old = _activationZoneView.Get()) {
        ViewGenerator::ReleaseItemView(old);
    }
    auto* view = ViewGenerator::GetOrCreateItemView<ActivationZoneView>(PrefabPath::ActivationZoneView);
    _activationZoneView = view;
    LevelViewVars& level = Get::LevelViewVars();
    // Stored before the null test, so a failed spawn also clears the level's reference instead of
    // leaving the released view in it.
    level.ActivationZoneView = view;
    if (!view) {
        engine::Log::Error("The activation zone has no view; the level has no zone");
        return;
    }
    view->InitAreaByShape(_origin->Shape.To2DArray());
    if (LevelView* levelView = level.LevelView.Get()) {
        view->SetParent(&levelView->GetTransform());
    }
    const GridManager* grid = Grid();
    // The grid, the cell or the cell's view may each be absent; the zone is then still set up, but
    // this method does not position it.
    const Cell* first = grid ? grid->GetCell(0, 0) : nullptr;
    if (const GridCellView* cellView = first ? first->CurrentView.Get() : nullptr) {
        view->SetPosition(cellView->WorldPosition());
    } else {
        engine::Log::Error("The activation zone finds no cell (0, 0) to stand on");
    }
    view->SortingUp(false);
    view->SetViewActive(Get::TutorialVars().IsActivationZoneActive.Value());
}

void ActivationZoneManager::SetZoneActive(bool isZoneActive) {
    if (ActivationZoneView* view = _activationZoneView.Get()) {
        view->SetViewActive(isZoneActive);
    }
}

void ActivationZoneManager::UpdateCachedMinMaxPosition() {
    const GridManager* grid = Grid();
    if (!grid) {
        return;
    }
    // Half a cell leads from the grid's edges to cell centres. With spacing 1 and max.x 10, two
    // columns give the factor 2 + 0 + 1 = 3 and the bound 8.5; three columns give 3 + 1 + 1 = 5
    // and 7.5.
    const float h = grid->Spacing() / 2;
    const engine::Vector3 min = grid->MinPositionWorld();
    const engine::Vector3 max = grid->MaxPositionWorld();
    const int32_t rows = _origin->Shape.Rows;
    const int32_t cols = _origin->Shape.Cols;
    _cachedMinPos = {min.x + h, min.y, min.z + h};
    // For two columns the centre of column W - 2, for three of column W - 3; the same for rows.
    _cachedMaxPos = {max.x - h * static_cast<float>(cols + cols % 2 + 1), max.y,
                     max.z - h * static_cast<float>(rows + rows % 2 + 1)};
}

void ActivationZoneManager::ClampPosition() {
    ActivationZoneView* view = _activationZoneView.Get();
    const GridManager* grid = Grid();
    if (!view || !grid) {
        return;
    }
    // std::clamp requires low not to exceed high, which fails when the footprint is larger than
    // the grid. This version has a defined result there too, and the second pass then holds the
    // point between the grid's own edges.
    auto clamp = [](float v, float low, float high) { return v < low ? low : (v > high ? high : v); };
    const engine::Vector3 p = view->GetTransform().Position();
    const engine::Vector3 min = grid->MinPositionWorld();
    const engine::Vector3 max = grid->MaxPositionWorld();
    float x = clamp(p.x, _cachedMinPos.x, _cachedMaxPos.x);
    float z = clamp(p.z, _cachedMinPos.z, _cachedMaxPos.z);
    x = clamp(x, min.x, max.x);
    z = clamp(z, min.z, max.z);
    // Only x and z are bounded; the view keeps its height.
    _currentPosition = {x, p.y, z};
    view->SetPosition(_currentPosition);
}

void ActivationZoneManager::SnapToGrid() {
    // Emptied before the early return, so that without a view or a grid no cells of an earlier
    // position remain listed.
    _currentCells.clear();
    ActivationZoneView* view = _activationZoneView.Get();
    const GridManager* grid = Grid();
    if (!view || !grid) {
        return;
    }
    bool fits = false;
    LogicRef<Cell> pivot;
    // Only the pivot of this lookup matters. UpdateActivatedCells clears the list and asks again
    // from the snapped position, which is what decides the covered cells.
    grid->TryGetCellsForShape(view->ItemPivotPosition(), _origin->Shape.To2DArray(), _currentCells, fits,
                              pivot);
    const Cell* pivotCell = pivot.Get();
    if (const GridCellView* cellView = pivotCell ? pivotCell->CurrentView.Get() : nullptr) {
        view->SetPosition(cellView->WorldPosition());
    }
    UpdateActivatedCells();
}

void ActivationZoneManager::UpdateActivatedCells() {
    _currentCells.clear();
    ActivationZoneView* view = _activationZoneView.Get();
    GridManager* grid = Grid();
    if (!view || !grid) {
        return;
    }
    const BoolArray2D shape = _origin->Shape.To2DArray();
    bool fits = false;
    LogicRef<Cell> pivot;
    grid->TryGetCellsForShape(view->ItemPivotPosition(), shape, _currentCells, fits, pivot);
    auto covered = [this](const Cell* cell) {
        return std::any_of(_currentCells.begin(), _currentCells.end(),
                           [cell](const LogicRef<Cell>& c) { return c.Get() == cell; });
    };
    // Uncovered cells are switched off and covered ones on in separate passes, so a cell that
    // stays covered is never set to false in between.
    for (const auto& cell : grid->Cells()) {
        if (!covered(cell.get())) {
            cell->ViewOrigin->InActivationZone.SetValue(false);
        }
    }
    for (const auto& cell : _currentCells) {
        if (Cell* c = cell.Get()) {
            c->ViewOrigin->InActivationZone.SetValue(true);
        }
    }
    grid->SetHighlight(shape, pivot.Get());
    _origin->PivotCell = pivot;
}

void ActivationZoneManager::UpdateCurrentPosition() {
    if (!Get::TutorialVars().IsZoneMovable) {
        return;
    }
    // The order matters: clamping uses the cached bounds, which depend on the present shape, and
    // snapping starts from the clamped position.
    UpdateCachedMinMaxPosition();
    ClampPosition();
    SnapToGrid();
}

void ActivationZoneManager::SetZoneLevel(int32_t level) {
    // Checked here because ShapeOfLevel would quietly clamp a wrong level, leaving CurrentLevel
    // and the shape in disagreement.
    if (!IsValidZoneLevel(level)) {
        engine::Log::Error(fmt::format("Zone level {} has no shape (0 to {}); the zone stays at level {}",
                                       level, MaxZoneLevel, _origin->CurrentLevel.Value()));
        return;
    }
    _origin->CurrentLevel.SetValue(level);
    // A drag under way is ended before the shape it is moving gets replaced.
    if (DragManager* drag = Get::LevelViewVars().DragManager.get()) {
        drag->StopDragging();
    }
    // The footprint handed over is the unrotated one of the new level, whatever turns were made
    // before.
    _origin->Shape.SetShape(ShapeOfLevel(level));
    if (ActivationZoneView* view = _activationZoneView.Get()) {
        view->InitAreaByShape(_origin->Shape.To2DArray());
    }
    UpdateCurrentPosition();
    UpdateUpgradeZoneOriginState();
    UpdatedZoneUpgradeOrigins();
}

void ActivationZoneManager::RotateZone() {
    if (!Get::TutorialVars().IsZoneRotatable) {
        return;
    }
    _origin->Shape.RotateCounterClockwise();
    if (ActivationZoneView* view = _activationZoneView.Get()) {
        view->InitAreaByShape(_origin->Shape.To2DArray());
    }
    // Turning a 2 by 3 footprint swaps its rows and columns, so the bounds must be recomputed
    // before clamping. These steps are called directly because UpdateCurrentPosition depends on
    // IsZoneMovable, while turning has its own flag.
    UpdateCachedMinMaxPosition();
    ClampPosition();
    SnapToGrid();
    // Published last, so listeners find the zone already turned, snapped and with its covered
    // cells updated.
    ViewEventBus::Publish(EventActivationZoneRotationChanged());
}

void ActivationZoneManager::UpdateUpgradeZoneOriginState() {
    const int32_t level = _origin->CurrentLevel.Value();
    for (const auto& origin : _upgradeOrigins) {
        origin->IsLock.SetValue(level + 1 < origin->Economy.Tier);
        origin->IsPurchased.SetValue(level >= origin->Economy.Tier);
    }
}

bool ActivationZoneManager::IsAffordable(const ActivationZoneUpgradeOrigin& origin) const {
    // Compared with the view mirrors, not with the systems that take the payment. A tier with no
    // price entries has empty totals and is affordable to everyone.
    const PriceTotals totals = SumPrice(origin.Economy, false);
    return totals.Valid && Holds(Get::LevelViewVars().Resources, totals.Resources) &&
           Holds(Get::ViewVars().Currencies, totals.Currencies);
}

void ActivationZoneManager::UpdatedZoneUpgradeOrigins() {
    for (const auto& origin : _upgradeOrigins) {
        // Runs on every wallet change, so during a purchase also between one deduction and the
        // next.
        origin->IsEnoughResources.SetValue(IsAffordable(*origin));
    }
}

void ActivationZoneManager::OnTryUpgradeZone(const EventRequestTryUpgradeZone& e) {
    TryUpgradeZone(e.Origin.Get());
}

void ActivationZoneManager::TryUpgradeZone(ActivationZoneUpgradeOrigin* origin) {
    // A quick refusal on the stored flag, without a log line; the price itself is compared again
    // further down.
    if (!origin || !origin->IsEnoughResources.Value()) {
        return;
    }
    // Membership goes by address, so an origin that merely has the same tier number is refused.
    const bool ours = std::any_of(_upgradeOrigins.begin(), _upgradeOrigins.end(),
                                  [origin](const auto& o) { return o.get() == origin; });
    const int32_t tier = origin->Economy.Tier;
    if (!ours) {
        engine::Log::Warning(fmt::format("The activation zone tier {} is not one of this level's", tier));
        return;
    }
    if (origin->IsPurchased.Value()) {
        engine::Log::Info(fmt::format("The activation zone tier {} is purchased already", tier));
        return;
    }
    if (origin->IsLock.Value()) {
        engine::Log::Info(fmt::format("The activation zone tier {} is locked", tier));
        return;
    }
    if (!IsValidZoneLevel(tier)) {
        // SetZoneLevel refuses such a tier, for example 4, and logs it. Returning here keeps its
        // price from being taken.
        SetZoneLevel(tier);
        return;
    }
    const PriceTotals totals = SumPrice(origin->Economy, false);
    // Only the systems this price needs are required: a tier priced in resources alone can be
    // bought without the currency system. Testing before anything changes avoids a raised level
    // with part of the price unpaid.
    if ((!totals.Resources.empty() && !_resourceSystem) || (!totals.Currencies.empty() && !_currencySystem)) {
        engine::Log::Error(
            fmt::format("The activation zone tier {} cannot be paid without the wallets", tier));
        return;
    }
    if (!IsAffordable(*origin)) {
        engine::Log::Info(fmt::format("The activation zone tier {} is not affordable", tier));
        origin->IsEnoughResources.SetValue(false);
        return;
    }
    // Raising the level first marks the tier as purchased, so a second request for it made from a
    // wallet listener during payment is turned away. The totals were summed beforehand and are not
    // affected.
    SetZoneLevel(tier);
    for (const auto& [type, total] : totals.Resources) {
        if (total > 0) {
            _resourceSystem->ModifyResource(type, -static_cast<int32_t>(total));
        }
    }
    for (const auto& [type, total] : totals.Currencies) {
        if (total > 0) {
            _currencySystem->ModifyCurrency(type, -static_cast<int32_t>(total),
                                            OperationSourceType::ActivationZoneUpgrade);
        }
    }
    if (const auto& play = UpgradePopup().PlayBuyAnimation) {
        play();
    }
    UpdateUpgradeZoneOriginState();
}

void ActivationZoneManager::GiveResourcesForNextTier() {
    const int32_t next = _origin->CurrentLevel.Value() + 1;
    // At the highest tier nothing matches, and nothing is given.
    auto found = std::find_if(_upgradeOrigins.begin(), _upgradeOrigins.end(),
                              [next](const auto& o) { return o->Economy.Tier == next; });
    if (found == _upgradeOrigins.end()) {
        return;
    }
    // The full price is added on top of what is held, not just the shortfall: with a price of 50
    // and 20 already held, the player ends with 70.
    for (const BuildingResourceData& entry : (*found)->Economy.Price) {
        if (entry.Amount <= 0) {
            continue;
        }
        if (entry.Type == BuildingProductionType::Resource) {
            if (auto type = ExactMember<ResourceType>(entry.P1); type && _resourceSystem) {
                _resourceSystem->ModifyResource(*type, entry.Amount);
            }
        } else if (entry.Type == BuildingProductionType::Currency) {
            if (auto type = ExactMember<CurrencyType>(entry.P1); type && _currencySystem) {
                _currencySystem->ModifyCurrency(*type, entry.Amount,
                                                OperationSourceType::ActivationZoneUpgrade);
            }
        }
    }
    // Refreshed explicitly, so the flags are right even when no wallet change was announced.
    UpdatedZoneUpgradeOrigins();
}

void ActivationZoneManager::OnShowPopupRequested(const EventRequestShowPopup& e) {
    if (e.PopupType != PopupType::ActivationZoneUpgradePopup) {
        return;
    }
    if (const auto& show = UpgradePopup().Show) {
        // The popup receives the manager's own list by reference, not a copy; its origins last
        // until the tiers are generated again or the manager is destroyed.
        show(_upgradeOrigins);
    } else {
        engine::Log::Warning(
            "The activation zone upgrade popup was asked for, but no popup is bound to show it");
    }
}

}  // namespace game
