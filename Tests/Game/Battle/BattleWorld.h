#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Analytics/AnalyticsService.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Economy/WaveEnemySetup.h"
#include "Source/Game/Battle/CharacterService.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/EnemyCharacterAI.h"
#include "Source/Game/Battle/EnemyCharacterView.h"
#include "Source/Game/Battle/EventCharacterDestroyed.h"
#include "Source/Game/Battle/EventCharacterSpawned.h"
#include "Source/Game/Battle/EventCharacterToBeDestroyed.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Battle/HeroCharacterAI.h"
#include "Source/Game/Battle/HeroCharacterView.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/Levels/DynamicSortingService.h"
#include "Source/Game/Levels/GateView.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/FieldWorld.h"

namespace zktest {

// What the view bus said about characters: per character, the frames of its spawn, its "to be destroyed"
// and its destroy announcements.
struct CharacterEvents {
    struct Seen {
        std::vector<int64_t> Spawned;
        std::vector<int64_t> ToBeDestroyed;
        std::vector<int64_t> Destroyed;
        // Whether the character was still in its level list when its destroy was announced.
        bool ListedAtDestroy = false;
    };
    std::map<const game::ICharacter*, Seen> ByCharacter;

    void Listen() {
        game::ViewEventBus::Subscribe([this](const game::EventCharacterSpawned& e) {
            ByCharacter[e.Character].Spawned.push_back(engine::Time::FrameCount());
        });
        game::ViewEventBus::Subscribe([this](const game::EventCharacterToBeDestroyed& e) {
            ByCharacter[e.Character].ToBeDestroyed.push_back(engine::Time::FrameCount());
        });
        game::ViewEventBus::Subscribe([this](const game::EventCharacterDestroyed& e) {
            Seen& seen = ByCharacter[e.Character];
            seen.Destroyed.push_back(engine::Time::FrameCount());
            const game::LevelViewVars& level = game::Get::LevelViewVars();
            for (const auto& hero : level.HeroesOnLevel) {
                seen.ListedAtDestroy |= static_cast<const game::ICharacter*>(hero.Get()) == e.Character;
            }
            for (const auto& enemy : level.EnemiesOnLevel) {
                seen.ListedAtDestroy |= static_cast<const game::ICharacter*>(enemy.Get()) == e.Character;
            }
        });
    }
    const Seen& Of(const game::ICharacter* character) { return ByCharacter[character]; }
};

// The shipped level with the battle's services running: the characters, their sorting and game time beside
// the field's services. Characters are spawned through CharacterService as the game spawns them.
class BattleWorldTest : public FieldWorldTest {
protected:
    void BootBattle() {
        BootServices(App(), {ZK_SERVICE(game::ProgressService), ZK_SERVICE(game::AnalyticsService),
                             ZK_SERVICE(game::CurrencySystem), ZK_SERVICE(game::ResourceSystem),
                             ZK_SERVICE(game::InputService), ZK_SERVICE(game::GameTimeService),
                             ZK_SERVICE(game::CharacterService), ZK_SERVICE(game::DynamicSortingService)});
        game::ServiceLocator::Get<game::ProgressService>()->PublishProgressLoaded();
        Step();
    }

    // Boots, loads the shipped level and lets its objects wake (the walkable surface among them).
    void StartLevel(float gateHealth = 100) {
        BootBattle();
        LoadLevel();
        Level().GateHealth.SetValue(gateHealth);
        Step();
    }

    // The pooled views out that are not the level's own (characters, health bars, projectiles, effects,
    // numbers): 0 once all of them are back.
    size_t ViewsOut() const {
        size_t out = 0;
        for (const auto& [index, view] : game::ViewGenerator::ActiveViews()) {
            const bool ofTheLevel = LevelObject && view && view->GetSceneObject().IsChildOf(*LevelObject);
            out += view && !ofTheLevel ? 1 : 0;
        }
        return out;
    }

    static game::CharacterService& Characters() {
        return *game::ServiceLocator::Get<game::CharacterService>();
    }
    static game::DynamicSortingService& Sorting() {
        return *game::ServiceLocator::Get<game::DynamicSortingService>();
    }
    static game::GateView& Gate() { return *Level().LevelView->Gate; }
    static engine::Vector3 GateAim() { return Gate().DamageReceiverTransform()->Position(); }

    static game::HeroCharacter& Hero(game::UnitType type, engine::Vector3 at) {
        game::HeroCharacter* hero = Characters().SpawnHeroUnit(type, at);
        if (!hero) {
            throw std::runtime_error("no hero spawned");
        }
        return *hero;
    }

    static game::EnemyCharacter& Enemy(const std::string& id, engine::Vector3 at, float scale = 1) {
        game::WaveEnemySetup setup;
        setup.EnemyId = id;
        setup.EnemyCount = 1;
        setup.EnemyScale = scale;
        setup.Priority = 1;
        setup.EnemyReward = 2;
        game::EnemyCharacter* enemy = Characters().SpawnEnemyUnit(setup, at);
        if (!enemy) {
            throw std::runtime_error("no enemy spawned");
        }
        return *enemy;
    }

    static engine::Vector3 At(const game::HeroCharacter& hero) {
        return hero.GetView()->GetTransform().Position();
    }
    static engine::Vector3 At(const game::EnemyCharacter& enemy) {
        return enemy.GetView()->GetTransform().Position();
    }

    static void StartBattle() { Level().CurrentSubStage.SetValue(game::SubStageName::Battle); }

    // Steps until the condition holds; false when it did not within the frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            Step();
        }
        return condition();
    }
};

}  // namespace zktest
