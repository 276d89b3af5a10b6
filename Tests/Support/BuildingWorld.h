#pragma once

#include <memory>

#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingPlacement.h"
#include "Source/Game/Buildings/BuildingsManager.h"
#include "Source/Game/Logic/Drag/ItemDragHandlerManager.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Tests/Support/FieldWorld.h"

namespace zktest {

// A building of the type, at the type's current level, put on the level's cell as a placement does.
inline game::Building& PlaceBuilding(game::BuildingType type, int x, int y) {
    game::LevelViewVars& level = game::Get::LevelViewVars();
    game::BuildingModel model;
    model.Level = level.BuildingsManager->GetBuildingLevel(type);
    game::Building* building = level.BuildingsManager->CreateBuilding(type, model);
    building->SetCurrentView(game::BuildingsManager::CreateBuildingView(type));
    game::PutBuildingOnCell(*building, *level.GridManager->GetCell(x, y));
    return *building;
}

// The battlefield with its buildings: the field's services and the game clock, Level_Basic with its grid and
// zone, and the buildings and drag-handler managers as the gameplay stage makes them, the level in battle.
class BuildingWorldTest : public FieldWorldTest {
protected:
    BuildingWorldTest() {
        BootServices(App(), {ZK_SERVICE(game::ProgressService), ZK_SERVICE(game::AnalyticsService),
                             ZK_SERVICE(game::CurrencySystem), ZK_SERVICE(game::ResourceSystem),
                             ZK_SERVICE(game::InputService), ZK_SERVICE(game::GameTimeService)});
        game::ServiceLocator::Get<game::ProgressService>()->PublishProgressLoaded();
        Step();
        LoadLevel();
        Level().BuildingsManager = std::make_shared<game::BuildingsManager>();
        Level().ItemDragHandlerManager = std::make_shared<game::ItemDragHandlerManager>();
        Level().BuildingsManager->Init();
        Level().ItemDragHandlerManager->Init();
        Level().CurrentSubStage.SetValue(game::SubStageName::Battle);
    }

    static game::BuildingsManager& Buildings() { return *Level().BuildingsManager; }
    static game::Cell& CellAt(int x, int y) { return *Grid().GetCell(x, y); }
};

}  // namespace zktest
