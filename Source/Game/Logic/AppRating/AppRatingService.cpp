/*
 * Marks in the general statistics that the rating prompt was answered, looking the statistics
 * service up on first use and keeping the pointer.
 */
#include "Source/Game/Logic/AppRating/AppRatingService.h"

#include "Engine/Core/Log.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/GameStatisticService.h"

namespace game {

void AppRatingService::Rate(int32_t /*amount*/) {
    if (!_gameStatisticService) {
        _gameStatisticService = Get::Service<GameStatisticService>();
    }
    if (!_gameStatisticService || !_gameStatisticService->GeneralStatistic()) {
        engine::Log::Warning("AppRatingService: no statistics to keep the rating in");
        return;
    }
    // Set before the save, which would otherwise miss it.
    _gameStatisticService->GeneralStatistic()->AppRatingUsed = true;
    _gameStatisticService->SaveProgress();
}

}  // namespace game
