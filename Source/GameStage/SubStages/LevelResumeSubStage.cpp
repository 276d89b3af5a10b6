/*
 * Puts a saved level back in layers, each resting on the one before. The table row comes first,
 * then the world, then the wave and gate values, and after them the buildings, resources, heroes,
 * power-ups and zone. Saved values are written after the general setup, so the setup can't
 * overwrite them. Parts that live elsewhere are reached through hooks, and a missing hook costs
 * that part while the rest goes on. With no saved model or no table row, Show skips the rebuild
 * and still finishes one frame later.
 */
#include "Source/GameStage/SubStages/LevelResumeSubStage.h"

#include <limits>
#include <memory>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Analytics/AnalyticsEvents.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Events/EventLevelStarted.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Levels/SpawnBounds.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/Grid/Cell.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/Logic/Grid/GridManager.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/GameStage/LevelRoadContent.h"
#include "Source/GameStage/SubStages/LevelLoadSubStage.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Storage/LevelHeroModel.h"
#include "Source/Storage/LevelModel.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

// Saved amounts are 64-bit and the live systems are given 32-bit ones. Values out of range are
// clamped instead of wrapping: 3000000000 becomes 2147483647, not a negative number.
int32_t Narrowed(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// The first row sets the width for the whole array. Rows of 3 and 1 cells give a 2 by 3 array in
// which the last two cells of the second row are not written; cells beyond the first row's width
// are dropped. An empty grid gives a 0 by 0 array.
BoolArray2D ToArray(const BoolGrid& grid) {
    int32_t rows = static_cast<int32_t>(grid.size());
    int32_t cols = rows > 0 ? static_cast<int32_t>(grid.front().size()) : 0;
    BoolArray2D array(rows, cols);
    for (int32_t row = 0; row < rows; ++row) {
        const std::vector<bool>& line = grid[static_cast<size_t>(row)];
        for (int32_t col = 0; col < cols && col < static_cast<int32_t>(line.size()); ++col) {
            array.Set(row, col, line[static_cast<size_t>(col)]);
        }
    }
    return array;
}

}  // namespace

// Must run after LoadLevelWorld, whose OnLevelLoaded calls on the grid and the zone would
// otherwise come on top of the saved state.
void LevelResumeSubStage::ResumeZone(const LevelModel& model) {
    LevelViewVars& vars = Get::LevelViewVars();
    GridManager* grid = vars.GridManager.get();
    ActivationZoneManager* zone = vars.ActivationZoneManager.get();
    if (!grid || !zone) {
        return;
    }
    // Looked up before anything is changed, so a position off the grid leaves the zone's level,
    // shape and highlight as the world load left them.
    Cell* cell = grid->GetCell(model.ActivationZonePosition.x, model.ActivationZonePosition.y);
    if (!cell) {
        engine::Log::Error(fmt::format("The saved zone stands on no cell ({}, {}); it stays where it is",
                                       model.ActivationZonePosition.x, model.ActivationZonePosition.y));
        return;
    }
    zone->SetZoneLevel(model.ActivationZoneLevel);
    // An empty saved shape keeps the zone's current shape, place and highlight; the level and the
    // activated cells are still updated.
    if (!model.ActivationZoneShape.empty()) {
        BoolArray2D shape = ToArray(model.ActivationZoneShape);
        zone->Origin().Shape = ShapeData(shape);
        if (ActivationZoneView* view = zone->View()) {
            view->InitAreaByShape(shape);
            // The view moves to the saved cell's view; if the cell has none, the view takes the
            // shape but stays where it is.
            if (GridCellView* cellView = cell->CurrentView.Get()) {
                view->GetTransform().SetPosition(cellView->GetTransform().Position());
            }
        }
        grid->SetHighlight(shape, cell);
    }
    zone->UpdateActivatedCells();
}

