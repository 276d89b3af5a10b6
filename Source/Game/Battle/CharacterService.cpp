/*
 * Turns economy records into live heroes and enemies and owns them until they are destroyed. A
 * spawn finds the record, takes a pooled view, binds both through CharacterFactory, then enters
 * the character in _characters and in the level's list and announces it. Update walks _characters.
 * A character's OnNextDestroy callback undoes the spawn: Release moves it to _released, Unlist
 * drops it from the level's list, and the next Update frees it. Unit counts and capacities are
 * recounted from the level's lists rather than adjusted, and each recount ends by letting the unit
 * buildings check their limits.
 */
#include "Source/Game/Battle/CharacterService.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelsEconomy.h"
#include "Source/Economy/WaveEnemySetup.h"
#include "Source/Game/Battle/BaseCharacterAi.h"
#include "Source/Game/Battle/CharacterFactory.h"
#include "Source/Game/Battle/CharacterUiWidget.h"
#include "Source/Game/Battle/EnemyCharacterAI.h"
#include "Source/Game/Battle/EventCharacterSpawned.h"
#include "Source/Game/Battle/HeroCharacterAI.h"
#include "Source/Game/Battle/IUnitProducer.h"
#include "Source/Game/Battle/PooledView.h"
#include "Source/Game/Battle/UnitStats.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/EventBuildingConstructed.h"
#include "Source/Game/Buildings/EventBuildingDestroyed.h"
#include "Source/Game/Buildings/EventBuildingUpgraded.h"
#include "Source/Game/Buildings/UnitProductionLink.h"
#include "Source/Game/Events/EventLevelLoaded.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/WorldFeedback.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Utils/EnumUtils.h"

