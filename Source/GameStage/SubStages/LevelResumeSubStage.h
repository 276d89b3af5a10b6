#pragma once

#include "Source/GameStage/SubStages/GameplaySubStage.h"

namespace game {

struct LevelModel;

// Rebuilds a level in progress from the saved level snapshot: the world view, the saved wave and gate, the
// buildings and cards, the saved resources and soft currency, the heroes, the power-ups and the zone; then
// announces the start and hands over to preparation one frame later. A snapshot whose level or wave the
// table does not hold is logged; the level still hands over.
class LevelResumeSubStage final : public GameplaySubStage {
public:
    LevelResumeSubStage() : GameplaySubStage(SubStageName::LevelResume, SubStageName::Preparation) {}

    void Show() override;

private:
    static void ResumeZone(const LevelModel& model);
};

}  // namespace game