void LevelResumeSubStage::Show() {
    LevelViewVars& vars = Get::LevelViewVars();
    LevelRoadHooks& hooks = LevelRoadHooks::Current();
    auto* progress = Get::Service<ProgressService>();
    ProgressData* data = progress ? progress->ProgressData() : nullptr;
    // The shared pointer keeps the model alive through the whole rebuild, even if the progress
    // data lets go of it meanwhile.
    std::shared_ptr<LevelModel> model = data ? data->CurrentLevelModel : nullptr;
    if (!model) {
        engine::Log::Error("The level resume finds no saved level; nothing is resumed");
        FinishNextFrame();
        return;
    }
    const LevelEconomy* level = levelroad::FindLevel(model->Level);
    vars.LevelEconomy = level;
    if (!level) {
        engine::Log::Error(fmt::format("The saved level {} is not in the levels table; nothing is resumed",
                                       model->Level));
        FinishNextFrame();
        return;
    }
    vars.LevelType.SetValue(level->LevelType);
    vars.LevelName.SetValue(level->LevelName);
    LevelLoadSubStage::LoadLevelWorld(*level);

    vars.WaveEconomy = levelroad::FindWave(level, model->Wave);
    levelroad::SetWaveNotified(model->Wave);
    vars.InitEconomyValues();
    // Comes after InitEconomyValues, so the saved gate health has the last word over the level's
    // defaults.
    vars.GateHealth.SetValue(static_cast<float>(model->GateHealth));

    if (hooks.ResumeBuildings) {
        hooks.ResumeBuildings(*model);
    } else {
        LevelRoadHooks::ReportMissing("building resume", "the saved buildings stay away");
    }
    if (auto* resources = Get::Service<ResourceSystem>()) {
        // Only the types in the snapshot are written; the others keep the amount they have.
        for (const auto& [type, amount] : model->Resources) {
            resources->SetResource(type, Narrowed(amount));
        }
    }
    if (const int64_t* soft = model->Currencies.Find(CurrencyType::Soft)) {
        if (auto* currencies = Get::Service<CurrencySystem>()) {
            currencies->SetCurrencyUntracked(CurrencyType::Soft, Narrowed(*soft));
        }
    }
    LevelView* view = vars.LevelView.Get();
    // Heroes come back with their saved type and health but not their place: each gets a random
    // position inside the gate's wander bounds, or a default vector when the view or its bounds
    // are missing.
    SpawnBounds* wander = view ? view->GateWanderBounds.Get() : nullptr;
    for (const std::shared_ptr<LevelHeroModel>& hero : model->Heroes) {
        if (!hero) {
            continue;
        }
        // Checked inside the loop, so a missing spawner is reported only when there is a hero to
        // bring back, and the break keeps it to one report.
        if (!hooks.SpawnHero) {
            LevelRoadHooks::ReportMissing("hero spawner", "the saved heroes stay away");
            break;
        }
        engine::Vector3 position = wander ? wander->GetRandomPositionInside() : engine::Vector3{};
        hooks.SpawnHero(hero->UnitType, position, hero->Health);
    }
    if (hooks.ResumePowerUps) {
        hooks.ResumePowerUps(*model);
    } else {
        LevelRoadHooks::ReportMissing("power-up resume", "the saved power-ups stay away");
    }
    ResumeZone(*model);

    if (AnalyticsEvents* analytics = levelroad::Analytics()) {
        if (level->LevelType == LevelType::Default) {
            analytics->LevelStarted(model->Level, vars.LevelIdIncremental.Value());
            analytics->ChunkStarted(model->Level, model->Wave);
        } else {
            analytics->ExtraLevelStarted(EnumToName(level->LevelType), level->LevelId);
        }
    }
    EventLevelStarted started;
    started.Type = vars.LevelType.Value();
    started.IsCampaignLevel = true;
    started.LevelId = level->LevelId;
    ViewEventBus::Publish(started);
    FinishNextFrame();
}

}  // namespace game