namespace game {

namespace {

constexpr const char* HeroPrefabFolder = "Prefabs/Units/Player/";
constexpr const char* EnemyPrefabFolder = "Prefabs/Units/Enemy/";

// The first record with the id wins. The pointer leads into the caller's vector, so it holds only
// while that vector is left unchanged.
const UnitEconomy* FindRecord(const std::vector<UnitEconomy>& records, const std::string& id) {
    auto found = std::find_if(records.begin(), records.end(),
                              [&id](const UnitEconomy& record) { return record.UnitId == id; });
    return found == records.end() ? nullptr : &*found;
}

// A character that starts at 0 health can't be damaged and never dies: the record is refused.
bool HasHealth(const UnitEconomy& record, const char* kind) {
    const float health = UnitStats::Get(record, StatType::Health);
    // A NaN health fails this comparison as well and is refused.
    if (health > 0) {
        return true;
    }
    engine::Log::Error(fmt::format("The {} record '{}' has a Health of {}; no such {} is spawned", kind,
                                   record.UnitId, health, kind));
    return false;
}

template <class T>
void Unlist(std::vector<LogicRef<T>>& list, const T* item) {
    auto found =
        std::find_if(list.rbegin(), list.rend(), [item](const LogicRef<T>& ref) { return ref == item; });
    if (found != list.rend()) {
        // A reverse iterator's base() is one place past its element. With [A, B, C] and B found,
        // found.base() points at C, while std::next(found).base() points at B, the one to erase.
        list.erase(std::next(found).base());
    }
}

// The health bar that follows the character, in the interface's container of world widgets.
CharacterUiWidget* AttachWidget(CharacterViewOrigin& origin, AbstractBaseView& view) {
    auto* widget = TakePooledView<CharacterUiWidget>(PrefabPath::UI_CharacterUIWidget);
    // Without a usable widget the character is still spawned, just with no health bar.
    if (widget) {
        widget->SetParent(WorldFeedback::WorldWidgetsContainer());
        widget->Init(&view.GetTransform(), &origin);
    }
    return widget;
}

}  // namespace

CharacterService::CharacterService() = default;

// The bound spawn callback captures this service, so it is replaced before the members it uses are
// gone.
CharacterService::~CharacterService() {
    // The unit buildings' spawns end with the service that answered them.
    UnitProductionLink::Bind({});
    ReleaseAll();
}

void CharacterService::Init() {
    SubscribeOnView<EventLevelLoaded>([this](const EventLevelLoaded& event) { OnLevelLoaded(event); });
    // Unit buildings spawn their heroes here; their coming, going and upgrades change the capacity.
    UnitProductionLink::Bind([this](UnitType type, engine::Vector3 position) {
        return SpawnHeroUnit(type, position) != nullptr;
    });
    SubscribeOnView<EventBuildingConstructed>(
        [this](const EventBuildingConstructed& e) { OnUnitBuildingChanged(e.Building.Get()); });
    SubscribeOnView<EventBuildingDestroyed>(
        [this](const EventBuildingDestroyed& e) { OnUnitBuildingChanged(e.Building.Get()); });
    SubscribeOnView<EventBuildingUpgraded>(
        [this](const EventBuildingUpgraded& e) { OnUnitBuildingChanged(e.Building.Get()); });
}

void CharacterService::OnUnitBuildingChanged(const Building* building) {
    // The cast gives null both for a null building and for one that produces no units, so neither
    // causes a recount.
    if (const auto* producer = dynamic_cast<const IUnitProducer*>(building)) {
        RecalculateUnitCapacity(producer->ProducedUnitType());
    }
}

void CharacterService::ReleaseAll() {
    _released.clear();
    // Let go last to first, the list emptied first: a character's end never walks a list being freed.
    std::vector<Entry> characters = std::move(_characters);
    _characters.clear();
    // Popping one by one fixes the order of destruction. No Destroy is called here; OnLevelLoaded
    // does that first, for characters that must end properly.
    while (!characters.empty()) {
        characters.pop_back();
    }
}

template <class T>
void CharacterService::Own(std::unique_ptr<T> character) {
    // Walk numbers start at 1, so a stamp of 0 marks a character that no update has reached.
    _characters.push_back(Entry{std::move(character), 0});
}

void CharacterService::Release(const ICharacter& character) {
    auto found = std::find_if(_characters.rbegin(), _characters.rend(), [&character](const Entry& entry) {
        return entry.Character.get() == &character;
    });
    if (found == _characters.rend()) {
        // A character that is not listed, for instance one already released, is left alone.
        return;
    }
    // Ownership moves out before the entry is erased. Erasing first would delete the character in
    // the middle of its own destroy callback.
    _released.push_back(std::move(found->Character));
    _characters.erase(std::next(found).base());
}

void CharacterService::Update(float deltaTime, float /*totalTime*/) {
    // Freed before the walk begins, when no character's update from this loop is running.
    _released.clear();
    const uint64_t walk = ++_walk;
    // Last to first by index, the index checked against the list after each update. A character's update
    // may take others out (or add some at the end); the stamp keeps any from being updated twice.
    for (size_t index = _characters.size(); index > 0;) {
        // If the update at index 4 of five characters takes three out, two remain: the index is
        // cut from 4 to 2 and the walk goes on at 1.
        index = std::min(index, _characters.size());
        if (index == 0) {
            break;
        }
        --index;
        Entry& entry = _characters[index];
        // With [A, B, C], if C's update takes A out, the list becomes [B, C] and index 1 is C
        // again. Its stamp skips it, and B follows at index 0.
        if (entry.Walk == walk) {
            continue;
        }
        // Stamped before the call, because the update may erase entries or make the vector grow,
        // after which this reference must not be touched.
        entry.Walk = walk;
        entry.Character->Update(deltaTime);
    }
}

HeroCharacter* CharacterService::SpawnHeroUnit(UnitType type, engine::Vector3 position) {
    // The enum's name serves both as the record's id and as the prefab's file name, so all three
    // must match.
    const std::string name = EnumToName(type);
    const UnitEconomy* record = FindRecord(Get::GameEconomy().PlayerUnits, name);
    if (!record) {
        engine::Log::Error("Cannot find hero economy for unit type: " + name);
        return nullptr;
    }
    // Checked before a view is taken, so a refusal leaves the pool as it was.
    if (!HasHealth(*record, "hero")) {
        return nullptr;
    }
    auto* view = TakePooledView<HeroCharacterView>(HeroPrefabFolder + name);
    if (!view) {
        engine::Log::Error(fmt::format("No view for the hero {}: nothing is spawned", name));
        return nullptr;
    }
    view->SetPosition(position);
    std::unique_ptr<HeroCharacter> owned = CharacterFactory::CreateCharacter<HeroCharacter>(*record, view);
    HeroCharacter* hero = owned.get();
    // Must be set before UpdateUnitsCount, which counts heroes by this field.
    hero->ViewOrigin.UnitType = type;
    hero->AI().SetDecisionPhase(NextDecisionPhase());
    hero->SetScaleFactor(1);
    AttachWidget(hero->ViewOrigin, *view);
    Own(std::move(owned));
    LevelViewVars& level = Get::LevelViewVars();
    level.HeroesOnLevel.emplace_back(hero);
    UpdateUnitsCount(type);
    EventCharacterSpawned spawned;
    spawned.Character = hero;
    PublishOnView(spawned);
    for (const auto& [stat, value] :
         EnumUtils::IsMeleeUnit(type) ? _meleeStatPowerUps : _rangedStatPowerUps) {
        hero->SetStatPowerUp(stat, value);
    }
    hero->OnNextDestroy.Add([this, hero, type] {
        // The pointer stays usable for the next line, since Release only moves the hero to
        // _released.
        Release(*hero);
        // Unlisted before the recount, or the destroyed hero would still be counted.
        Unlist(Get::LevelViewVars().HeroesOnLevel, hero);
        UpdateUnitsCount(type);
    });
    return hero;
}

HeroCharacter* CharacterService::RestoreHeroUnit(UnitType type, engine::Vector3 position, float health) {
    // Written as a negation so that a NaN health is turned away too.
    if (!(health > 0)) {
        engine::Log::Warning(
            fmt::format("A saved {} at a health of {} is not brought back", EnumToName(type), health));
        return nullptr;
    }
    HeroCharacter* hero = SpawnHeroUnit(type, position);
    if (hero) {
        // Replaces the health the hero was spawned with; the saved value is passed on without a
        // cap.
        hero->ViewOrigin.Health.SetValue(health);
    }
    return hero;
}

EnemyCharacter* CharacterService::SpawnEnemyUnit(const WaveEnemySetup& setup, engine::Vector3 position) {
    const UnitEconomy* record = FindRecord(Get::LevelsEconomy().Enemies, setup.EnemyId);
    if (!record) {
        engine::Log::Error("Cannot find enemy economy for enemy ID: " + setup.EnemyId);
        return nullptr;
    }
    if (!HasHealth(*record, "enemy")) {
        return nullptr;
    }
    // The prefab is named by the record, not by the enemy's id, so several records can share one
    // prefab.
    auto* view = TakePooledView<EnemyCharacterView>(EnemyPrefabFolder + record->UnitPrefab);
    if (!view) {
        engine::Log::Error(fmt::format("No view for the enemy {}: nothing is spawned", setup.EnemyId));
        return nullptr;
    }
    view->SetPosition(position);
    std::unique_ptr<EnemyCharacter> owned = CharacterFactory::CreateCharacter<EnemyCharacter>(*record, view);
    EnemyCharacter* enemy = owned.get();
    enemy->SetScaleFactor(setup.EnemyScale);
    enemy->ViewOrigin.EnemyReward = setup.EnemyReward;
    enemy->AI().SetDecisionPhase(NextDecisionPhase());
    if (CharacterUiWidget* widget = AttachWidget(enemy->ViewOrigin, *view)) {
        // The bar grows with a large enemy but never shrinks: a scale of 2 doubles it, a scale of
        // 0.5 leaves it at 1.
        const float scale = std::max(setup.EnemyScale, 1.0f);
        widget->GetTransform().SetLocalScale({scale, scale, scale});
    }
    Own(std::move(owned));
    Get::LevelViewVars().EnemiesOnLevel.emplace_back(enemy);
    EventCharacterSpawned spawned;
    spawned.Character = enemy;
    PublishOnView(spawned);
    // Enemies have no stored count to refresh; EnemiesAlive works it out from the list when asked.
    enemy->OnNextDestroy.Add([this, enemy] {
        Release(*enemy);
        Unlist(Get::LevelViewVars().EnemiesOnLevel, enemy);
    });
    return enemy;
}

float CharacterService::NextDecisionPhase() {
    // 15 frames of 1/60 s make up one interval.
    constexpr uint32_t Steps = 15;
    // Heroes and enemies share the counter. Spawn 0 gets phase 0, spawn 3 gets 3/15 of the
    // interval, spawn 14 gets 14/15, and spawn 15 starts again at 0.
    return static_cast<float>(_spawns++ % Steps) *
           (BaseCharacterAi<HeroCharacter>::AiDecisionInterval / Steps);
}

void CharacterService::SetStatPowerUp(StatType stat, float value, bool isMelee) {
    (isMelee ? _meleeStatPowerUps : _rangedStatPowerUps)[stat] = value;
    for (const LogicRef<HeroCharacter>& ref : Get::LevelViewVars().HeroesOnLevel) {
        HeroCharacter* hero = ref.Get();
        // A type that is not melee counts as ranged, so each hero draws on exactly one of the two
        // tables.
        if (hero && EnumUtils::IsMeleeUnit(hero->ViewOrigin.UnitType) == isMelee) {
            hero->SetStatPowerUp(stat, value);
        }
    }
}

float CharacterService::StatPowerUp(StatType stat, bool isMelee) const {
    const auto& bonuses = isMelee ? _meleeStatPowerUps : _rangedStatPowerUps;
    // Looked up with find, as operator[] would add an entry and can't be used in a const method.
    auto found = bonuses.find(stat);
    return found == bonuses.end() ? 0.0f : found->second;
}

void CharacterService::ClearStatPowerUps() {
    // Only the tables are emptied; nothing is taken back here from heroes that already hold a
    // bonus.
    _meleeStatPowerUps.clear();
    _rangedStatPowerUps.clear();
}

void CharacterService::RecalculateUnitCapacity(UnitType type) {
    // Summed from zero each time, so repeated calls can't drift: buildings of 5 and 3 give 8, and
    // upgrading the 3 to 4 gives 9.
    int32_t capacity = 0;
    for (const LogicRef<Building>& ref : Get::LevelViewVars().BuildingsOnLevel) {
        const auto* producer = dynamic_cast<const IUnitProducer*>(ref.Get());
        if (producer && producer->ProducedUnitType() == type) {
            capacity += producer->MaxCapacity();
        }
    }
    Get::LevelViewVars().UnitsCapacity.Set(type, capacity);
    // Comes after the new capacity is stored, so that buildings check against the current number.
    UpdateMaxUnitsProduced();
}

void CharacterService::UpdateUnitsCount(UnitType type) {
    LevelViewVars& level = Get::LevelViewVars();
    const auto count = std::count_if(level.HeroesOnLevel.begin(), level.HeroesOnLevel.end(),
                                     [type](const LogicRef<HeroCharacter>& ref) {
                                         const HeroCharacter* hero = ref.Get();
                                         return hero && hero->ViewOrigin.UnitType == type;
                                     });
    level.UnitsCount.Set(type, static_cast<int32_t>(count));
    UpdateMaxUnitsProduced();
}

void CharacterService::UpdateMaxUnitsProduced() {
    // Walked over a copy: a building's check may change the level's list.
    const std::vector<LogicRef<Building>> buildings = Get::LevelViewVars().BuildingsOnLevel;
    for (const LogicRef<Building>& ref : buildings) {
        // The ref is read only when its turn comes; a null one fails the cast and is skipped.
        if (auto* producer = dynamic_cast<IUnitProducer*>(ref.Get())) {
            producer->UpdateMaxUnitsProduced();
        }
    }
}

void CharacterService::OnLevelLoaded(const EventLevelLoaded& /*event*/) {
    // Each ends as at a level's end, so that its view and widget go back to their pools.
    for (ICharacter* character : Characters()) {
        // Characters() is a separate list, so a destroy callback may shrink _characters during
        // this loop. Characters released that way stay allocated until ReleaseAll below.
        character->Destroy();
    }
    ReleaseAll();
    ClearStatPowerUps();
    LevelViewVars& level = Get::LevelViewVars();
    // Cleared after the characters have ended, because a hero's destroy callback writes its type's
    // count again.
    level.UnitsCount.Clear();
    level.UnitsCapacity.Clear();
}

size_t CharacterService::EnemiesAlive() const {
    const auto& enemies = Get::LevelViewVars().EnemiesOnLevel;
    return static_cast<size_t>(
        std::count_if(enemies.begin(), enemies.end(), [](const LogicRef<EnemyCharacter>& ref) {
            const EnemyCharacter* enemy = ref.Get();
            // Of three listed enemies, one at 0 health and one already destroyed, the result is 1.
            return enemy && !enemy->IsDestroyed() && enemy->Health() > 0;
        }));
}

// The pointers are borrowed. The vector can be walked while characters are destroyed, but must not
// be kept past the next Update, which frees them.
std::vector<ICharacter*> CharacterService::Characters() const {
    std::vector<ICharacter*> characters;
    characters.reserve(_characters.size());
    for (const Entry& entry : _characters) {
        characters.push_back(entry.Character.get());
    }
    return characters;
}

}  // namespace game
