/*
 * Copies the state of the running level into the snapshot inside the progress record and has that
 * record saved. SaveCurrentLevel moves itself to the main thread, makes sure that a level is
 * loaded, gets or creates the snapshot, lets Fill write it and then saves. One snapshot object is
 * reused from save to save, so Fill empties each list and wallet before filling it, while the
 * zone's fields keep their old values if there is no zone manager.
 */
#include "Source/GameStage/LevelModelManager.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/Grid/Cell.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpManager.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/Game/ViewVars.h"
#include "Source/Storage/LevelModel.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

// The nearest whole number, a value exactly halfway going to the even neighbour; clamped into 32 bits. NaN
// gives 0.
int32_t RoundHalfToEven(float value) {
    // NaN has to be caught first: it fails the comparisons below, and converting it to an integer
    // is undefined.
    if (std::isnan(value)) {
        engine::Log::Error("The gate's health is not a number; the snapshot keeps 0");
        return 0;
    }
    const double v = static_cast<double>(value);
    double whole = std::floor(v);
    const double rest = v - whole;
    // The floor goes down for negative values too, so the rest is never negative. 2.5 has the even
    // floor 2 and stays 2, 3.5 has the odd floor 3 and becomes 4, and -1.5 has the even floor -2
    // and stays -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    // The limits are applied before the cast, which is undefined for a value outside the range. An
    // infinite value skips the rounding, as its rest is NaN, and is clamped here.
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(whole);
}

BoolGrid ToGrid(const BoolArray2D& shape) {
    // Rows are the outer index, as CheckZone expects when it reads the shape back.
    BoolGrid grid(static_cast<size_t>(shape.Rows()), std::vector<bool>(static_cast<size_t>(shape.Cols())));
    for (int32_t row = 0; row < shape.Rows(); ++row) {
        for (int32_t col = 0; col < shape.Cols(); ++col) {
            grid[static_cast<size_t>(row)][static_cast<size_t>(col)] = shape.Get(row, col);
        }
    }
    return grid;
}

}  // namespace

LevelModelManager::LevelModelManager() : _progressService(Get::Service<ProgressService>()) {}

// The service may not have been there yet at construction, so the lookup is repeated until it
// succeeds and its result is then kept.
ProgressService* LevelModelManager::Progress() {
    if (!_progressService) {
        _progressService = Get::Service<ProgressService>();
    }
    return _progressService;
}

// The caller shares the returned object with the progress record, so filling it changes the record
// in place.
std::shared_ptr<LevelModel> LevelModelManager::GetOrCreateModel() {
    ProgressService* service = Progress();
    ProgressData* progress = service ? service->ProgressData() : nullptr;
    if (!progress) {
        engine::Log::Error("There is no progress record to keep the level snapshot in");
        return nullptr;
    }
    if (!progress->CurrentLevelModel) {
        progress->CurrentLevelModel = std::make_shared<LevelModel>();
    }
    return progress->CurrentLevelModel;
}

void LevelModelManager::SaveCurrentLevel() {
    // The snapshot reads live level state, which belongs to the main thread.
    if (!engine::MainThread::IsMainThread()) {
        // The posted call looks the manager up again and does not capture this one, which may be
        // gone by then; with no manager nothing is saved. The calling thread returns before the
        // snapshot is taken.
        engine::MainThread::Post([] {
            if (const auto& manager = Get::LevelViewVars().LevelModelManager) {
                manager->SaveCurrentLevel();
            }
        });
        return;
    }
    // Fill reads the level's origin without testing it, so this test must come first.
    if (!Get::LevelViewVars().CurrentLevelOrigin) {
        engine::Log::Error("No level is loaded; the level snapshot is left as it was");
        return;
    }
    std::shared_ptr<LevelModel> model = GetOrCreateModel();
    if (!model) {
        return;
    }
    Fill(*model);
    // Progress() can't be null here, because GetOrCreateModel returns a model only when it has
    // found the service.
    Progress()->SaveProgress(true);
}

void LevelModelManager::Fill(LevelModel& model) const {
    const LevelViewVars& vars = Get::LevelViewVars();
    model.LevelIncremental = vars.LevelIdIncremental.Value();
    model.Level = vars.CurrentLevelOrigin->LevelId;
    model.Wave = vars.Wave.Value();
    model.GateHealth = RoundHalfToEven(vars.GateHealth.Value());

    if (const ActivationZoneManager* zone = vars.ActivationZoneManager.get()) {
        const ActivationZoneOrigin& origin = zone->Origin();
        model.ActivationZoneShape = ToGrid(origin.Shape.To2DArray());
        const Cell* pivot = origin.PivotCell.Get();
        if (pivot && pivot->ViewOrigin) {
            model.ActivationZonePosition = Vector2IntData(pivot->ViewOrigin->Index);
        } else {
            engine::Log::Warning("The activation zone stands on no cell; the snapshot keeps its last place");
        }
        model.ActivationZoneLevel = origin.CurrentLevel.Value();
    }

    model.Heroes.clear();
    // The list can still hold references to heroes that are gone or destroyed; those are left out
    // of the snapshot.
    for (const LogicRef<HeroCharacter>& ref : vars.HeroesOnLevel) {
        const HeroCharacter* hero = ref.Get();
        if (!hero || hero->IsDestroyed()) {
            continue;
        }
        auto saved = std::make_shared<LevelHeroModel>();
        saved->UnitType = hero->ViewOrigin.UnitType;
        saved->Health = hero->ViewOrigin.Health.Value();
        model.Heroes.push_back(std::move(saved));
    }

    model.BuildingCards.Clear();
    // The list of cards may itself be null, and the snapshot then has no cards.
    if (const auto& cards = vars.BuildingCards.Value()) {
        for (const auto& card : *cards) {
            if (card) {
                // A later card of a type replaces an earlier one.
                model.BuildingCards.Set(card->Type, card->Count.Value());
            }
        }
    }

    model.Buildings.clear();
    for (const LogicRef<Building>& ref : vars.BuildingsOnLevel) {
        const Building* building = ref.Get();
        if (building && !building->IsDestroyed()) {
            // A new BuildingModel is made for the snapshot, so it does not share an object with
            // the live building.
            model.Buildings.push_back(std::make_shared<BuildingModel>(building->Model()));
        }
    }

    model.Resources.Clear();
    for (const auto& [type, amount] : vars.Resources.GetEnumerator()) {
        model.Resources.Set(type, amount);
    }
    model.Currencies.Clear();
    // Unlike the resources, the currencies come from the general view variables, not from those of
    // the level.
    for (const auto& [type, amount] : Get::ViewVars().Currencies.GetEnumerator()) {
        model.Currencies.Set(type, amount);
    }

    // Cleared outside the test, so that without a manager no power-ups of an earlier save remain.
    model.PowerUps.clear();
    if (const PowerUpManager* powerUps = vars.PowerUpManager.get()) {
        for (const LogicRef<PowerUp>& ref : powerUps->GetActivePowerUps()) {
            const PowerUp* powerUp = ref.Get();
            if (!powerUp) {
                continue;
            }
            auto saved = std::make_shared<LevelPowerUpModel>();
            saved->PowerUpType = powerUp->PowerUpType();
            saved->P1 = powerUp->Economy().P1;
            saved->Level = powerUp->Level();
            model.PowerUps.push_back(std::move(saved));
        }
    }
}

}  // namespace game
