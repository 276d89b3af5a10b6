#pragma once

#include "Source/GameStage/SubStages/GameplaySubStage.h"

namespace game {

// After the last cleared wave: records the win (the level counter, the completed levels, the cleared
// snapshot, a high-priority save, all before any popup), plays "victory" and shows the win popup 1 s of game
// time later; its continue asks the gameplay stage for the next level. It never finishes itself. Leaving it
// cancels the popup's timer and hides the popup.
class LevelCompleteSubStage final : public GameplaySubStage {
public:
    LevelCompleteSubStage() : GameplaySubStage(SubStageName::LevelComplete, game::StageId{}) {}

    static constexpr float WinPopupDelay = 1.0f;

    void Show() override;
    void Hide() override;

    void OnContinueClicked();
    void PublishReturnToMenu();
};

// Plays a keyed sound through the audio handler, when there is one.
void PlayLevelSound(const char* key);

}  // namespace game
