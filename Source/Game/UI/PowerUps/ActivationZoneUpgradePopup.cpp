/*
 * Fills the popup with pooled rows, one for each live tier that isn't purchased yet, and plays the
 * changes after a purchase. OnShow builds the rows and stops the level's movement; OnHide lets it
 * move again. PlayBuyAnimation works on the rows in spawn order, then starts FinishBuy, which
 * waits for the tweens to end before it gives the first row back to the pool.
 */
#include "Source/Game/UI/PowerUps/ActivationZoneUpgradePopup.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneUpgradeOrigin.h"

namespace game {

ZK_REGISTER_COMPONENT(ActivationZoneUpgradePopup);

void ActivationZoneUpgradePopup::OnShow(const std::any& args) {
    AbstractPopupBase::OnShow(args);
    // The pointer form of any_cast gives null unless the stored type matches exactly, so a wrong
    // or empty argument leads to an empty list and a log entry, not an exception.
    const auto* list = std::any_cast<std::vector<LogicRef<ActivationZoneUpgradeOrigin>>>(&args);
    _args = list ? *list : std::vector<LogicRef<ActivationZoneUpgradeOrigin>>{};
    if (!list) {
        engine::Log::Error("The activation zone upgrade popup was shown without its tiers");
    }
    if (_itemViewPool) {
        // On a repeated show the pool is reused; each old row is handed an empty std::any, which
        // carries no tier, before it goes back.
        for (ActivationZoneUpgradeItemView* row : _itemViewPool->SpawnedList()) {
            row->Initialize(std::any());
        }
        _itemViewPool->ReleaseAll();
    } else {
        _itemViewPool = std::make_unique<ViewPool<ActivationZoneUpgradeItemView>>(_contentRoot.Get(), ItemPrefab);
    }
    for (const auto& tier : _args) {
        if (!tier || tier->IsPurchased.Value()) {
            continue;
        }
        try {
            _itemViewPool->GetView()->Initialize(std::any(tier.Get()));
        } catch (const engine::MissingObjectError& error) {
            engine::Log::Error(std::string("An activation zone tier can't be shown: ") + error.what());
            // Rows made so far stay; stopping here avoids trying and logging again for the
            // remaining tiers.
            break;
        }
    }
    // The flag pairs one StopMovement with one ResumeMovement, even if OnShow runs again before
    // OnHide.
    if (!_pausesLevel) {
        Get::LevelViewVars().StopMovement(BlockerId);
        _pausesLevel = true;
    }
}

void ActivationZoneUpgradePopup::OnHide() {
    AbstractPopupBase::OnHide();
    if (_pausesLevel) {
        Get::LevelViewVars().ResumeMovement(BlockerId);
        _pausesLevel = false;
    }
}

std::vector<ActivationZoneUpgradeItemView*> ActivationZoneUpgradePopup::Rows() const {
    return _itemViewPool ? _itemViewPool->SpawnedList() : std::vector<ActivationZoneUpgradeItemView*>{};
}

void ActivationZoneUpgradePopup::PlayBuyAnimation() {
    const auto rows = Rows();
    if (!rows.empty()) {
        rows[0]->PlayHideAnimation();
    }
    if (rows.size() >= 2) {
        rows[1]->PlayUnlockAnimation();
    }
    float spacing = 0;
    if (engine::VerticalLayoutGroup* group = _contentLayoutGroup.Get()) {
        // An enabled layout group places the children itself and would work against the slide, so
        // it stays off until FinishBuy.
        group->SetEnabled(false);
        spacing = group->Spacing();
    }
    if (engine::Transform* content = _contentRoot.Get(); content && content->ChildCount() > 0) {
        auto* first = dynamic_cast<engine::RectTransform*>(&content->GetChild(0));
        // One row's height plus the gap: height 120 and spacing 10 give 130, so a child at y -195
        // slides to -65.
        const float step = (first ? first->Size().y : 0) + spacing;
        for (size_t i = 1; i < content->ChildCount(); ++i) {
            engine::Transform& child = content->GetChild(i);
            // A delay of 0.3 s and a slide of 0.7 s end at 1.0 s, the time FinishBuy waits; change
            // them together. Like that wait, the slide runs on real time.
            engine::Tweens::LocalMoveY(child, child.LocalPosition().y + step, 0.7f).SetDelay(0.3f).SetUpdate(true);
        }
    }
    StartRoutine(FinishBuy());
}

engine::Routine ActivationZoneUpgradePopup::FinishBuy() {
    co_await engine::WaitForSecondsRealtime{1.0f};
    // Read again after the wait, since the spawned rows may have changed meanwhile.
    const auto rows = Rows();
    if (!rows.empty() && _itemViewPool) {
        rows[0]->Initialize(std::any());
        _itemViewPool->ReleaseView(rows[0]);
    }
    if (engine::VerticalLayoutGroup* group = _contentLayoutGroup.Get()) {
        group->SetEnabled(true);
    }
    // Rows() returns a copy, so a fresh call is needed to see the list without the released row.
    if (Rows().empty()) {
        Hide();
    }
}

void ActivationZoneUpgradePopup::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_contentRoot", _contentRoot);
    visitor.Field("_contentLayoutGroup", _contentLayoutGroup);
}

}  // namespace game
