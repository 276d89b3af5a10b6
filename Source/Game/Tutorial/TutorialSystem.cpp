/*
 * Answers from the loaded progress and the settings whether the start tutorial is done, without
 * changing either.
 */
#include "Source/Game/Tutorial/TutorialSystem.h"

#include <algorithm>

#include "Source/Game/Get.h"
#include "Source/Settings/GameplaySettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Source/Storage/ProgressService.h"

namespace game {

bool TutorialSystem::IsStartTutorialPassed() {
    auto* progressService = Get::Service<ProgressService>();
    ProgressData* progress = progressService ? progressService->ProgressData() : nullptr;
    engine::Ref<GameplaySettings> settings = Get::Settings().GameplaySettings();
    if (!progress || !settings || settings->StartModule.empty()) {
        return true;
    }
    const auto& done = progress->CompletedTutorModules;
    // The names must match exactly: with start module "A" and only "B" completed, the search
    // reaches the end and the answer is false.
    return std::find(done.begin(), done.end(), settings->StartModule) != done.end();
}

}  // namespace game
