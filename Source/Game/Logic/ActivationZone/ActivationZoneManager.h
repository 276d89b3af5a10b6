#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/BaseManager.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneLevelEconomy.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneOrigin.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneUpgradeOrigin.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/Grid/BoolArray2D.h"
#include "Source/Game/Logic/Grid/GridManager.h"
#include "Source/Game/Logic/ResourceType.h"

namespace game {

class ActivationZoneView;
class ResourceSystem;
class CurrencySystem;
class EventRequestShowPopup;
class EventRequestTryUpgradeZone;

// The level's one activation zone: its footprint by zone level (0 to 3), its place on the grid, the cells it
// covers (their InActivationZone: only buildings there work), its rotation and its upgrade tiers.
//
// The zone view's position is its footprint's element [0, 0]. While dragged it is clamped so that the
// footprint stays inside the grid; let go, or turned, it snaps onto the cell under its pivot. A tier is
// bought only when it is the next one (neither purchased nor locked) and its whole price, summed per resource
// and per currency, is paid at once.
class ActivationZoneManager : public BaseManager {
public:
    static constexpr int32_t MaxZoneLevel = 3;
    using UpgradeOriginList = std::vector<std::unique_ptr<ActivationZoneUpgradeOrigin>>;

    // How the zone reaches its upgrade popup; the interface binds it. Either part may be empty.
    struct UpgradePopupBinding {
        std::function<void(const UpgradeOriginList&)> Show;
        std::function<void()> PlayBuyAnimation;
    };
    static void BindUpgradePopup(UpgradePopupBinding binding);
    static void ResetUpgradePopup();

    ActivationZoneManager();
    ~ActivationZoneManager() override;

    // A fresh zone at level 0 and fresh tiers for the level; hooks the view-bus requests and the wallets'
    // view mirrors.
    void Init() override;
    void Deinit() override;

    // Spawns the zone on cell (0, 0) and snaps it; called right after GridManager.OnLevelLoaded.
    void OnLevelLoaded();

    // A level outside 0 to 3 is refused with a log line; the zone stays as it is.
    void SetZoneLevel(int32_t level);
    void SnapToGrid();
    void UpdateCurrentPosition();
    void UpdateCachedMinMaxPosition();
    void ClampPosition();
    void UpdateActivatedCells();
    void UpdateUpgradeZoneOriginState();
    void UpdatedZoneUpgradeOrigins();
    void GenerateUpgradeOrigins();
    // Shows or hides the zone view.
    void SetZoneActive(bool isZoneActive);

    void RotateZone();
    void TryUpgradeZone(ActivationZoneUpgradeOrigin* origin);
    void GiveResourcesForNextTier();

    ActivationZoneView* View() const { return _activationZoneView.Get(); }
    ActivationZoneOrigin& Origin() const { return *_origin; }
    const UpgradeOriginList& UpgradeOrigins() const { return _upgradeOrigins; }
    const GridManager::CellList& CurrentCells() const { return _currentCells; }
    engine::Vector3 CachedMinPos() const { return _cachedMinPos; }
    engine::Vector3 CachedMaxPos() const { return _cachedMaxPos; }

    // The unrotated footprint of a zone level (0 to 3).
    static const BoolArray2D& ShapeOfLevel(int32_t level);
    static bool IsValidZoneLevel(int32_t level) { return level >= 0 && level <= MaxZoneLevel; }
    // The last entry in table order whose LevelNumber is at most the level id; nullptr when none is.
    static const ActivationZoneLevelEconomy* FindTierTable(
        const std::vector<ActivationZoneLevelEconomy>& table, int32_t levelId);

private:
    void SpawnActiveArea();
    void OnShowPopupRequested(const EventRequestShowPopup& e);
    void OnTryUpgradeZone(const EventRequestTryUpgradeZone& e);
    // The sum of one price per resource and currency; false (logged) when an entry names neither.
    bool IsAffordable(const ActivationZoneUpgradeOrigin& origin) const;
    void Pay(const ActivationZoneUpgradeOrigin& origin);
    void HookWallets();
    void UnhookWallets();
    void OnCurrencyModified(const CurrencyType& /*type*/, const int64_t& /*value*/) {
        UpdatedZoneUpgradeOrigins();
    }
    void OnResourceModified(const ResourceType& /*type*/, const int64_t& /*value*/) {
        UpdatedZoneUpgradeOrigins();
    }
    GridManager* Grid() const;

    ResourceSystem* _resourceSystem = nullptr;
    CurrencySystem* _currencySystem = nullptr;
    engine::Ref<ActivationZoneView> _activationZoneView;
    std::unique_ptr<ActivationZoneOrigin> _origin;
    engine::Vector3 _currentPosition;
    engine::Vector3 _cachedMinPos;
    engine::Vector3 _cachedMaxPos;
    GridManager::CellList _currentCells;
    UpgradeOriginList _upgradeOrigins;
    bool _walletsHooked = false;
};

}  // namespace game
