#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Source/Game/UI/PowerUps/PowerUpLuckyChancePopupBase.h"

namespace game {

// Offers a set of power-ups to claim. The claim button asks to close claiming them, the close button asks to
// close without; whoever answers EventRequestCloseLuckyChancePowerups grants them and hides the popup. With
// nobody answering, the popup closes itself and grants nothing, so a player is never left in front of it.
// Choosing a card replays the pointer that draws the eye to the claim button.
class PowerUpLuckyChancePopup : public PowerUpLuckyChancePopupBase {
public:
    PopupType Type() const override { return PopupType::PowerUpLuckyChancePopup; }

    void HandleCloseButton() override;

    engine::Button* ClaimButton() const { return _claimButton.Get(); }
    engine::SceneObject* ButtonClickPointer() const { return _buttonClickPointer.Get(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnAwake() override;
    void OnShow(const std::any& args) override;
    void MapButtonClickCallbacks() override;
    void OnDestroy() override;

private:
    void RequestClose(bool needClaim);
    void OnPowerUpSelected(PowerUp* powerUp);

    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::SceneObject> _buttonClickPointer;
};

}  // namespace game
