#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "Source/Economy/LevelsEconomy.h"
#include "Source/Game/Battle/UnitStats.h"
#include "Source/Game/Levels/EnemySpawnPriorityBounds.h"
#include "Source/Game/Levels/SpawnBounds.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

using game::CharacterAiState;
using game::EnemyCharacter;
using game::HeroCharacter;
using game::UnitType;

// A wave of the first level, spawned as the battle spawns it, against a few heroes near the gate, run until
// no enemy is left; then the level ends.
class BattleWaveTest : public zktest::BattleWorldTest {
protected:
    static constexpr float GateHealth = 100;
    static constexpr int MaxFrames = 60 * 180;

    struct Outcome {
        uint64_t Hash = 1469598103934665603ull;
        size_t Spawned = 0;
        bool AllDestroyedOnce = true;
        bool SawNaN = false;
        bool Ended = false;
        float GateLoss = 0;
        float GateLossByEnemiesAtTheGate = 0;
        size_t GateHits = 0;
        size_t ActiveViewsAfter = 0;
        size_t CharactersAfter = 0;
    };

    void Mix(Outcome& out, uint64_t value) { out.Hash = (out.Hash ^ value) * 1099511628211ull; }
    void Mix(Outcome& out, float value) { Mix(out, static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }

    Outcome RunWave(int waveIndex) {
        Outcome out;
        StartLevel(GateHealth);
        zktest::CharacterEvents events;
        events.Listen();
        const game::LevelView& view = *Level().LevelView;
        for (UnitType type : {UnitType::Archer, UnitType::Rooster}) {
            Hero(type, view.GateWanderBounds->GetRandomPositionInside());
        }
        const game::LevelWaveEconomy& wave =
            game::Get::LevelsEconomy().Levels.at(0).Waves.at(static_cast<size_t>(waveIndex));
        for (const game::WaveEnemySetup& setup : wave.EnemySetup) {
            for (int32_t i = 0; i < setup.EnemyCount; ++i) {
                Characters().SpawnEnemyUnit(
                    setup, view.EnemySpawnBounds->GetRandomEnemySpawnPosition(setup.Priority));
            }
        }
        StartBattle();

        // Each fall of the gate's health, told apart by whether an enemy fighting the gate could have dealt
        // it.
        Level().GateHealth.AddListener([this, &out](const float& health) {
            const float previous = Level().GateHealth.PreviousValue();
            // The blow itself; the gate's health then rises from below 0 back to 0, which is no blow.
            const float blow = previous - health;
            if (blow <= 0 || previous <= 0) {
                return;
            }
            const float loss = previous - std::max(health, 0.0f);
            ++out.GateHits;
            out.GateLoss += loss;
            for (const auto& ref : Level().EnemiesOnLevel) {
                const EnemyCharacter* enemy = ref.Get();
                if (enemy && enemy->AI().State == CharacterAiState::Fighting &&
                    enemy->AI().CurrentTarget() == &Gate() &&
                    enemy->GetStat(game::StatType::Attack) == blow) {
                    out.GateLossByEnemiesAtTheGate += loss;
                    break;
                }
            }
        });

        for (int frame = 0; frame < MaxFrames; ++frame) {
            Step();
            for (game::ICharacter* character : Characters().Characters()) {
                Mix(out, static_cast<uint64_t>(frame));
                auto check = [&](const auto& c) {
                    const engine::Vector3 p = c.GetView() ? At(c) : engine::Vector3::Zero();
                    out.SawNaN |=
                        std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z) || std::isnan(c.Health());
                    Mix(out, p.x);
                    Mix(out, p.z);
                    Mix(out, c.Health());
                    Mix(out, static_cast<uint64_t>(c.AI().State));
                };
                if (auto* hero = dynamic_cast<HeroCharacter*>(character)) {
                    check(*hero);
                } else if (auto* enemy = dynamic_cast<EnemyCharacter*>(character)) {
                    check(*enemy);
                }
            }
            // Won when no enemy is left, lost when the gate falls.
            if (Level().EnemiesOnLevel.empty() || Level().GateHealth.Value() <= 0) {
                out.Ended = true;
                break;
            }
        }
        Mix(out, Level().GateHealth.Value());
        // The level ends: the heroes go, the last effects and numbers finish.
        Level().Clear();
        Step(180);
        out.Spawned = events.ByCharacter.size();
        // Mixed in an order of their own, not of where the characters happened to live in memory.
        std::vector<std::pair<int64_t, int64_t>> lives;
        for (const auto& [character, seen] : events.ByCharacter) {
            out.AllDestroyedOnce &= seen.Spawned.size() == 1 && seen.Destroyed.size() == 1;
            out.AllDestroyedOnce &= seen.ToBeDestroyed.size() <= 1;
            lives.emplace_back(seen.Spawned.empty() ? -1 : seen.Spawned.front(),
                               seen.Destroyed.empty() ? -1 : seen.Destroyed.front());
        }
        std::sort(lives.begin(), lives.end());
        for (const auto& [spawned, destroyed] : lives) {
            Mix(out, static_cast<uint64_t>(spawned));
            Mix(out, static_cast<uint64_t>(destroyed));
        }
        out.ActiveViewsAfter = ViewsOut();
        out.CharactersAfter = Characters().CharacterCount();
        return out;
    }
};

