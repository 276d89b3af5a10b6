/*
 * Books a won level and then offers the way on. Show reports the win, writes it to the saved
 * progress and only afterwards starts the popup's timer, so the record doesn't depend on the popup
 * being seen. The hook and the popup's callback both end in OnContinueClicked, which publishes a
 * request on the event bus instead of finishing.
 */
#include "Source/GameStage/SubStages/LevelCompleteSubStage.h"

#include <algorithm>

#include "Source/Analytics/AnalyticsEvents.h"
#include "Source/Audio/AudioHandler.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Events/EventRequestReturnToMenu.h"
#include "Source/Game/Events/EventRequestStartNextLevel.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelHudFront.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/GameStage/LevelRoadContent.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"

namespace game {

void PlayLevelSound(const char* key) {
    if (AudioHandler* audio = AudioHandler::Instance()) {
        audio->Play(key);
    }
}

void LevelCompleteSubStage::Show() {
    LevelViewVars& vars = Get::LevelViewVars();
    std::shared_ptr<LevelViewOrigin> origin = vars.CurrentLevelOrigin;
    if (AnalyticsEvents* analytics = levelroad::Analytics(); analytics && origin) {
        if (origin->IsCampaignLevel) {
            analytics->ChunkCompleted();
            analytics->LevelCompleted(origin->LevelId, vars.LevelIdIncremental.Value());
        } else {
            analytics->ExtraLevelCompleted(EnumToName(origin->LevelType), 0, origin->LevelId);
        }
    }
    PlayLevelSound("victory");
    if (auto& hook = LevelRoadHooks::Current().OnWinContinue) {
        _connections.push_back(hook(WhileShown([this] { OnContinueClicked(); })));
    }

    auto* progress = Get::Service<ProgressService>();
    if (ProgressData* data = progress ? progress->ProgressData() : nullptr) {
        data->LevelIdIncremental += 1;
        // The counter goes up on every recorded win, the list takes each level once: with levels 3
        // and 4 in it, winning 4 again adds 1 to the counter and leaves the list as it is.
        if (origin && std::find(data->CompletedLevels.begin(), data->CompletedLevels.end(), origin->LevelId) ==
                          data->CompletedLevels.end()) {
            data->CompletedLevels.push_back(origin->LevelId);
        }
        // A level resume reads this same model; with it null, there is no won level to rebuild.
        data->CurrentLevelModel = nullptr;
        progress->SaveProgress(true);
    }
    // The popup is marked inside the callback, so a Hide before the delay has passed finds nothing
    // to hide.
    Later(WinPopupDelay, true, [this] {
        MarkOwnPopup(PopupType::LevelWinPopup);
        LevelHudFront::ShowWinPopup(WhileShown([this] { OnContinueClicked(); }));
    });
}

void LevelCompleteSubStage::Hide() {
    HideOwnPopup();
}

void LevelCompleteSubStage::OnContinueClicked() {
    ViewEventBus::Publish(EventRequestStartNextLevel{});
}

void LevelCompleteSubStage::PublishReturnToMenu() {
    EventRequestReturnToMenu e;
    e.Reason = ReturnToMenuReason::LevelCompleted;
    e.LevelOrigin = Get::LevelViewVars().CurrentLevelOrigin;
    ViewEventBus::Publish(e);
}

}  // namespace game
