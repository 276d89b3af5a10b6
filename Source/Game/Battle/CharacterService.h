#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Logic/UnitType.h"

namespace game {

class Building;
class EnemyCharacter;
class EventLevelLoaded;
class HeroCharacter;
class ICharacter;
class UnitEconomy;
class WaveEnemySetup;

// Creates and owns every battle character, gives each its per-frame update, keeps the level's unit counts
// and capacities, and holds the attack bonuses that power-ups grant to melee and to ranged heroes.
//
// Ownership: the service owns each character from its spawn. A destroyed character leaves the list at once
// (its OnNextDestroy callback) but is let go only at the start of the next update, so that code still inside
// one of its calls never meets freed memory; LevelViewVars lists only LogicRefs to them.
class CharacterService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};

    CharacterService();
    ~CharacterService() override;

    void Init() override;
    // Lets the characters destroyed since the last update go, then updates every listed character with the
    // frame's game-time delta, from the last to the first. Each is updated at most once per call, whatever
    // its update adds to or takes out of the list.
    void Update(float deltaTime, float totalTime) override;

    // A hero of the type at the position (its view from "Prefabs/Units/Player/{type}"), listed, counted and
    // given its class's bonuses; nullptr, with the reason logged, without a record of the type in
    // GameEconomy.PlayerUnits, without a usable view, or with a Health stat that is not above 0.
    HeroCharacter* SpawnHeroUnit(UnitType type, engine::Vector3 position);
    // A saved hero brought back: SpawnHeroUnit, then its health. A hero saved at 0 health or less (dying
    // when the level was saved) is not brought back: it could never be damaged or destroyed again.
    HeroCharacter* RestoreHeroUnit(UnitType type, engine::Vector3 position, float health);
    // One enemy of the wave's group at the position (its view from "Prefabs/Units/Enemy/{prefab}"), scaled
    // and paying the group's reward; nullptr, with the reason logged, as for heroes ("Cannot find enemy
    // economy for enemy ID: " and the id when LevelsEconomy.Enemies has no such record).
    EnemyCharacter* SpawnEnemyUnit(const WaveEnemySetup& setup, engine::Vector3 position);

    // Records the bonus of its class (the newest value replaces the older one) and gives it to every hero of
    // that class on the level; heroes spawned later take it at spawn.
    void SetStatPowerUp(StatType stat, float value, bool isMelee);
    // The bonus of a class; 0 when none.
    float StatPowerUp(StatType stat, bool isMelee) const;
    // Bonuses end with their level (LevelViewVars::Clear calls this), so a restart or the next level starts
    // without them.
    void ClearStatPowerUps();

    // UnitsCapacity of the type: the summed capacity of the level's buildings that produce it.
    void RecalculateUnitCapacity(UnitType type);
    // UnitsCount of the type: the heroes of that type on the level.
    void UpdateUnitsCount(UnitType type);
    // Lets every unit building of the level check its capacity.
    void UpdateMaxUnitsProduced();
    // Ends every listed character, then empties both bonus tables and the unit dictionaries. Nothing
    // publishes EventLevelLoaded yet.
    void OnLevelLoaded(const EventLevelLoaded& event);
    // A unit building came, went or was upgraded: its kind's capacity is counted again.
    void OnUnitBuildingChanged(const Building* building);

    // The living characters, in spawn order.
    std::vector<ICharacter*> Characters() const;
    // The enemies on the level with health left: 0 once every enemy of the field is dead or gone (a dying
    // enemy's destroy may still be pending; EnemiesOnLevel empties when the last one has been destroyed).
    size_t EnemiesAlive() const;
    size_t CharacterCount() const { return _characters.size(); }

private:
    template <class T>
    void Own(std::unique_ptr<T> character);
    void Release(const ICharacter& character);
    void ReleaseAll();

    struct Entry {
        std::unique_ptr<ICharacter> Character;
        // The update walk that last reached it.
        uint64_t Walk = 0;
    };

    // Every living character, in spawn order; the service owns them.
    std::vector<Entry> _characters;
    // Destroyed, waiting to be let go at the next update.
    std::vector<std::unique_ptr<ICharacter>> _released;
    // Spreads the characters' decisions over the interval, one step of a frame per spawn.
    float NextDecisionPhase();

    std::map<StatType, float> _meleeStatPowerUps;
    std::map<StatType, float> _rangedStatPowerUps;
    uint64_t _walk = 0;
    uint32_t _spawns = 0;
};

}  // namespace game
