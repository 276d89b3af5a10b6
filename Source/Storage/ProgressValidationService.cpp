/*
 * Finds out which application version last wrote the progress and takes the record through one
 * step per version threshold, the older threshold first. Init picks the statistics source that the
 * lookup prefers; before it has run, the version comes from the progress service. The steps ask
 * for the version anew and leave the record as it is.
 */
#include "Source/Storage/ProgressValidationService.h"

#include <fmt/format.h>

#include "Engine/Core/JsonText.h"
#include "Engine/Core/Log.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Get.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/ProgressService.h"

namespace game {

void ProgressValidationService::Init() {
    Service::Init();
    const std::vector<ILastAppVersionSource*> sources =
        ServiceLocator::GetAllDerivedFrom<ILastAppVersionSource>();
    // With several sources the locator's order decides. The pointer is borrowed, not owned.
    _gameStatisticService = sources.empty() ? nullptr : sources.front();
}

void ProgressValidationService::ValidateGame(ProgressData& progress) {
    const std::optional<std::string> previous = PreviousAppVersion();
    if (previous && !StorageUtils::IsNumericVersion(*previous)) {
        // Read by its leading digits; the record still passes.
        engine::Log::Warning(
            fmt::format("The progress was last written by version \"{}\", which is not numeric",
                        engine::JsonText::Excerpt(*previous)));
    }
    Validate_1_4_0(progress);
    Validate_1_6_0(progress);
}

void ProgressValidationService::Validate_1_4_0(ProgressData& /*progress*/) {
    const std::optional<std::string> previous = PreviousAppVersion();
    // A new record has no version to be older than the threshold, so the step ends before anything
    // is compared.
    if (!previous || previous->empty()) {
        return;
    }
    if (StorageUtils::CompareVersion(*previous, "1.4.0") < 0) {
        // Records from before 1.4.0 need no change.
    }
}

void ProgressValidationService::Validate_1_6_0(ProgressData& /*progress*/) {
    const std::optional<std::string> previous = PreviousAppVersion();
    if (!previous || previous->empty()) {
        return;
    }
    if (StorageUtils::CompareVersion(*previous, "1.6.0") < 0) {
        // Records from before 1.6.0 need no change.
    }
}

std::optional<std::string> ProgressValidationService::PreviousAppVersion() const {
    // Once a source is known its answer is final: none from it does not lead on to the progress
    // service.
    if (_gameStatisticService) {
        return _gameStatisticService->LastAppVersion();
    }
    auto* progress = Get::Service<ProgressService>();
    return progress ? progress->LoadedAppVersion() : std::nullopt;
}

}  // namespace game
