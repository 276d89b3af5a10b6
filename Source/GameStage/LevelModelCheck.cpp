// The check a saved level snapshot passes before the level is resumed from it: everything the resume would
// look up (the level, its wave, the grid's cells, the building and hero records, the zone's levels) must be
// there, so a damaged but readable snapshot costs the level in progress, never every start of the game.

#include <cmath>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Battle/UnitEconomy.h"
#include "Source/Game/Buildings/BuildingEconomy.h"
#include "Source/Game/Get.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/Grid/GridView.h"
#include "Source/GameStage/LevelModelManager.h"
#include "Source/GameStage/LevelRoadContent.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Storage/LevelModel.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

using Fault = std::optional<std::string>;

// An enum read from a save can hold a number that no member has, so the value is looked for among
// the named entries.
template <NamedEnum E>
bool IsMember(E value) {
    for (const auto& [member, name] : EnumNames<E>::Entries) {
        if (member == value) {
            return true;
        }
    }
    return false;
}

// The grid size of the template the level is played on (the basic one when its own is missing), read from
// the template without making it; none when there is no grid to check against.
std::optional<engine::Vector2Int> GridSizeFor(const LevelEconomy& level) {
    // A template that exists but has no level view or no grid also falls through to the basic one.
    // For a level that is itself basic, the second round just tries the same path again.
    for (LevelBgType bg : {level.LevelBg, LevelBgType::Basic}) {
        const std::string path = "Prefabs/Levels/Level_" + EnumToName(bg);
        if (!engine::Resources::Exists(path, ".json")) {
            continue;
        }
        engine::Ref<engine::SceneObject> prototype = engine::Templates::Load(path);
        const LevelView* view = prototype ? prototype->GetComponent<LevelView>() : nullptr;
        const GridView* grid = view ? view->Grid.Get() : nullptr;
        if (grid) {
            return grid->GridSize();
        }
    }
    return std::nullopt;
}

// Cells count from 0: on a 5x7 grid (4, 6) is the last cell and (5, 6) is already off.
bool OnGrid(const Vector2IntData& cell, engine::Vector2Int size) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

// The order of the tests matters: the first row is read only once the shape is known to have one,
// and its length stands for the width only once all rows have proved equally long. Without a grid
// the level and the shape are still checked, but the place is not.
Fault CheckZone(const LevelModel& model, std::optional<engine::Vector2Int> grid) {
    if (!ActivationZoneManager::IsValidZoneLevel(model.ActivationZoneLevel)) {
        return fmt::format("zone level {} is not one of 0 to {}", model.ActivationZoneLevel,
                           ActivationZoneManager::MaxZoneLevel);
    }
    const BoolGrid& shape = model.ActivationZoneShape;
    if (shape.empty() || shape.front().empty()) {
        return std::string("the zone's shape is empty");
    }
    // Counts the covered cells; a shape of the right form with no cell set is refused too.
    int32_t set = 0;
    for (const std::vector<bool>& row : shape) {
        if (row.size() != shape.front().size()) {
            return std::string("the zone's shape has rows of different lengths");
        }
        for (bool cell : row) {
            set += cell ? 1 : 0;
        }
    }
    if (set == 0) {
        return std::string("the zone's shape covers no cell");
    }
    if (!grid) {
        return std::nullopt;
    }
    const Vector2IntData& at = model.ActivationZonePosition;
    // Rows run along the grid's y, columns along x, from the pivot cell.
    const int64_t farX = static_cast<int64_t>(at.x) + static_cast<int64_t>(shape.front().size()) - 1;
    // The sums run in 64 bits, so a huge saved position can't overflow them. A shape of 3 rows
    // placed at y 4 ends at 4 + 3 - 1 = 6 and so needs a grid at least 7 high.
    const int64_t farY = static_cast<int64_t>(at.y) + static_cast<int64_t>(shape.size()) - 1;
    // The pivot has the lowest coordinates of the zone, so testing it covers the lower bounds, and
    // the far corner covers the upper ones. The full rectangle must fit, even where its border
    // cells are not set.
    if (!OnGrid(at, *grid) || farX >= grid->x || farY >= grid->y) {
        return fmt::format("the zone at ({}, {}) does not fit on the {}x{} grid", at.x, at.y, grid->x, grid->y);
    }
    return std::nullopt;
}

// The result points into the economy's own list, so it must not outlive that list. The first
// record of a type wins.
const BuildingEconomy* FindBuilding(const GameEconomy& economy, BuildingType type) {
    for (const BuildingEconomy& building : economy.Buildings) {
        if (building.Type == type) {
            return &building;
        }
    }
    return nullptr;
}

// Stops at the first building or card that fails. The record is found before the level, because
// the level is looked up in that record. Without a grid only the test for being on the grid is
// skipped.
Fault CheckBuildings(const LevelModel& model, const GameEconomy& economy,
                     std::optional<engine::Vector2Int> grid) {
    // The cells seen so far as (x, y) pairs, kept so that two buildings on one cell are noticed
    // even without a grid.
    std::set<std::pair<int32_t, int32_t>> taken;
    for (const auto& building : model.Buildings) {
        if (!building) {
            return std::string("a building entry is empty");
        }
        const BuildingEconomy* record = IsMember(building->Type) ? FindBuilding(economy, building->Type) : nullptr;
        if (!record) {
            return fmt::format("building type {} is unknown", EnumToName(building->Type));
        }
        if (!record->FindLevel(building->Level)) {
            return fmt::format("a {} has level {}, which its table lacks", EnumToName(building->Type),
                               building->Level);
        }
        if (building->Produced < 0) {
            return fmt::format("a {} has produced {}", EnumToName(building->Type), building->Produced);
        }
        if (grid && !OnGrid(building->Index, *grid)) {
            return fmt::format("a {} stands at ({}, {}), off the {}x{} grid", EnumToName(building->Type),
                               building->Index.x, building->Index.y, grid->x, grid->y);
        }
        // The insert reports false when the pair is already in the set: a second building at (2,
        // 3) fails here, while one at (3, 2) passes.
        if (!taken.insert({building->Index.x, building->Index.y}).second) {
            return fmt::format("two buildings stand at ({}, {})", building->Index.x, building->Index.y);
        }
    }
    // A card needs a type with a record in the table; a count of 0 is accepted.
    for (const auto& [type, count] : model.BuildingCards) {
        if (!IsMember(type) || !FindBuilding(economy, type)) {
            return fmt::format("a card has the unknown building type {}", EnumToName(type));
        }
        if (count < 0) {
            return fmt::format("the {} cards count {}", EnumToName(type), count);
        }
    }
    return std::nullopt;
}

