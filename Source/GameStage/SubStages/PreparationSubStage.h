#pragma once

#include "Source/GameStage/SubStages/GameplaySubStage.h"

namespace game {

class GameTimeService;
class DragOrigin;
class EventFinishPreparationStage;

// Before every wave: the player places buildings and moves the zone; the wave's preparation countdown runs
// once the first building works (on whole seconds of game time) and the battle starts when the HUD's start
// button is pressed, in any state. From the second preparation of a showing of the gameplay stage on, wave 2
// or later writes the level snapshot.
class PreparationSubStage final : public GameplaySubStage {
public:
    PreparationSubStage() : GameplaySubStage(SubStageName::Preparation, SubStageName::Battle) {}
    ~PreparationSubStage() override;

    void Initialize(const std::any& data) override;
    void Show() override;
    void Hide() override;

    void OnRealtimeSecond();
    void UpdatePreparationTimerState();
    void SetWaitingForBattle(bool isWaiting);

private:
    void OnEventFinishPreparationStage(const EventFinishPreparationStage& e);
    void OnBuildingConstructed() { UpdatePreparationTimerState(); }
    void Unhook();
    static bool AnyBuildingWorking();
    static bool AnyBuildingOnLevel();

    GameTimeService* _gameTimeService = nullptr;
    bool _needSave = false;
    bool _isFirstBuildingWorking = false;
    bool _secondHooked = false;
};

}  // namespace game
