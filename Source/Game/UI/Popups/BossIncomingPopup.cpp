/*
 * Shows the banner that matches the current wave's type and starts the real-time countdown that
 * hides it again.
 */
#include "Source/Game/UI/Popups/BossIncomingPopup.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Economy/LevelWaveEconomy.h"
#include "Source/Economy/WaveType.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"

namespace game {

ZK_REGISTER_COMPONENT(BossIncomingPopup);

namespace {

// An object that is not assigned is skipped, so a popup with only one banner still works.
void SetShown(engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

}  // namespace

void BossIncomingPopup::OnShow(const std::any& args) {
    AbstractPopupBase::OnShow(args);
    const LevelWaveEconomy* wave = Get::LevelViewVars().WaveEconomy;
    if (!wave) {
        engine::Log::Warning("BossIncomingPopup shown without a current wave; it shows neither banner", this);
    }
    // Without a wave the type falls back to Default, which matches neither banner.
    const WaveType type = wave ? wave->WaveType : WaveType::Default;
    // Both objects are set on every show, so a Hard wave after a Boss wave also switches the boss
    // banner off.
    SetShown(_bossObject, type == WaveType::Boss);
    SetShown(_hardEnemyObject, type == WaveType::Hard);
    StartHideTimer(_visibleDuration, true);
}

void BossIncomingPopup::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_bossObject", _bossObject);
    visitor.Field("_hardEnemyObject", _hardEnemyObject);
    visitor.Field("_visibleDuration", _visibleDuration);
}

}  // namespace game
