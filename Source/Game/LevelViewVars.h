#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Source/Core/Observables/ObservableDictionary.h"
#include "Source/Economy/LevelType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/Logic/UnitType.h"
#include "Source/GameStage/PreparationTimerState.h"
#include "Source/GameStageSystem/SubStageName.h"

namespace game {

class LevelModelManager;
class PowerUpManager;
class BuildingsManager;
class GridManager;
class ActivationZoneManager;
class ItemDragHandlerManager;
class DragManager;
class DamageOverTimeManager;
class SlowMotionManager;
class LevelViewOrigin;
class LevelView;
class LevelEconomy;
class LevelWaveEconomy;
class BuildingCardOrigin;
class HeroCharacter;
class EnemyCharacter;
class Building;
class ActivationZoneView;

// The observable state of the level being played, with the level managers and the lists of what stands on
// the level. One instance for the run, emptied between levels by Clear. Each field says who writes it.
//
// Ownership: the managers are owned here (created once by the gameplay stage). The buildings and characters
// on the level are owned by the one manager or service that made them (BuildingsManager, CharacterService);
// the lists here only hold weak handles, which read as none once the owner lets an object go. The economy
// rows are read where their table holds them: the tables are kept for the run.
class LevelViewVars {
public:
    using BuildingCardList = std::vector<std::shared_ptr<BuildingCardOrigin>>;

    LevelViewVars();
    ~LevelViewVars();
    LevelViewVars(const LevelViewVars&) = delete;
    LevelViewVars& operator=(const LevelViewVars&) = delete;

    // The nine managers: written once by the gameplay stage, at its first showing.
    std::shared_ptr<game::LevelModelManager> LevelModelManager;
    std::shared_ptr<game::PowerUpManager> PowerUpManager;
    std::shared_ptr<game::BuildingsManager> BuildingsManager;
    std::shared_ptr<game::GridManager> GridManager;
    std::shared_ptr<game::ActivationZoneManager> ActivationZoneManager;
    std::shared_ptr<game::ItemDragHandlerManager> ItemDragHandlerManager;
    std::shared_ptr<game::DragManager> DragManager;
    std::shared_ptr<game::DamageOverTimeManager> DamageOverTimeManager;
    std::shared_ptr<game::SlowMotionManager> SlowMotionManager;
    // Written by the gameplay stage: the incremental number of the level being played.
    EventVariable<int32_t> LevelIdIncremental{0};
    // Written by the gameplay stage at each showing; Clear drops it. Shared with the level requests.
    std::shared_ptr<LevelViewOrigin> CurrentLevelOrigin;
    // Written by the level load and level resume sub-stages; Clear destroys it.
    engine::Ref<game::LevelView> LevelView;
    // Written by the level load and level resume sub-stages: the level's row of the levels table.
    const game::LevelEconomy* LevelEconomy = nullptr;
    // Written by the level load, level resume and wave complete sub-stages: the wave's row.
    const LevelWaveEconomy* WaveEconomy = nullptr;
    // Written by the level load and level resume sub-stages; 0 names no level type.
    EventVariable<game::LevelType> LevelType{static_cast<game::LevelType>(0)};
    // Written by the level load sub-stage.
    EventVariable<std::string> LevelName;
    // Written by the level load, level resume and wave complete sub-stages.
    EventVariable<int32_t> Wave{0};
    // Written by a tutorial action.
    bool IsPreparationTimerLockedByTutor = false;
    // Seconds left. Written by the preparation sub-stage and a tutorial action.
    EventVariable<int32_t> PreparationTimer{0};
    // Written by the preparation sub-stage.
    EventVariable<game::PreparationTimerState> PreparationTimerState{
        game::PreparationTimerState::WaitingForBuilding};
    // Written by ResourceSystem.
    ObservableDictionary<ResourceType, int64_t> Resources;
    // Written by the gameplay stage at every sub-stage change.
    EventVariable<SubStageName> CurrentSubStage{SubStageName::LevelLoad};
    // Written by BuildingsManager (the list is set here, before anyone listens).
    EventVariable<std::shared_ptr<BuildingCardList>> BuildingCards;
    // Written by CharacterService.
    ObservableDictionary<UnitType, int32_t> UnitsCount;
    // Written by CharacterService.
    ObservableDictionary<UnitType, int32_t> UnitsCapacity;
    // Written by the level load and level resume sub-stages, power-ups, the last-chance revive and the gate.
    EventVariable<float> GateHealth{0.0f};
    // Written by CharacterService, which owns the heroes.
    std::vector<LogicRef<HeroCharacter>> HeroesOnLevel;
    // Written by CharacterService, which owns the enemies.
    std::vector<LogicRef<EnemyCharacter>> EnemiesOnLevel;
    // Written by building placement and the level resume; BuildingsManager owns the buildings.
    std::vector<LogicRef<Building>> BuildingsOnLevel;
    // Written by ActivationZoneManager.
    engine::Ref<game::ActivationZoneView> ActivationZoneView;
    // Written by the building drag handler and the preparation sub-stage.
    LogicRef<Building> DraggedBuilding;
    // Written by the preparation and battle sub-stages, the destroy button and the debug input.
    EventVariable<bool> IsDestroyBuildingModeActivated{false};
    // Written by the preparation sub-stage.
    EventVariable<bool> IsBuildingsWorkAnimated{true};
    // Written only by Clear (to false); the power-up shop sub-stage reads it.
    bool IsFightPaused = false;

    // Ends the state of a level: asks each building and character still standing to end (last to first;
    // each takes itself out of its list and its owner), destroys the level's view, empties the card list and
    // the unit dictionaries, ends the heroes' attack bonuses, forgets the level's origin. Wave, timer,
    // resources, gate health, type and name stay.
    void Clear();

    // Game time stands still while any named blocker is held.
    void StopMovement(const std::string& id);
    void ResumeMovement(const std::string& id);
    const std::vector<std::string>& TimeBlockers() const { return _timeBlockers; }

    // Does nothing; the level load and resume call it.
    void InitEconomyValues() {}

private:
    std::vector<std::string> _timeBlockers;
};

}  // namespace game
