/*
 * Fills a LevelRoadHooks with lambdas that carry the level road's requests to the managers,
 * services, HUD and event bus that do the work, then installs the whole set in one go. The four
 * Create...Manager hooks put a new manager into its slot in LevelViewVars, and the later hooks
 * find it there. Nothing about a level is captured at installation: each hook looks up its manager
 * or service when it is called, and does nothing or gives an empty answer when there is none. The
 * event hooks hand back a connection which, when called, ends the subscription.
 */
#include "Content/LevelRoadWiring.h"

#include <memory>
#include <utility>

#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Battle/CharacterService.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/EventCharacterToBeDestroyed.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingsManager.h"
#include "Source/Game/Buildings/EventBuildingConstructed.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelHudFront.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/Drag/ItemDragHandlerManager.h"
#include "Source/Game/Logic/Grid/GridView.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"
#include "Source/Game/Logic/PowerUps/PowerUpManager.h"
#include "Source/GameStage/LevelModelManager.h"
#include "Source/GameStage/LevelRoadHooks.h"
#include "Source/Storage/LevelModel.h"
#include "Source/Storage/ProgressData.h"

namespace content {

namespace {

using game::HookConnection;

// A view-bus subscription as a hook connection: ending it unsubscribes.
template <class TEvent, class F>
HookConnection Listen(F handler) {
    // The handler moves into the bus and only the token is captured by value, so the returned
    // connection can be copied or called after this function has returned.
    game::SubscriptionToken token = game::ViewEventBus::Subscribe<TEvent>(std::move(handler));
    return [token] { game::ViewEventBus::Unsubscribe(token); };
}

// Creates the manager, keeps it in the level's slot and returns it as its base type. Slot and
// caller share ownership, so the manager lives until both let go; a manager already in the slot is
// replaced.
template <class TManager>
std::shared_ptr<game::BaseManager> Make(std::shared_ptr<TManager>& slot) {
    slot = std::make_shared<TManager>();
    return slot;
}

// Can be null, so every hook that uses it checks first and then reports no unit or no living
// enemy.
game::CharacterService* Characters() {
    return game::Get::Service<game::CharacterService>();
}

// The HUD frames the level's grid for the sub-stage: at once when a level is loaded or resumed, else by a
// move, with the bottom panel sliding to its place for the stage.
void FrameStage(game::SubStageName stage, bool instant) {
    // Without a view or a grid there is no point to aim at, so the camera stays where it is; a
    // stage change that isn't instant still slides the panel below.
    const game::LevelView* view = game::Get::LevelViewVars().LevelView.Get();
    const game::GridView* grid = view ? view->Grid.Get() : nullptr;
    if (grid) {
        const engine::Vector3 gridPoint = grid->GetTransform().Position();
        if (instant) {
            game::LevelHudFront::SetCameraPosition(stage, gridPoint);
        } else {
            game::LevelHudFront::MoveCameraToStage(stage, gridPoint);
        }
    }
    // An instant framing leaves the panel alone; only the animated change of stage moves it.
    if (instant) {
        return;
    }
    if (stage == game::SubStageName::Battle) {
        game::LevelHudFront::MoveToBattlePosition();
    } else {
        game::LevelHudFront::MoveToDefaultPosition();
    }
}

}  // namespace

// Builds the hooks and installs them. The lambdas capture nothing from here except the callbacks
// handed to the three event hooks, so they stay valid after this returns and follow whichever
// level is current when they run.
void InstallLevelRoad() {
    game::LevelRoadHooks hooks;
    hooks.CreatePowerUpManager = [](game::LevelViewVars& level) { return Make(level.PowerUpManager); };
    hooks.CreateBuildingsManager = [](game::LevelViewVars& level) { return Make(level.BuildingsManager); };
    hooks.CreateItemDragHandlerManager = [](game::LevelViewVars& level) {
        return Make(level.ItemDragHandlerManager);
    };

    hooks.CreateLevelModelManager = [](game::LevelViewVars& level) { return Make(level.LevelModelManager); };
    // Asked of the saved progress through a static call, so it works before any LevelModelManager
    // has been created.
    hooks.HasSnapshot = [](game::ProgressData& progress) {
        return game::LevelModelManager::HasResumableSnapshot(progress);
    };
    hooks.SaveCurrentLevel = [] {
        if (const auto& snapshot = game::Get::LevelViewVars().LevelModelManager) {
            snapshot->SaveCurrentLevel();
        }
    };
    hooks.ResumeBuildings = [](const game::LevelModel& model) {
        if (const auto& buildings = game::Get::LevelViewVars().BuildingsManager) {
            buildings->ResumeFromLevelModel(model);
        }
    };
    hooks.ResumePowerUps = [](const game::LevelModel& model) {
        if (const auto& powerUps = game::Get::LevelViewVars().PowerUpManager) {
            // The model holds pointers that may be null, while CreatePowerUps takes plain values:
            // null entries are skipped and the rest are copied in their saved order.
            std::vector<game::LevelPowerUpModel> saved;
            for (const auto& powerUp : model.PowerUps) {
                if (powerUp) {
                    saved.push_back(*powerUp);
                }
            }
            powerUps->CreatePowerUps(saved);
        }
    };

    hooks.CreateBuildingCards = [](const std::vector<game::LevelStartBuilding>& start) {
        if (const auto& buildings = game::Get::LevelViewVars().BuildingsManager) {
            buildings->CreateBuildingCards(start);
        }
    };
    // Stops at the first building that counts. The list may hold empty references and buildings
    // already destroyed, so both are ruled out before IsWorking is read.
    hooks.AnyBuildingWorking = [] {
        for (const game::LogicRef<game::Building>& building : game::Get::LevelViewVars().BuildingsOnLevel) {
            if (building && !building->IsDestroyed() && building->ViewOrigin().IsWorking.Value()) {
                return true;
            }
        }
        return false;
    };
    // The road only learns that something was built: the event's own data is dropped and f is
    // called without arguments.
    hooks.OnBuildingConstructed = [](std::function<void()> f) {
        return Listen<game::EventBuildingConstructed>(
            [f = std::move(f)](const game::EventBuildingConstructed&) { f(); });
    };

    hooks.SpawnEnemy = [](const game::WaveEnemySetup& setup, engine::Vector3 position) -> game::EnemyCharacter* {
        game::CharacterService* characters = Characters();
        return characters ? characters->SpawnEnemyUnit(setup, position) : nullptr;
    };
    hooks.AnyEnemyAlive = [] {
        game::CharacterService* characters = Characters();
        return characters && characters->EnemiesAlive() > 0;
    };
    hooks.OnEnemyToBeDestroyed = [](std::function<void(const game::EnemyKill&)> f) {
        return Listen<game::EventCharacterToBeDestroyed>([f = std::move(f)](const game::EventCharacterToBeDestroyed& e) {
            // The event is raised for characters in general; the cast lets only enemies through,
            // so the death of any other character reports no kill.
            const auto* enemy = dynamic_cast<const game::EnemyCharacter*>(e.Character);
            if (!enemy) {
                return;
            }
            game::EnemyKill kill;
            kill.Reward = enemy->ViewOrigin.EnemyReward;
            // An enemy may have no receiver transform left. The kill is still reported with its
            // reward, and WorldPosition keeps the default of EnemyKill.
            if (engine::Transform* transform = enemy->DamageReceiverTransform()) {
                kill.WorldPosition = transform->Position();
            }
            f(kill);
        });
    };
    // Goes through RestoreHeroUnit with the given health, so a hero from a saved level comes back
    // with the health it had.
    hooks.SpawnHero = [](game::UnitType type, engine::Vector3 position, float health) -> game::HeroCharacter* {
        game::CharacterService* characters = Characters();
        return characters ? characters->RestoreHeroUnit(type, position, health) : nullptr;
    };

    hooks.OnPowerUpShopClosed = [](std::function<void()> f) {
        return Listen<game::EventPowerUpShopClosed>([f = std::move(f)](const game::EventPowerUpShopClosed&) { f(); });
    };
    hooks.ShowBattleBeginsAnimation = [] { game::LevelHudFront::ShowBattleBeginsAnimation(); };
    hooks.MoveCameraToStage = [](game::SubStageName stage, bool instant) { FrameStage(stage, instant); };
    // The set is moved in as the last step; a hook assigned to the local variable after this line
    // would never reach the road.
    game::LevelRoadHooks::Install(std::move(hooks));
}

}  // namespace content
