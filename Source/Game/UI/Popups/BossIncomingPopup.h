#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"

namespace game {

// The banner over a battle that starts on a harder wave: the boss object for a Boss wave, the hard-enemy
// object for a Hard one. It goes by itself after _visibleDuration seconds of real time, so it also goes
// while the game is paused; the back key does not close it.
class BossIncomingPopup : public AbstractPopupBase {
public:
    static constexpr float DefaultVisibleDuration = 1.5f;

    PopupType Type() const override { return PopupType::BossIncomingPopup; }
    bool IsBackButtonAvailable() const override { return false; }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnShow(const std::any& args) override;

private:
    engine::Ref<engine::SceneObject> _bossObject;
    engine::Ref<engine::SceneObject> _hardEnemyObject;
    float _visibleDuration = DefaultVisibleDuration;
};

}  // namespace game
