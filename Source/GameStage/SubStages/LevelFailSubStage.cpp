/*
 * Turns a lost level into a restart request on the event bus. Show clears the saved snapshot where
 * the level type calls for it, then wires the hook and the popup to OnContinueClicked. That method
 * either publishes the restart at once or starts a rewarded video whose two outcomes publish it
 * later. _restartPublished and the pending _video together keep repeated clicks from asking again.
 */
#include "Source/GameStage/SubStages/LevelFailSubStage.h"

#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Ads/AdPlacements.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Events/EventRequestRestartLevel.h"
#include "Source/Game/Events/EventRequestReturnToMenu.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelHudFront.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/ViewVars.h"
#include "Source/GameStage/SubStages/LevelCompleteSubStage.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"
#include "Source/Utils/EnumUtils.h"

namespace game {

void LevelFailSubStage::Show() {
    // Reset for each showing; left true from an earlier one, it would make OnContinueClicked
    // return at once.
    _restartPublished = false;
    PlayLevelSound("defeat");
    if (EnumUtils::IsDefaultLevel(Get::LevelViewVars().LevelType.Value())) {
        auto* progress = Get::Service<ProgressService>();
        if (ProgressData* data = progress ? progress->ProgressData() : nullptr) {
            data->CurrentLevelModel = nullptr;
            progress->SaveProgress(true);
        }
    }
    if (auto& hook = LevelRoadHooks::Current().OnLoseContinue) {
        // WhileShown takes callbacks without arguments, so this one, which carries useAd, checks
        // for itself that the reference still resolves and that the sub-stage is shown.
        _connections.push_back(hook([self = LogicRef<LevelFailSubStage>(this)](bool useAd) {
            if (LevelFailSubStage* stage = self.Get(); stage && stage->IsShown()) {
                stage->OnContinueClicked(useAd);
            }
        }));
    }
    MarkOwnPopup(PopupType::LevelLosePopup);
    LevelHudFront::ShowLosePopup([self = LogicRef<LevelFailSubStage>(this)](bool useAd) {
        if (LevelFailSubStage* stage = self.Get(); stage && stage->IsShown()) {
            stage->OnContinueClicked(useAd);
        }
    });
}

void LevelFailSubStage::Hide() {
    HideOwnPopup();
}

void LevelFailSubStage::OnContinueClicked(bool isUseDoubleReward) {
    if (_restartPublished || _video.IsPending()) {
        return;
    }
    auto* ads = Get::Service<AdsService>();
    // With no ad service or no video available, a click on the ad button falls through to the
    // plain restart: useAd true still ends in AdBonusUsed false and the reason LevelFail.
    if (isUseDoubleReward && ads && Get::ViewVars().IsRewardedVideoAvailable.Value()) {
        // A video that ends without reward, or is refused, restarts without the bonus.
        _video = ads->StartRewardedVideo(AdPlacements::RV_RESTART_RESOURCES,
                                         WhileShown([this] { PublishRestartLevel(true); }), {},
                                         WhileShown([this] { PublishRestartLevel(false); }));
        return;
    }
    PublishRestartLevel(false);
}

void LevelFailSubStage::PublishRestartLevel(bool adBonusUsed) {
    if (_restartPublished) {
        return;
    }
    // Set before publishing, so that a handler of the event that leads back here can't publish a
    // second restart.
    _restartPublished = true;
    EventRequestRestartLevel e;
    e.LevelOrigin = Get::LevelViewVars().CurrentLevelOrigin;
    e.AdBonusUsed = adBonusUsed;
    e.Reason = adBonusUsed ? RestartReason::LevelFailAdBonus : RestartReason::LevelFail;
    ViewEventBus::Publish(e);
}

void LevelFailSubStage::PublishReturnToMenu(FeatureContentType redirectFeature) {
    EventRequestReturnToMenu e;
    e.Reason = ReturnToMenuReason::LevelFailed;
    e.LevelOrigin = Get::LevelViewVars().CurrentLevelOrigin;
    e.RedirectFeature = redirectFeature;
    ViewEventBus::Publish(e);
}

}  // namespace game
