/*
 * Ties a walk over the level's characters to the game-time step. Init adds the listener, Deinit or
 * the destructor removes it, and each step in between visits heroes before enemies.
 */
#include "Source/Game/Logic/DamageOverTimeManager.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Engine/Core/Log.h"
#include "Source/Core/Action.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/GameTimeService.h"

namespace game {

namespace {

// Adding and removing must name the same method and object, so both build the listener here.
Action<float> StepListener(DamageOverTimeManager* manager) {
    return Action<float>::Bind<&DamageOverTimeManager::OnDeltaTime>(manager);
}

// Last to first, looking at the list again after each: an effect may take a character out.
template <class T, class Visit>
void VisitBackwards(const std::vector<LogicRef<T>>& items, Visit visit) {
    // With five items the first visit is to index 4. If it leaves only two, the index drops from 4
    // to 2 and the next visit is to index 1, not past the end.
    for (size_t index = items.size(); index > 0;) {
        index = std::min(index, items.size());
        if (index == 0) {
            break;
        }
        --index;
        if (T* item = items[index].Get()) {
            visit(*item);
        }
    }
}

}  // namespace

DamageOverTimeManager::~DamageOverTimeManager() {
    // The game time service may be gone already when the manager goes at the end of a run.
    if (_subscribed && Get::Service<GameTimeService>() == _gameTimeService) {
        Unsubscribe();
    }
}

void DamageOverTimeManager::Init() {
    BaseManager::Init();
    if (!_gameTimeService) {
        _gameTimeService = Get::Service<GameTimeService>();
    }
    if (!_gameTimeService) {
        engine::Log::Warning("No game time service: damage over time does not run");
        return;
    }
    // A repeated Init must not add a second listener, or every step would be walked twice.
    if (!_subscribed) {
        _gameTimeService->OnDeltaTime.Add(StepListener(this));
        _subscribed = true;
    }
}

void DamageOverTimeManager::Deinit() {
    BaseManager::Deinit();
    Unsubscribe();
}

void DamageOverTimeManager::Unsubscribe() {
    if (_gameTimeService && _subscribed) {
        _gameTimeService->OnDeltaTime.Remove(StepListener(this));
    }
    _subscribed = false;
}

void DamageOverTimeManager::OnDeltaTime(float step) {
    LevelViewVars& level = Get::LevelViewVars();
    VisitBackwards(level.HeroesOnLevel, [&](HeroCharacter& hero) { VisitHero(hero, step); });
    VisitBackwards(level.EnemiesOnLevel, [&](EnemyCharacter& enemy) { VisitEnemy(enemy, step); });
}

}  // namespace game
