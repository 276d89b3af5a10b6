/*
 * Scripts the world around a level so that a test can drive it by hand. Installing the pieces
 * gives the level road callbacks that point back into them: a spawn fills the list of standing
 * enemies, and a subscription lands in a listener list that the test can raise. A kill takes an
 * enemy off the field first and raises the kill listeners after, while plain counters record shop
 * requests, dealt cards and snapshot writes. Since the callbacks capture the object's address, it
 * must not be moved or destroyed while they can still be called.
 */
#pragma once

// Stand-ins for the battlefield, the buildings, the power-up shop, the snapshot and the outcome popups that
// the level road reaches through its hooks.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Economy/WaveEnemySetup.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Events/EventRequestShowPopup.h"
#include "Source/GameStage/LevelRoadHooks.h"
#include "Source/Storage/ProgressData.h"

namespace zktest {

// Listeners reached through a hook; the connection a hook returns removes its listener.
template <class... Args>
class HookListeners {
public:
    // The returned closure holds the map only weakly, so a connection cut after the list is gone
    // does nothing. Ids rise and aren't reused, so cutting twice can't remove another listener.
    game::HookConnection Add(std::function<void(Args...)> listener) {
        int id = _next++;
        _listeners->emplace(id, std::move(listener));
        std::weak_ptr<std::map<int, std::function<void(Args...)>>> all = _listeners;
        return [all, id] {
            if (auto listeners = all.lock()) {
                listeners->erase(id);
            }
        };
    }
    // Walks a copy, because a listener may add or remove listeners while it runs. The lookup in
    // the live map skips one removed earlier in the same raise; one added meanwhile waits for the
    // next raise.
    void Raise(Args... args) {
        auto snapshot = *_listeners;
        for (auto& [id, listener] : snapshot) {
            if (_listeners->count(id)) {
                listener(args...);
            }
        }
    }
    size_t Count() const { return _listeners->size(); }

private:
    std::shared_ptr<std::map<int, std::function<void(Args...)>>> _listeners =
        std::make_shared<std::map<int, std::function<void(Args...)>>>();
    int _next = 1;
};

class FakeEnemy : public game::EnemyCharacter {
public:
    int32_t Reward = 0;
};

// The level's pieces as the tests script them.
struct FakeLevelPieces {
    // Enemies stand until the test kills them.
    std::vector<std::unique_ptr<FakeEnemy>> Enemies;
    std::vector<std::string> SpawnedIds;
    // An id here spawns nothing (an enemy the battlefield doesn't know).
    std::vector<std::string> UnknownEnemies;
    HookListeners<const game::EnemyKill&> Kills;
    HookListeners<> ShopClosed;
    HookListeners<> WinContinue;
    HookListeners<> ReviveRefused;
    HookListeners<bool> LoseContinue;
    HookListeners<> BuildingConstructed;
    int ShopRequests = 0;
    int SnapshotWrites = 0;
    int CardsGiven = 0;
    bool Working = false;
    bool WithSnapshot = false;
    game::SubscriptionToken ShopToken;

    // Kills the first n standing enemies (all with a negative n).
    void Kill(int n = -1) {
        // A negative n moves away from 0, so only the empty list ends that loop. Kill(2) on three
        // enemies stops at n = 0 with one standing.
        while (!Enemies.empty() && n != 0) {
            std::unique_ptr<FakeEnemy> enemy = std::move(Enemies.front());
            Enemies.erase(Enemies.begin());
            // The enemy has already left the list, so a listener asking whether any enemy is alive
            // gets false on the last kill.
            Kills.Raise(game::EnemyKill{enemy->Reward, {}});
            --n;
        }
    }
    size_t Standing() const { return Enemies.size(); }

    void Install() {
        game::LevelRoadHooks hooks;
        // An unknown id returns null before anything is recorded. Otherwise the pointer is lent:
        // the list owns the enemy until Kill takes it.
        hooks.SpawnEnemy = [this](const game::WaveEnemySetup& setup, engine::Vector3) -> game::EnemyCharacter* {
            if (std::find(UnknownEnemies.begin(), UnknownEnemies.end(), setup.EnemyId) != UnknownEnemies.end()) {
                return nullptr;
            }
            auto enemy = std::make_unique<FakeEnemy>();
            enemy->Reward = setup.EnemyReward;
            SpawnedIds.push_back(setup.EnemyId);
            Enemies.push_back(std::move(enemy));
            return Enemies.back().get();
        };
        hooks.AnyEnemyAlive = [this] { return !Enemies.empty(); };
        hooks.OnEnemyToBeDestroyed = [this](std::function<void(const game::EnemyKill&)> f) {
            return Kills.Add(std::move(f));
        };
        hooks.OnPowerUpShopClosed = [this](std::function<void()> f) { return ShopClosed.Add(std::move(f)); };
        hooks.OnWinContinue = [this](std::function<void()> f) { return WinContinue.Add(std::move(f)); };
        hooks.OnReviveRefused = [this](std::function<void()> f) { return ReviveRefused.Add(std::move(f)); };
        hooks.OnLoseContinue = [this](std::function<void(bool)> f) { return LoseContinue.Add(std::move(f)); };
        hooks.OnBuildingConstructed = [this](std::function<void()> f) {
            return BuildingConstructed.Add(std::move(f));
        };
        hooks.CreateBuildingCards = [this](const auto&) { ++CardsGiven; };
        hooks.AnyBuildingWorking = [this] { return Working; };
        hooks.SaveCurrentLevel = [this] { ++SnapshotWrites; };
        // Needs both the test's switch and a stored model; the switch alone resumes nothing.
        hooks.HasSnapshot = [this](const game::ProgressData& progress) {
            return WithSnapshot && progress.CurrentLevelModel != nullptr;
        };
        game::LevelRoadHooks::Install(std::move(hooks));
        ShopToken = game::ViewEventBus::Subscribe([this](const game::EventRequestShowPopup& e) {
            if (e.PopupType == game::PopupType::PowerUpShopPopup) {
                ++ShopRequests;
            }
        });
    }
};

}  // namespace zktest
