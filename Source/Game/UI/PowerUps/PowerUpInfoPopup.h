#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Game/Logic/PowerUps/IPowerUpInfoPopup.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"

namespace game {

class PowerUp;

// The arguments of the power-up info popup.
struct PowerUpInfoPopupArgs {
    LogicRef<game::PowerUp> PowerUp;
    engine::Ref<engine::Transform> Target;
};

// A small bubble with a power-up's description that follows the object it was asked for. Its authored
// animation opens on "Open", closes on "Close" and calls CloseComplete at its end, which hides it; without
// an animator a close hides it at once. It hides itself when its target goes.
class PowerUpInfoPopup : public AbstractPopupBase, public IPowerUpInfoPopup {
public:
    PopupType Type() const override { return PopupType::PowerUpInfoPopup; }
    bool IsLockInput() const override { return false; }

    bool IsInfoShown() const override { return IsShowed(); }
    void ShowInfo(LogicRef<PowerUp> powerUp, engine::Ref<engine::Transform> target) override;
    void PlayCloseAnimation() override;

    void OpenComplete() {}
    void CloseComplete() { Hide(); }

    const PowerUpInfoPopupArgs* Args() const { return _hasArgs ? &_args : nullptr; }
    engine::TextLabel* DescriptionText() const { return _descriptionText.Get(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnShow(const std::any& args) override;
    void OnShowLate() override;
    void OnHide() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::TextLabel> _descriptionText;
    PowerUpInfoPopupArgs _args;
    bool _hasArgs = false;
};

}  // namespace game
