/*
 * Keeps two replaceable callbacks through which callers reach the shop and info popups. Each
 * lookup runs its callback anew and gives null while none is set.
 */
#include "Engine/Core/StaticReset.h"
#include "Source/Game/Logic/PowerUps/IPowerUpShopPopup.h"

namespace game {

namespace {

struct Sources {
    std::function<IPowerUpShopPopup*()> Shop;
    std::function<IPowerUpInfoPopup*()> Info;
};

// A function-local static is built on first use, so it is ready even during static initialisation.
Sources& State() {
    static Sources sources;
    return sources;
}

// Exists for its initialiser, which registers the reset before first use of the constant.
const bool Registered = [] {
    engine::StaticReset::Register("PowerUpPopupSource", [] { PowerUpPopupSource::Reset(); });
    return true;
}();

}  // namespace

void PowerUpPopupSource::SetShop(std::function<IPowerUpShopPopup*()> source) {
    State().Shop = std::move(source);
}

IPowerUpShopPopup* PowerUpPopupSource::Shop() {
    return State().Shop ? State().Shop() : nullptr;
}

void PowerUpPopupSource::SetInfo(std::function<IPowerUpInfoPopup*()> source) {
    State().Info = std::move(source);
}

IPowerUpInfoPopup* PowerUpPopupSource::Info() {
    return State().Info ? State().Info() : nullptr;
}

void PowerUpPopupSource::Reset() {
    State() = {};
}

}  // namespace game
