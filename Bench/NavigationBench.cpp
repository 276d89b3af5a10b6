// A battle's navigation: heroes and enemies walking on a field with obstacles, with the characters' path
// length queries spread over the frames as the game spreads them. Every 0.25 s of game time, each on its own
// timer, an enemy asks the path length to the gate and to every hero and walks to the nearest; a hero asks
// the path length to every enemy (every hero counts as idle, the heaviest case) and walks to the nearest.
// Each search passes its best length so far (SharedPathLength's shorterThan), as the characters'
// strictly-shorter search allows. Enemies that come within 8 m of the gate start again at the far edge (as
// if the defence had stopped them), so the field stays busy. One iteration is one frame: the characters'
// decisions, then Application::Step (the agents move at the navigation step). The measure starts 30 s into
// the battle.
//
// BM_NavigationScaling_Baseline is the battle of the goal: 400 enemies and 60 heroes on a 30 x 45 m field,
// at most 1 ms a frame. BM_NavigationScaling_Ours has four times the agents on the same battlefield drawn
// twice as wide and deep, so the crowd is as dense: 1780 enemies and the same 60 heroes (their number is
// capped by the buildings, and each enemy asks about each hero). Its goal: at most 4.5 times the baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Bench/BattleField.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/WalkableSurface.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace {

using engine::Navigation;
using engine::NavigationAgent;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr float CellSize = zkbench::BattleFieldCellSize;
constexpr float DecisionInterval = 0.25f;

struct Character {
    NavigationAgent* Agent;
    Ref<SceneObject> Object;
    float Timer;
    bool Hero;
};

class Battle {
public:
    Battle(int enemies, int heroes, float scale) : _app(Settings()), _scale(scale) {
        Ref<SceneObject> ground = SceneObject::Create("Walkable");
        auto& surface = ground->AddComponent<engine::WalkableSurface>();
        surface.CellSize = CellSize;
        surface.Rows = zkbench::BattleField(scale);
        surface.Rebuild();
        _gate = SceneObject::Create("Gate");
        _gate->GetTransform().SetPosition(Vector3{15, 0, 1} * scale);
        for (int i = 0; i < heroes; ++i) {
            Spawn(true, *Navigation::RandomPointInBox(Vector3{15, 0, 6} * scale, Vector3{12, 0, 6} * scale));
        }
        for (int i = 0; i < enemies; ++i) {
            Spawn(false,
                  *Navigation::RandomPointInBox(Vector3{15, 0, 38} * scale, Vector3{28, 0, 12} * scale));
        }
        // The first frame wakes everything.
        _app.Step();
    }

    void Frame() {
        const float dt = static_cast<float>(_app.FrameDelta());
        const Vector3 gate = _gate->GetTransform().Position();
        for (Character& c : _characters) {
            Vector3 at = c.Agent->GetTransform().Position();
            if (!c.Hero && (at - gate).SqrMagnitude() < 8.0f * 8.0f * _scale * _scale) {
                c.Agent->Warp(
                    *Navigation::RandomPointInBox(Vector3{15, 0, 41} * _scale, Vector3{28, 0, 6} * _scale));
                continue;
            }
            c.Timer += dt;
            if (c.Timer < DecisionInterval) {
                continue;
            }
            c.Timer = 0;
            c.Hero ? DecideHero(c, at) : DecideEnemy(c, at, gate);
        }
        _app.Step();
    }

private:
    static engine::ApplicationSettings Settings() {
        engine::ApplicationSettings settings;
        settings.Seed = 14;
        return settings;
    }

    void Spawn(bool hero, Vector3 at) {
        Ref<SceneObject> o = SceneObject::Create(hero ? "Hero" : "Enemy");
        o->GetTransform().SetPosition(at);
        auto& agent = o->AddComponent<NavigationAgent>();
        agent.Radius = 0.3f;
        agent.Speed = hero ? 3.0f : engine::Random::Range(1.5f, 2.5f);
        agent.Acceleration = 10;
        agent.StoppingDistance = hero ? 0.6f : 0.3f;
        // Timers start spread over the interval, as characters spawned over time have them.
        _characters.push_back({&agent, o, engine::Random::Range(0.0f, DecisionInterval), hero});
        (hero ? _heroes : _enemies).push_back(_characters.size() - 1);
    }

    void DecideEnemy(Character& c, Vector3 at, Vector3 gate) {
        Vector3 target = gate;
        float best =
            Navigation::SharedPathLength(*_gate, gate, at).value_or(std::numeric_limits<float>::max());
        for (size_t h : _heroes) {
            const Character& hero = _characters[h];
            Vector3 heroAt = hero.Agent->GetTransform().Position();
            // Only a shorter path changes the choice: the query is told the best so far.
            auto length = Navigation::SharedPathLength(*hero.Object, heroAt, at, best);
            if (length && best > *length) {
                best = *length;
                target = heroAt;
            }
        }
        c.Agent->SetStopped(false);
        c.Agent->SetDestination(target);
    }

    void DecideHero(Character& c, Vector3 at) {
        float best = std::numeric_limits<float>::max();
        const Character* chosen = nullptr;
        for (size_t e : _enemies) {
            const Character& enemy = _characters[e];
            // The hero is its own anchor: one field of its own serves all its questions.
            auto length =
                Navigation::SharedPathLength(*c.Object, at, enemy.Agent->GetTransform().Position(), best);
            if (length && *length < best) {
                best = *length;
                chosen = &enemy;
            }
        }
        if (chosen) {
            c.Agent->SetStopped(false);
            c.Agent->SetDestination(chosen->Agent->GetTransform().Position());
        }
    }

    engine::Application _app;
    float _scale;
    Ref<SceneObject> _gate;
    std::vector<Character> _characters;
    std::vector<size_t> _heroes;
    std::vector<size_t> _enemies;
};

void RunBattle(benchmark::State& state, int enemies, int heroes, float scale) {
    Battle battle(enemies, heroes, scale);
    // Some seconds into the battle: every timer has come round, and the surface's per-cell lists, filled as
    // agents first come by, are mostly there.
    for (int i = 0; i < 1800; ++i) {
        battle.Frame();
    }
    for (auto _ : state) {
        battle.Frame();
    }
    state.counters["agents"] = enemies + heroes;
}

void BM_NavigationScaling_Baseline(benchmark::State& state) {
    RunBattle(state, 400, 60, 1);
}
BENCHMARK(BM_NavigationScaling_Baseline)->Unit(benchmark::kMicrosecond);

void BM_NavigationScaling_Ours(benchmark::State& state) {
    RunBattle(state, 1780, 60, 2);
}
BENCHMARK(BM_NavigationScaling_Ours)->Unit(benchmark::kMicrosecond);

}  // namespace
