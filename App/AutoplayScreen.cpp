/*
 * Gives the autoplay player two functions, one gathering building cards and one gathering shop
 * offers. Each searches the scenes anew when it is called, and nothing is cached here. The results
 * hold raw pointers to scene objects.
 */
#include "App/AutoplayScreen.h"

#include <vector>

#include "Engine/Scene/SceneManager.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/UI/Buildings/BuildingCardWidget.h"
#include "Source/Game/UI/PowerUps/PowerUpShopWidget.h"

namespace app {

namespace {

std::vector<game::AutoplayCard> Cards() {
    std::vector<game::AutoplayCard> cards;
    for (game::BuildingCardWidget* widget : engine::SceneManager::FindObjectsOfType<game::BuildingCardWidget>()) {
        cards.push_back({widget->Origin(), &widget->GetSceneObject()});
    }
    return cards;
}

std::vector<game::AutoplayOffer> Offers() {
    std::vector<game::AutoplayOffer> offers;
    for (game::PowerUpShopWidget* widget : engine::SceneManager::FindObjectsOfType<game::PowerUpShopWidget>()) {
        const game::PowerUp* powerUp = widget->GetPowerUp();
        game::PurchaseButton* button = widget->GetPurchaseButton();
        // Without a power-up the offer counts as unaffordable. A widget without a button still
        // yields an entry, with a null target.
        offers.push_back({powerUp && powerUp->IsEnoughCurrency.Value(), button ? &button->GetSceneObject() : nullptr});
    }
    return offers;
}

}  // namespace

game::AutoplayScreen InterfaceScreen() {
    return {Cards, Offers};
}

}  // namespace app
