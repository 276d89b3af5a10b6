/*
 * Closes a finished wave and picks what follows it. Show reports the completed chunk, lets
 * CheckShowRateUs decide on the rating prompt, and then looks up the wave after the current one.
 * If there is such a wave, it becomes the current one in the shared LevelViewVars and the stage
 * leads to Preparation; otherwise the stage leads to LevelComplete. The rating check must come
 * before the wave number moves on, because it compares the wave just played.
 */
#include "Source/GameStage/SubStages/WaveCompleteSubStage.h"

#include <exception>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Source/Analytics/AnalyticsEvents.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Ads/AdPlacements.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/GameStage/LevelRoadContent.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

constexpr const char* RateUsKey = "RateUsLevelWave";

// An unreadable constant becomes an empty list, so the caller's size check covers it together with
// a list that is too short.
std::vector<int32_t> RateUsLevelWave() {
    try {
        return Get::GameEconomy().GetConstantIntList(RateUsKey);
    } catch (const std::exception& e) {
        engine::Log::Warning(fmt::format("{} can't be read: {}", RateUsKey, e.what()));
        return {};
    }
}

}  // namespace

void WaveCompleteSubStage::CheckShowRateUs() {
    auto* progress = Get::Service<ProgressService>();
    ProgressData* data = progress ? progress->ProgressData() : nullptr;
    if (!data || data->IsRateUsShowed) {
        return;
    }
    std::vector<int32_t> levelWave = RateUsLevelWave();
    if (levelWave.size() < 2) {
        engine::Log::Warning(fmt::format("{} holds no level and wave; no rating prompt is shown", RateUsKey));
        return;
    }
    LevelViewVars& vars = Get::LevelViewVars();
    const std::shared_ptr<LevelViewOrigin>& origin = vars.CurrentLevelOrigin;
    // With a list of {3, 5}, the prompt comes only when level 3 has just finished wave 5;
    // finishing wave 4 or 6 returns here and leaves the flag unset.
    if (!origin || origin->LevelId != levelWave[0] || vars.Wave.Value() != levelWave[1]) {
        return;
    }
    // The flag is set and saved before the dialog opens, so the prompt counts as shown even when
    // there is no SDK to show it.
    data->IsRateUsShowed = true;
    progress->SaveProgress(true);
    if (std::shared_ptr<engine::IPublisherSdk> sdk = engine::PublisherSdk::Current()) {
        sdk->ShowRatingDialog();
    }
    if (auto* ads = Get::Service<AdsService>()) {
        ads->ShowBanner();
    }
}

void WaveCompleteSubStage::Show() {
    LevelViewVars& vars = Get::LevelViewVars();
    AnalyticsEvents* analytics = levelroad::Analytics();
    if (analytics) {
        analytics->ChunkCompleted();
    }
    CheckShowRateUs();

    int32_t next = vars.Wave.Value() + 1;
    // The lookup comes before any shared value changes: after wave 10 of 10, wave 11 is not found,
    // and Wave and WaveEconomy still describe wave 10 when the level completes.
    const LevelWaveEconomy* wave = levelroad::FindWave(vars.LevelEconomy, next);
    if (!wave) {
        engine::Log::Warning(fmt::format("There is no wave {} to prepare; the level is complete", next));
        SetNextStage(SubStageName::LevelComplete);
        FinishNextFrame();
        return;
    }
    SetNextStage(SubStageName::Preparation);
    // WaveEconomy is replaced before Wave, so whoever reacts to the new wave number already finds
    // the matching wave data.
    vars.WaveEconomy = wave;
    vars.Wave.SetValue(next);
    if (analytics && vars.CurrentLevelOrigin) {
        analytics->ChunkStarted(vars.CurrentLevelOrigin->LevelId, next);
    }
    Later(-1, true, [this] {
        auto* ads = Get::Service<AdsService>();
        if (ads && ads->IsInterstitialReady(AdPlacements::INTER_TRANSITION)) {
            ads->ShowInterstitial(AdPlacements::INTER_TRANSITION);
        }
        Finish();
    });
}

}  // namespace game
