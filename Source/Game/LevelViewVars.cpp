#include "Source/Game/LevelViewVars.h"

#include <algorithm>

#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Source/Game/Battle/CharacterService.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Get.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/SlowMotionManager.h"

namespace game {

namespace {

// Last to first, looking at the list again after each: an ending item may take itself (or more) out. An
// item its owner has let go already reads as none and is only dropped.
template <class T>
void DestroyAll(std::vector<LogicRef<T>>& items) {
    size_t index = items.size();
    while (index > 0) {
        index = std::min(index, items.size());
        if (index == 0) {
            break;
        }
        --index;
        if (T* item = items[index].Get()) {
            item->Destroy();
        }
    }
    items.clear();
}

}  // namespace

LevelViewVars::LevelViewVars() {
    // The card list exists before anyone listens.
    BuildingCards.SetValue(std::make_shared<BuildingCardList>());
}

LevelViewVars::~LevelViewVars() = default;

void LevelViewVars::Clear() {
    IsFightPaused = false;
    DestroyAll(HeroesOnLevel);
    DestroyAll(EnemiesOnLevel);
    DestroyAll(BuildingsOnLevel);
    if (const auto& cards = BuildingCards.Value()) {
        cards->clear();
    }
    UnitsCapacity.Clear();
    UnitsCount.Clear();
    // Attack bonuses bought in the level end with it.
    if (auto* characters = Get::Service<CharacterService>()) {
        characters->ClearStatPowerUps();
    }
    if (game::LevelView* view = LevelView.Get()) {
        view->ClearBeforeDestroy();
        engine::Destroy(&view->GetSceneObject());
    }
    LevelView.Reset();
    CurrentLevelOrigin.reset();
}

void LevelViewVars::StopMovement(const std::string& id) {
    if (std::find(_timeBlockers.begin(), _timeBlockers.end(), id) == _timeBlockers.end()) {
        _timeBlockers.push_back(id);
    }
    if (SlowMotionManager) {
        SlowMotionManager->KillSlowMotionTween();
    }
    engine::Time::SetTimeScale(0.0f);
}

void LevelViewVars::ResumeMovement(const std::string& id) {
    auto found = std::find(_timeBlockers.begin(), _timeBlockers.end(), id);
    if (found != _timeBlockers.end()) {
        _timeBlockers.erase(found);
    }
    if (_timeBlockers.empty()) {
        engine::Time::SetTimeScale(1.0f);
    }
}

}  // namespace game
