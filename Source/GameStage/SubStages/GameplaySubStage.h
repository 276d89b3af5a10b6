#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Engine/Routines/RoutineHandle.h"
#include "Source/Game/Ads/RewardedVideoHandle.h"
#include "Source/Game/UI/PopupType.h"
#include "Source/GameStage/LevelRoadHooks.h"
#include "Source/GameStageSystem/AbstractStageBase.h"

namespace game {

// Base of the gameplay stage's sub-stages: the id, the next stage, and later work that runs only while the
// same showing lasts. A callback scheduled in one showing never reaches a later one, nor a sub-stage that
// has been left: leaving (DeInitialize) stops the sub-stage's routines, ends its hook connections and drops
// the outcome of its rewarded video.
class GameplaySubStage : public AbstractStageBase {
public:
    ~GameplaySubStage() override;

    game::StageId StageId() const override { return _id; }
    game::StageId NextStage() const override { return _nextStage; }
    void SetNextStage(game::StageId next) override { _nextStage = next; }

    void Initialize(const std::any& data) override;
    void DeInitialize() override;
    void Hide() override {}

    // Between Initialize and DeInitialize.
    bool IsShown() const { return _shown; }

protected:
    GameplaySubStage(SubStageName id, game::StageId next);

    // Finishes with no arguments, while shown.
    void Finish();
    // One frame later, if still shown in the same showing.
    void FinishNextFrame();
    // action runs once after the delay (game time when scaled, else real time), one frame later for a
    // delay below 0, only while the same showing lasts.
    void Later(float delay, bool scaled, std::function<void()> action);
    // Wraps a callback so that it runs only while the same showing lasts.
    std::function<void()> WhileShown(std::function<void()> action);

    // Shows the sub-stage's popup; HideOwnPopup hides it, once, if it was shown.
    void ShowOwnPopup(PopupType type);
    // The popup is shown by the HUD's front, which hands it the sub-stage's handler; it is still hidden with
    // the sub-stage.
    void MarkOwnPopup(PopupType type) { _ownPopup = type; }
    void HideOwnPopup();

    std::vector<HookConnection> _connections;
    // A rewarded video asked for in this showing: its outcome is dropped when the sub-stage is left.
    RewardedVideoHandle _video;

private:
    std::optional<PopupType> _ownPopup;
    SubStageName _id;
    game::StageId _nextStage;
    bool _shown = false;
    uint64_t _showing = 0;
    std::vector<engine::RoutineHandle> _routines;
};

}  // namespace game
