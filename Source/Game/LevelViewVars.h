#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Ref.h"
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
// the level. One instance for the run, emptied between levels by Clear.
class LevelViewVars {
public:
    using BuildingCardList = std::vector<std::shared_ptr<BuildingCardOrigin>>;

    LevelViewVars();
    ~LevelViewVars();
    LevelViewVars(const LevelViewVars&) = delete;
    LevelViewVars& operator=(const LevelViewVars&) = delete;

    std::shared_ptr<game::LevelModelManager> LevelModelManager;
    std::shared_ptr<game::PowerUpManager> PowerUpManager;
    std::shared_ptr<game::BuildingsManager> BuildingsManager;
    std::shared_ptr<game::GridManager> GridManager;
    std::shared_ptr<game::ActivationZoneManager> ActivationZoneManager;
    std::shared_ptr<game::ItemDragHandlerManager> ItemDragHandlerManager;
    std::shared_ptr<game::DragManager> DragManager;
    std::shared_ptr<game::DamageOverTimeManager> DamageOverTimeManager;
    std::shared_ptr<game::SlowMotionManager> SlowMotionManager;
    EventVariable<int32_t> LevelIdIncremental{0};
    std::shared_ptr<LevelViewOrigin> CurrentLevelOrigin;
    engine::Ref<game::LevelView> LevelView;
    std::shared_ptr<game::LevelEconomy> LevelEconomy;
    std::shared_ptr<LevelWaveEconomy> WaveEconomy;
    // 0 names no level type.
    EventVariable<game::LevelType> LevelType{static_cast<game::LevelType>(0)};
    EventVariable<std::string> LevelName;
    EventVariable<int32_t> Wave{0};
    bool IsPreparationTimerLockedByTutor = false;
    // Seconds left.
    EventVariable<int32_t> PreparationTimer{0};
    EventVariable<game::PreparationTimerState> PreparationTimerState{
        game::PreparationTimerState::WaitingForBuilding};
    ObservableDictionary<ResourceType, int64_t> Resources;
    EventVariable<SubStageName> CurrentSubStage{SubStageName::LevelLoad};
    EventVariable<std::shared_ptr<BuildingCardList>> BuildingCards;
    ObservableDictionary<UnitType, int32_t> UnitsCount;
    ObservableDictionary<UnitType, int32_t> UnitsCapacity;
    EventVariable<float> GateHealth{0.0f};
    std::vector<std::shared_ptr<HeroCharacter>> HeroesOnLevel;
    std::vector<std::shared_ptr<EnemyCharacter>> EnemiesOnLevel;
    std::vector<std::shared_ptr<Building>> BuildingsOnLevel;
    engine::Ref<game::ActivationZoneView> ActivationZoneView;
    std::shared_ptr<Building> DraggedBuilding;
    EventVariable<bool> IsDestroyBuildingModeActivated{false};
    EventVariable<bool> IsBuildingsWorkAnimated{true};
    bool IsFightPaused = false;

    // Ends the state of a level: destroys what stands on it and its view, empties the card list and the unit
    // dictionaries, forgets the level's origin. Wave, timer, resources, gate health, type and name stay.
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