// A health of 0 passes; an empty entry, an unknown type, or a negative or non-finite health does
// not.
Fault CheckHeroes(const LevelModel& model, const GameEconomy& economy) {
    for (const auto& hero : model.Heroes) {
        if (!hero) {
            return std::string("a hero entry is empty");
        }
        bool known = false;
        if (IsMember(hero->UnitType)) {
            const std::string name = EnumToName(hero->UnitType);
            // The units table is keyed by text, so the enum's name is compared with each UnitId. A
            // value without a name skips the search and stays unknown.
            for (const UnitEconomy& unit : economy.PlayerUnits) {
                known = known || unit.UnitId == name;
            }
        }
        if (!known) {
            return fmt::format("hero type {} is unknown", EnumToName(hero->UnitType));
        }
        // The test for a finite number is needed beside the comparison, since NaN < 0 is false and
        // a NaN health would pass.
        if (!std::isfinite(hero->Health) || hero->Health < 0) {
            return fmt::format("a {} has a health of {}", EnumToName(hero->UnitType), hero->Health);
        }
    }
    return std::nullopt;
}

// Only the keys of the two wallets are tested, the amounts are not. For power-ups the one test is
// that the entry is there.
Fault CheckWallets(const LevelModel& model) {
    for (const auto& [type, amount] : model.Resources) {
        if (!IsMember(type)) {
            return fmt::format("resource {} is unknown", EnumToName(type));
        }
    }
    for (const auto& [type, amount] : model.Currencies) {
        if (!IsMember(type)) {
            return fmt::format("currency {} is unknown", EnumToName(type));
        }
    }
    for (const auto& powerUp : model.PowerUps) {
        if (!powerUp) {
            return std::string("a power-up entry is empty");
        }
    }
    return std::nullopt;
}

// The game economy, or nullptr (logged) while it can't be read.
const GameEconomy* ReadableGameEconomy() {
    // A failed read arrives as an exception; turned into nullptr, it lets HasResumableSnapshot
    // tell trouble with the table from trouble with the snapshot.
    try {
        return &Get::GameEconomy();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("The game economy can't be read: {}", e.what()));
        return nullptr;
    }
}

}  // namespace

// Returns the first fault as text for the log, or nothing when the snapshot passes. The level
// comes first because its record supplies the waves and the template whose grid the later checks
// use.
std::optional<std::string> LevelModelManager::FindFault(const LevelModel& model) {
    const LevelEconomy* level = levelroad::FindLevel(model.Level);
    if (!level) {
        return fmt::format("level {} is not in the levels table", model.Level);
    }
    bool hasWave = false;
    // The saved wave is matched by its WaveId, not by its place in the list.
    for (const LevelWaveEconomy& wave : level->Waves) {
        hasWave = hasWave || wave.WaveId == model.Wave;
    }
    if (!hasWave) {
        return fmt::format("level {} has no wave {}", model.Level, model.Wave);
    }
    if (model.GateHealth < 0) {
        return fmt::format("the gate's health is {}", model.GateHealth);
    }
    // A missing grid is no fault in itself; the checks that need its size are left out.
    const std::optional<engine::Vector2Int> grid = GridSizeFor(*level);
    if (Fault fault = CheckZone(model, grid)) {
        return fault;
    }
    const GameEconomy* economy = ReadableGameEconomy();
    if (!economy) {
        return std::string("the game economy can't be read");
    }
    if (Fault fault = CheckBuildings(model, *economy, grid)) {
        return fault;
    }
    if (Fault fault = CheckHeroes(model, *economy)) {
        return fault;
    }
    return CheckWallets(model);
}

// More than a question: a faulty snapshot is taken out of the progress and the progress is saved,
// so a second call finds none and returns false at once. A snapshot that passes is left untouched.
bool LevelModelManager::HasResumableSnapshot(ProgressData& progress) {
    if (!progress.CurrentLevelModel) {
        return false;
    }
    // Has to run before FindFault, which reports an unreadable economy as a fault like any other
    // and would so get a good snapshot dropped.
    if (!levelroad::Levels() || !ReadableGameEconomy()) {
        // A table that can't be read is not the snapshot's fault: it waits for a start that can read it.
        return false;
    }
    const std::optional<std::string> fault = FindFault(*progress.CurrentLevelModel);
    if (!fault) {
        return true;
    }
    engine::Log::Error(fmt::format("The saved level in progress can't be resumed: {}; it is dropped and the "
                                   "level starts afresh",
                                   *fault));
    // Cleared before the save, so that the progress is saved without it. With no progress service
    // the snapshot is dropped in memory only.
    progress.CurrentLevelModel = nullptr;
    if (auto* service = Get::Service<ProgressService>()) {
        service->SaveProgress(true);
    }
    return false;
}

}  // namespace game
