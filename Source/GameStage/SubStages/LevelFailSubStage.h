#pragma once

#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/GameStage/SubStages/GameplaySubStage.h"

namespace game {

// After a refused revive: plays "defeat", clears the snapshot of a default or boss level (saved before the
// popup shows) and shows the lose popup. Its continue restarts the same level; its ad button restarts with
// the level's ad-bonus resources when the rewarded video rewards, and without them when it ends without a
// reward or can't be shown. One restart is asked for per showing. It never finishes itself.
class LevelFailSubStage final : public GameplaySubStage {
public:
    LevelFailSubStage() : GameplaySubStage(SubStageName::LevelFail, game::StageId{}) {}

    void Show() override;
    void Hide() override;

    void OnContinueClicked(bool isUseDoubleReward);
    void PublishRestartLevel(bool adBonusUsed);
    void PublishReturnToMenu(FeatureContentType redirectFeature);

private:
    bool _restartPublished = false;
};

}  // namespace game
