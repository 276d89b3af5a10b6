#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Source/GameStageSystem/SubStageName.h"

namespace game {

class BaseManager;
class LevelViewVars;
struct LevelModel;
struct ProgressData;
class EnemyCharacter;
class HeroCharacter;
class WaveEnemySetup;
class LevelStartBuilding;
enum class UnitType : int32_t;

// Ends one connection made through the hooks below; empty when nothing was connected.
using HookConnection = std::function<void()>;

// An enemy about to die: what it drops and where it stands.
struct EnemyKill {
    int32_t Reward = 0;
    engine::Vector3 WorldPosition;
};

// What the level's sub-stages ask of the battlefield, the buildings, the power-ups, the level snapshot, the
// HUD and the outcome popups, which live in other folders (some above the flow's band). Each member may be
// left empty: the sub-stages then go on with the safe outcome that each comment gives, said once in the log.
// One set for the run (Install, Current); the test fixture's reset empties it.
struct LevelRoadHooks {
    // Level managers the flow cannot make itself: each makes its manager, stores it in its slot of the level
    // state and returns it. Empty: the level plays without that manager.
    std::function<std::shared_ptr<BaseManager>(LevelViewVars&)> CreateLevelModelManager;
    std::function<std::shared_ptr<BaseManager>(LevelViewVars&)> CreatePowerUpManager;
    std::function<std::shared_ptr<BaseManager>(LevelViewVars&)> CreateBuildingsManager;
    std::function<std::shared_ptr<BaseManager>(LevelViewVars&)> CreateItemDragHandlerManager;

    // The level snapshot. HasSnapshot empty: there is none, every level starts fresh. It may drop a snapshot
    // that can't be resumed from the progress.
    std::function<bool(ProgressData&)> HasSnapshot;
    // Writes the running level into the progress record (and asks for a save). Empty: nothing is written.
    std::function<void()> SaveCurrentLevel;
    // Rebuilds the saved buildings and cards, and the saved power-ups.
    std::function<void(const LevelModel&)> ResumeBuildings;
    std::function<void(const LevelModel&)> ResumePowerUps;

    // Buildings. Empty: no cards are given, and no building counts as working.
    std::function<void(const std::vector<LevelStartBuilding>&)> CreateBuildingCards;
    std::function<bool()> AnyBuildingWorking;
    // Calls back whenever a building is constructed.
    std::function<HookConnection(std::function<void()>)> OnBuildingConstructed;

    // Characters. SpawnEnemy returns nullptr when it can't spawn (empty: nothing spawns). AnyEnemyAlive empty:
    // the level state's enemy list is asked. OnEnemyToBeDestroyed calls back for every enemy whose health
    // reached 0.
    std::function<EnemyCharacter*(const WaveEnemySetup&, engine::Vector3)> SpawnEnemy;
    std::function<bool()> AnyEnemyAlive;
    std::function<HookConnection(std::function<void(const EnemyKill&)>)> OnEnemyToBeDestroyed;
    std::function<HeroCharacter*(UnitType, engine::Vector3, float health)> SpawnHero;

    // The power-up shop answers its show request and calls back when its popup closes. Empty: the shop is
    // skipped and the wave goes on.
    std::function<HookConnection(std::function<void()>)> OnPowerUpShopClosed;

    // The HUD: the camera and the bottom panel for a sub-stage (instant: no animation), the battle-begins
    // animation, the soft-currency counter's point in the world (none: coins land where they drop).
    std::function<void(SubStageName, bool instant)> MoveCameraToStage;
    std::function<void()> ShowBattleBeginsAnimation;
    std::function<std::optional<engine::Vector3>()> SoftFlyTarget;

    // The outcome popups: the win popup's continue, the revive popup's refusal (closed or run out), the lose
    // popup's continue (true from its ad button). Empty: the popup's outcome never arrives.
    std::function<HookConnection(std::function<void()>)> OnWinContinue;
    std::function<HookConnection(std::function<void()>)> OnReviveRefused;
    std::function<HookConnection(std::function<void(bool)>)> OnLoseContinue;

    static void Install(LevelRoadHooks hooks);
    static LevelRoadHooks& Current();
    static void Reset();

    // Says once per run and hook name that a hook is not there.
    static void ReportMissing(const char* hook, const char* outcome);
};

// Calls the connection's end once and empties it.
void Disconnect(HookConnection& connection);
void DisconnectAll(std::vector<HookConnection>& connections);

}  // namespace game
