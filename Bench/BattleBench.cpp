// A whole battle as the game runs it: the shipped level template with its gate, the battle's services, and
// heroes and enemies spawned through CharacterService from the shipped templates and economy rows, on a field
// with rocks and walls. Half the heroes are ranged (archers, and mages and cannons with area damage); the
// enemies mix melee, archers, area-damage shamans and trolls. Characters are made hard to kill and enemies
// that come within 8 m of the gate start again at the far edge, so the field stays as busy as a battle's
// worst moment: every 0.25 s each enemy weighs the gate against every hero by path length and each hero
// hunts the nearest enemy, and the fights land melee blows, arrows and blasts. One iteration is one frame
// (Application::Step); the measure starts 10 s into the battle. The counters give the mean and the 99th
// percentile of a frame in milliseconds.
//
// BM_Battle_Baseline/460 is the battle of the goal: 400 enemies and 60 heroes on a 30 x 45 m field, at most
// 2 ms a frame on average and 4 ms at the 99th percentile. BM_Battle_Ours/1840 has four times the characters
// on a field twice as wide and deep (1780 enemies and the same 60 heroes: their number is capped by the
// buildings): at most 4.5 times the baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Bench/BattleField.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/WalkableSurface.h"
#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Analytics/AnalyticsService.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Core/Services/ServiceTicker.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelsEconomy.h"
#include "Source/Economy/WaveEnemySetup.h"
#include "Source/Game/Battle/CharacterService.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/EnemyCharacterView.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/DynamicSortingService.h"
#include "Source/Game/Levels/GateView.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/Drag/DragManager.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Source/Game/Logic/Grid/GridManager.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Storage/ProgressService.h"

namespace {

using engine::Vector3;

constexpr float Width = zkbench::BattleFieldWidth;
constexpr int Heroes = 60;
constexpr float Toughness = 1e9f;

void MakeTough(std::vector<game::UnitEconomy>& records) {
    for (game::UnitEconomy& record : records) {
        for (game::StatValueData& stat : record.Stats) {
            if (stat.StatType == game::StatType::Health) {
                stat.StatValue = Toughness;
            }
        }
    }
}

class Battle {
public:
    Battle(int characters, float scale)
        : _dataDir(std::filesystem::temp_directory_path() /
                   ("zk-bench-battle-" + std::to_string(characters))),
          _scale(scale) {
        engine::StaticReset::ResetAll();
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::ApplicationSettings settings;
        settings.ResourceRoot = std::filesystem::path(ZK_SOURCE_DIR) / "Resources";
        settings.DataFolder = _dataDir;
        settings.Seed = 14;
        _app = std::make_unique<engine::Application>(settings);
        engine::PublisherSdk::Install(std::make_shared<engine::FakePublisherSdk>());
        Boot();
        LoadLevel();
        Spawn(characters - Heroes);
        game::Get::LevelViewVars().CurrentSubStage.SetValue(game::SubStageName::Battle);
        _app->Step();
    }

    ~Battle() {
        game::Get::LevelViewVars().Clear();
        _app->Step();
        _app.reset();
        engine::StaticReset::ResetAll();
        std::filesystem::remove_all(_dataDir);
    }

    void Frame() {
        const float reset = 8.0f * _scale;
        for (const auto& ref : game::Get::LevelViewVars().EnemiesOnLevel) {
            game::EnemyCharacter* enemy = ref.Get();
            if (enemy && enemy->GetView() &&
                (enemy->GetView()->GetTransform().Position() - _gateAim).SqrMagnitude() < reset * reset) {
                if (auto point = FarPoint()) {
                    enemy->Movement()->Teleport(*point);
                }
            }
        }
        _app->Step();
    }

    size_t Living() const { return game::ServiceLocator::Get<game::CharacterService>()->CharacterCount(); }

private:
    void Boot() {
        std::vector<game::ServiceRegistration> registry = {
            ZK_SERVICE(game::ProgressService),  ZK_SERVICE(game::AnalyticsService),
            ZK_SERVICE(game::CurrencySystem),   ZK_SERVICE(game::ResourceSystem),
            ZK_SERVICE(game::InputService),     ZK_SERVICE(game::GameTimeService),
            ZK_SERVICE(game::CharacterService), ZK_SERVICE(game::DynamicSortingService)};
        engine::SceneManager::Register("Loading", [](engine::Scene&) {
            engine::SceneObject::Create("ServiceTicker")->AddComponent<game::ServiceTicker>();
        });
        engine::Application::SetEntryHook([registry] { game::ServiceLocator::Init(registry); });
        _app->Boot("Loading");
        game::ServiceLocator::Get<game::ProgressService>()->PublishProgressLoaded();
        _app->Step();
        MakeTough(game::Get::GameEconomy().PlayerUnits);
        MakeTough(game::Get::LevelsEconomy().Enemies);
    }

