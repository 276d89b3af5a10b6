/*
 * Offers one revive and turns its outcome into the next sub-stage. Show wires two ways to refuse,
 * the hook and the popup's callback, into OnReviveRefused, and the view's revive request into the
 * rewarded video. Either outcome sets the next stage first and then calls Finish, so the choice is
 * in place when the sub-stage ends.
 */
#include "Source/GameStage/SubStages/LastChanceSubStage.h"

#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Ads/AdPlacements.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Events/EventRequestReviveLevel.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelHudFront.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/ViewVars.h"

namespace game {

void LastChanceSubStage::Show() {
    if (auto& hook = LevelRoadHooks::Current().OnReviveRefused) {
        _connections.push_back(hook(WhileShown([this] { OnReviveRefused(); })));
    }
    MarkOwnPopup(PopupType::LevelRevivePopup);
    LevelHudFront::ShowRevivePopup(WhileShown([this] { OnReviveRefused(); }));
    SubscribeOnView([this](const EventRequestReviveLevel& e) { OnLevelReviveRequested(e); });
}

void LastChanceSubStage::Hide() {
    HideOwnPopup();
}

void LastChanceSubStage::OnReviveRefused() {
    SetNextStage(SubStageName::LevelFail);
    Finish();
}

void LastChanceSubStage::OnLevelReviveRequested(const EventRequestReviveLevel& /*e*/) {
    auto* ads = Get::Service<AdsService>();
    // A request made while a video is pending is dropped, so _video keeps the handle of the
    // running one.
    if (!ads || !Get::ViewVars().IsRewardedVideoAvailable.Value() || _video.IsPending()) {
        return;
    }
    _video = ads->StartRewardedVideo(AdPlacements::RV_LAST_CHANCE, WhileShown([this] { OnRevived(); }));
}

void LastChanceSubStage::OnRevived() {
    LevelViewVars& vars = Get::LevelViewVars();
    // Without a level row the gate keeps its value, and the battle still follows.
    if (vars.LevelEconomy) {
        vars.GateHealth.SetValue(static_cast<float>(vars.LevelEconomy->BaseHp));
    }
    SetNextStage(SubStageName::Battle);
    Finish();
}

}  // namespace game