// Runs the wave in a new process of this test program (a world as fresh as a game's start) and reads the
// hash it writes.
uint64_t HashInAFreshProcess(int wave) {
    static int runs = 0;
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / fmt::format("zk-wave-{}-{}-{}", ::getpid(), wave, runs++);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = fmt::format(
        "ZK_BATTLE_WAVE={} ZK_BATTLE_HASH_OUT='{}' '{}' --gtest_filter=BattleWaveTest.OneRunForItsHash "
        ">/dev/null 2>&1",
        wave, out.string(), self);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    uint64_t hash = 0;
    in >> hash;
    std::filesystem::remove(out);
    EXPECT_NE(hash, 0u) << "no hash from " << command;
    return hash;
}

// The child's part of HashInAFreshProcess; skipped when the test program runs on its own.
TEST_F(BattleWaveTest, OneRunForItsHash) {
    const char* wave = std::getenv("ZK_BATTLE_WAVE");
    const char* out = std::getenv("ZK_BATTLE_HASH_OUT");
    if (!wave || !out) {
        GTEST_SKIP() << "run by TheFirstLevelsWavesEndCleanlyAndRepeatExactly";
    }
    const Outcome outcome = RunWave(std::atoi(wave));
    std::ofstream(out) << outcome.Hash;
}

TEST_F(BattleWaveTest, TheFirstLevelsWavesEndCleanlyAndRepeatExactly) {
    // The first level has a plain wave and a boss wave.
    for (int wave = 0; wave < 2; ++wave) {
        SCOPED_TRACE(wave);
        RestartFieldWorld();
        const Outcome first = RunWave(wave);
        EXPECT_TRUE(first.Ended) << "the wave ends, won or lost";
        EXPECT_GT(first.Spawned, 3u);
        EXPECT_TRUE(first.AllDestroyedOnce);
        EXPECT_FALSE(first.SawNaN);
        EXPECT_EQ(first.ActiveViewsAfter, 0u) << "every pooled view back";
        EXPECT_EQ(first.CharactersAfter, 0u);
        EXPECT_FLOAT_EQ(first.GateLoss, GateHealth - Level().GateHealth.Value());
        EXPECT_FLOAT_EQ(first.GateLoss, first.GateLossByEnemiesAtTheGate)
            << "the gate loses only what enemies fighting it deal";
        EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);

        // The same seed, the same battle: two fresh processes each run the wave and give its hash.
        EXPECT_EQ(HashInAFreshProcess(wave), HashInAFreshProcess(wave));
    }
}

}  // namespace
