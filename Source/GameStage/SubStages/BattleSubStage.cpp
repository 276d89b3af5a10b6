/*
 * Runs a wave's fight: Show spawns and announces it, then a check repeats frame by frame until no
 * enemy is alive, unless the gate falls first. Both endings choose the next sub-stage and then
 * call Finish. The flag _needSpawnEnemies tells a new wave from a return to the same fight: Show
 * clears it and only a cleared wave sets it again. Spawning, kills and the camera come through the
 * hooks.
 */
#include "Source/GameStage/SubStages/BattleSubStage.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Economy/LevelWaveEconomy.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Events/EventGateDestroyed.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/EnemySpawnPriorityBounds.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/Drag/DragManager.h"
#include "Source/Game/PopupFront.h"
#include "Source/GameStage/LevelCoins.h"
#include "Source/GameStage/LevelRoadContent.h"

namespace game {

bool BattleSubStage::AnyEnemyAlive() {
    if (auto& alive = LevelRoadHooks::Current().AnyEnemyAlive) {
        return alive();
    }
    return levelroad::AnyAlive(Get::LevelViewVars().EnemiesOnLevel);
}

// Counts spawns that succeeded, not those asked for: setups of 3 and 2 enemies with one failed
// spawn give 4. No wave data, no spawner and nothing but failed spawns all give 0, which Show
// treats alike.
int32_t BattleSubStage::SpawnWave() {
    LevelViewVars& vars = Get::LevelViewVars();
    const LevelWaveEconomy* wave = vars.WaveEconomy;
    if (!wave) {
        return 0;
    }
    auto& spawn = LevelRoadHooks::Current().SpawnEnemy;
    if (!spawn) {
        LevelRoadHooks::ReportMissing("enemy spawner", "waves spawn nothing");
        return 0;
    }
    LevelView* view = vars.LevelView.Get();
    // Without a level view or its bounds the enemies are still spawned, at a default Vector3.
    EnemySpawnPriorityBounds* bounds = view ? view->EnemySpawnBounds.Get() : nullptr;
    int32_t spawned = 0;
    for (const WaveEnemySetup& setup : wave->EnemySetup) {
        for (int32_t i = 0; i < setup.EnemyCount; ++i) {
            engine::Vector3 position =
                bounds ? bounds->GetRandomEnemySpawnPosition(setup.Priority) : engine::Vector3{};
            if (spawn(setup, position)) {
                ++spawned;
            }
        }
    }
    return spawned;
}

void BattleSubStage::AnnounceWave() {
    const LevelWaveEconomy* wave = Get::LevelViewVars().WaveEconomy;
    if (wave && wave->WaveType != WaveType::Default) {
        PopupFront::ShowPopup(PopupType::BossIncomingPopup);
    } else if (auto& animation = LevelRoadHooks::Current().ShowBattleBeginsAnimation) {
        animation();
    }
}

void BattleSubStage::Show() {
    LevelViewVars& vars = Get::LevelViewVars();
    LevelRoadHooks& hooks = LevelRoadHooks::Current();
    if (hooks.MoveCameraToStage) {
        hooks.MoveCameraToStage(SubStageName::Battle, false);
    }
    bool emptyWave = false;
    if (_needSpawnEnemies) {
        // Cleared before spawning and left so when the gate falls, so a showing after last chance
        // doesn't spawn the wave a second time.
        _needSpawnEnemies = false;
        if (SpawnWave() == 0) {
            emptyWave = true;
            const LevelEconomy* level = vars.LevelEconomy;
            engine::Log::Warning(fmt::format("The wave {} of level {} spawns no enemy; it is complete at once",
                                             vars.Wave.Value(), level ? level->LevelId : 0));
        }
        AnnounceWave();
    }
    SubscribeOnView([this](const EventGateDestroyed& e) { OnGateDestroyed(e); });
    if (hooks.OnEnemyToBeDestroyed) {
        // Kept in _connections so that DeInitialize ends it; otherwise each further showing would
        // add a callback and one kill would launch several coins.
        _connections.push_back(hooks.OnEnemyToBeDestroyed([](const EnemyKill& kill) { OnEnemyToBeDestroyed(kill); }));
    }
    if (vars.DragManager) {
        vars.DragManager->StopDragging();
        vars.DragManager->ActiveDrag(true);
    }
    vars.IsDestroyBuildingModeActivated.SetValue(false);
    // Either way the first look comes in the next frame, after Show has returned, so the stage
    // isn't finished from within its own Show. An empty wave skips the field check altogether.
    if (emptyWave) {
        Later(-1, true, [this] { OnWaveCleared(); });
    } else {
        Later(-1, true, [this] { WatchField(); });
    }
}

// Each check schedules the next one. Later drops the action once this showing ends, which also
// ends the chain.
void BattleSubStage::WatchField() {
    if (!AnyEnemyAlive()) {
        OnWaveCleared();
        return;
    }
    Later(-1, true, [this] { WatchField(); });
}

void BattleSubStage::OnWaveCleared() {
    LevelViewVars& vars = Get::LevelViewVars();
    _needSpawnEnemies = true;
    size_t waves = vars.LevelEconomy ? vars.LevelEconomy->Waves.size() : 0;
    // Waves count from 1: of 5 waves, clearing wave 4 leads to the shop, and clearing wave 5
    // completes the level. Without level data the count is 0, so any positive wave number also
    // leads to level complete.
    bool more = vars.Wave.Value() < static_cast<int32_t>(waves);
    SetNextStage(more ? SubStageName::PowerUpShop : SubStageName::LevelComplete);
    Finish();
}

// The spawn flag is left alone here, unlike in OnWaveCleared, because the wave isn't over yet.
void BattleSubStage::OnGateDestroyed(const EventGateDestroyed& /*e*/) {
    SetNextStage(SubStageName::LastChance);
    Finish();
}

// The target is asked for at each kill, so a coin gets the counter's position of that moment.
void BattleSubStage::OnEnemyToBeDestroyed(const EnemyKill& kill) {
    std::optional<engine::Vector3> target;
    if (auto& fly = LevelRoadHooks::Current().SoftFlyTarget) {
        target = fly();
    }
    LevelCoins::Launch(kill.Reward, kill.WorldPosition, target);
}

}  // namespace game
