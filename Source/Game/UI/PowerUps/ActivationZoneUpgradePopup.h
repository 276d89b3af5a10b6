#pragma once

#include <memory>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"
#include "Source/Game/UI/Buildings/ActivationZoneUpgradeItemView.h"

namespace game {

class ActivationZoneUpgradeOrigin;

// The list of the activation zone's tiers not bought yet. While it is open the level stands still. After a
// purchase the bought first row fades, the next unlocks, the rest slide up by one row, and once no row is
// left the popup closes.
class ActivationZoneUpgradePopup : public AbstractPopupBase {
public:
    static constexpr const char* BlockerId = "ActivationZoneUpgradePopup";
    static constexpr const char* ItemPrefab = "Prefabs/UI/ActivationZoneUpgradeItemView";

    PopupType Type() const override { return PopupType::ActivationZoneUpgradePopup; }

    void PlayBuyAnimation();
    std::vector<ActivationZoneUpgradeItemView*> Rows() const;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnShow(const std::any& args) override;
    void OnHide() override;

private:
    engine::Routine FinishBuy();

    engine::Ref<engine::Transform> _contentRoot;
    engine::Ref<engine::VerticalLayoutGroup> _contentLayoutGroup;
    std::unique_ptr<ViewPool<ActivationZoneUpgradeItemView>> _itemViewPool;
    std::vector<LogicRef<ActivationZoneUpgradeOrigin>> _args;
    bool _pausesLevel = false;
};

}  // namespace game
