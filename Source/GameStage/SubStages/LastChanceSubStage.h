#pragma once

#include "Source/GameStage/SubStages/GameplaySubStage.h"

namespace game {

class EventRequestReviveLevel;

// After the gate's fall, while the fight goes on: offers a revive through the revive popup. Its ad button
// starts a rewarded video, whose reward refills the gate to the level's full health and returns to the
// battle; refusing, or letting the popup run out, leads to level fail. A reward that arrives once the
// sub-stage has been left (the popup ran out meanwhile) revives nothing.
class LastChanceSubStage final : public GameplaySubStage {
public:
    LastChanceSubStage() : GameplaySubStage(SubStageName::LastChance, game::StageId{}) {}

    void Show() override;
    void Hide() override;

    void OnReviveRefused();
    void OnLevelReviveRequested(const EventRequestReviveLevel& e);

private:
    void OnRevived();

};

}  // namespace game