    void LoadLevel() {
        game::LevelViewVars& level = game::Get::LevelViewVars();
        level.LevelIdIncremental.SetValue(1);
        level.GridManager = std::make_shared<game::GridManager>();
        level.ActivationZoneManager = std::make_shared<game::ActivationZoneManager>();
        level.DragManager = std::make_shared<game::DragManager>();
        level.GridManager->Init();
        level.ActivationZoneManager->Init();
        level.DragManager->Init();
        engine::Ref<engine::SceneObject> prototype = engine::Templates::Load("Prefabs/Levels/Level_Basic");
        _level = engine::Instantiate(*prototype);
        level.LevelView = _level->GetComponent<game::LevelView>();
        level.GridManager->OnLevelLoaded();
        level.ActivationZoneManager->OnLevelLoaded();
        level.GateHealth.SetValue(Toughness);
        auto* surface = _level->GetComponentInChildren<engine::WalkableSurface>();
        // The benches' field, its first cell's corner placed so that the level's gate (x 0, z 0.5) stands on
        // its block and the gate's aim (z 0.9) just beyond it.
        surface->GetTransform().SetPosition({-Width * _scale / 2, 0, -1});
        surface->CellSize = zkbench::BattleFieldCellSize;
        surface->Rows = zkbench::BattleField(_scale);
        surface->Rebuild();
        // The level camera, as the gameplay scene holds it: the health bars follow their characters through
        // it.
        if (engine::Ref<engine::SceneObject> camera = engine::Templates::Load("Prefabs/GameCamera")) {
            _camera = engine::Instantiate(*camera);
        }
        _app->Step();
        _gateAim = level.LevelView->Gate->DamageReceiverTransform()->Position();
    }

    std::optional<Vector3> FarPoint() const {
        return engine::Navigation::RandomPointInBox(Vector3{0, 0, 41 - 1} * _scale,
                                                    Vector3{28, 0, 6} * _scale);
    }

    void Spawn(int enemies) {
        game::CharacterService& characters = *game::ServiceLocator::Get<game::CharacterService>();
        const game::UnitType heroes[] = {game::UnitType::Swordsman, game::UnitType::Archer,
                                         game::UnitType::Boarman,   game::UnitType::Mage,
                                         game::UnitType::Rooster,   game::UnitType::Cannon};
        for (int i = 0; i < Heroes; ++i) {
            if (auto at = engine::Navigation::RandomPointInBox(Vector3{0, 0, 6 - 1} * _scale,
                                                               Vector3{12, 0, 6} * _scale)) {
                characters.SpawnHeroUnit(heroes[i % 6], *at);
            }
        }
        const char* kinds[] = {"Goblin", "Goblin", "Wolf",   "GoblinArcher",
                               "Orc",    "Shaman", "Goblin", "Troll"};
        for (int i = 0; i < enemies; ++i) {
            game::WaveEnemySetup setup;
            setup.EnemyId = kinds[i % 8];
            setup.EnemyCount = 1;
            setup.EnemyScale = setup.EnemyId == "Troll" ? 1.6f : 1.0f;
            setup.Priority = 1;
            setup.EnemyReward = 2;
            if (auto at = engine::Navigation::RandomPointInBox(Vector3{0, 0, 38 - 1} * _scale,
                                                               Vector3{28, 0, 12} * _scale)) {
                characters.SpawnEnemyUnit(setup, *at);
            }
        }
    }

    std::filesystem::path _dataDir;
    float _scale;
    std::unique_ptr<engine::Application> _app;
    engine::Ref<engine::SceneObject> _level;
    engine::Ref<engine::SceneObject> _camera;
    Vector3 _gateAim;
};

void RunBattle(benchmark::State& state, float scale) {
    const int characters = static_cast<int>(state.range(0));
    Battle battle(characters, scale);
    for (int i = 0; i < 600; ++i) {
        battle.Frame();
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        battle.Frame();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames) {
        sum += f;
    }
    state.counters["mean_ms"] = frames.empty() ? 0 : sum / double(frames.size());
    state.counters["p99_ms"] =
        frames.empty() ? 0 : frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["characters"] = static_cast<double>(battle.Living());
}

void BM_Battle_Baseline(benchmark::State& state) {
    RunBattle(state, 1);
}
BENCHMARK(BM_Battle_Baseline)->Arg(460)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_Battle_Ours(benchmark::State& state) {
    RunBattle(state, 2);
}
BENCHMARK(BM_Battle_Ours)->Arg(1840)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
