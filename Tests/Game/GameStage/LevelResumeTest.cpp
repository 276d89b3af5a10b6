// A level left in progress and resumed on the shipped game, wired as the executable wires it: the snapshot
// brings back what the level held, a damaged snapshot costs only the level in progress, and a new process on
// the same data folder resumes the next preparation and plays the level to its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "App/AutoplayScreen.h"
#include "Content/ContentScenes.h"
#include "Content/LevelRoadWiring.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Storage/DataFolder.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Game/Battle/CharacterService.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingPlacement.h"
#include "Source/Game/Buildings/BuildingsManager.h"
#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"
#include "Source/Game/GameEntry.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/Grid/GridManager.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpManager.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/GameStage/LevelRoadHooks.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/LevelModel.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/BuildingWorld.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/StagesShown.h"

namespace game {
namespace {

// Ten minutes of play at the test's frame rate: far more than level 1 lasts, won or lost.
constexpr int64_t WatchdogFrames = 60 * 600;
// LinesWith looks for this as part of a log message, so the words have to agree with the game's
// own error text.
constexpr const char* FaultLine = "The saved level in progress can't be resumed";

// Gives the progress that the service holds at this moment. ProgressOnDisk loads it anew, so don't
// keep the reference across that call.
ProgressData& Progress() {
    return *Get::Service<ProgressService>()->ProgressData();
}
LevelViewVars& Level() {
    return Get::LevelViewVars();
}

// What a player would find of the level: its wave and gate, the zone, every building with what it has left
// to produce, the cards, the balances, the heroes and the active power-ups.
std::string LevelSummary() {
    LevelViewVars& level = Level();
    // The gate is rounded because the snapshot stores it as an integer. Without that, a gate of
    // 87.5 would differ from the 88 it comes back as.
    std::string text = fmt::format("level {} wave {} gate {}\n",
                                   level.CurrentLevelOrigin ? level.CurrentLevelOrigin->LevelId : 0,
                                   level.Wave.Value(), std::nearbyint(level.GateHealth.Value()));
    if (const auto& zone = level.ActivationZoneManager) {
        // A zone without a pivot cell prints (-1, -1), so a lost position shows up as a difference
        // in the text.
        const Cell* pivot = zone->Origin().PivotCell.Get();
        text += fmt::format("zone level {} at ({}, {}) shape {}\n", zone->Origin().CurrentLevel.Value(),
                            pivot ? pivot->ViewOrigin->Index.x : -1, pivot ? pivot->ViewOrigin->Index.y : -1,
                            zone->Origin().Shape.To2DArray().ToString());
    }
    for (const LogicRef<Building>& ref : level.BuildingsOnLevel) {
        // A reference whose building is gone gives null and is left out.
        if (const Building* b = ref.Get()) {
            // The capacity isn't part of the snapshot, so this line also shows whether it was
            // worked out again for the restored building.
            text += fmt::format("building {} level {} at ({}, {}) produced {} capacity {}\n",
                                EnumToName(b->Economy().Type), b->Model().Level, b->Model().Index.x,
                                b->Model().Index.y, b->Model().Produced, b->ViewOrigin().Capacity.Value());
        }
    }
    if (const auto& cards = level.BuildingCards.Value()) {
        for (const auto& card : *cards) {
            // The snapshot keeps a count per card type and no level, so the level printed here has
            // to be found again on resume.
            text += fmt::format("card {} x{} at level {}\n", EnumToName(card->Type), card->Count.Value(),
                                card->LevelToSpawn.Value());
        }
    }
    // Runs through the whole name table, so None gets a line too.
    for (const auto& [type, name] : EnumNames<ResourceType>::Entries) {
        text += fmt::format("{} {}\n", name, Get::Service<ResourceSystem>()->GetResource(type));
    }
    for (CurrencyType type : {CurrencyType::Soft, CurrencyType::Hard}) {
        text += fmt::format("{} {}\n", EnumToName(type), Get::Service<CurrencySystem>()->GetCurrency(type));
    }
    for (const LogicRef<HeroCharacter>& ref : level.HeroesOnLevel) {
        if (const HeroCharacter* hero = ref.Get()) {
            text += fmt::format("hero {} health {}\n", EnumToName(hero->ViewOrigin.UnitType),
                                hero->ViewOrigin.Health.Value());
        }
    }
    if (const auto& powerUps = level.PowerUpManager) {
        for (const LogicRef<PowerUp>& ref : powerUps->GetActivePowerUps()) {
            // P1 is put in quotes because it can be empty, as it is for BaseUpgrade.
            text += fmt::format("power-up {} '{}' level {}\n", EnumToName(ref->PowerUpType()), ref->Economy().P1,
                                ref->Level());
        }
    }
    auto* characters = Get::Service<CharacterService>();
    // The bonus isn't saved either: it shows that the restored power-ups work again and are not
    // just listed.
    text += fmt::format("melee attack bonus {}\n", characters->StatPowerUp(StatType::Attack, true));
    return text;
}

class LevelResumeTest : public zktest::EngineTest {
protected:
    // Filled by the save hook in OneProcessOfAQuitAndResume; empty means that no snapshot has been
    // taken yet.
    std::string _atSnapshot;

    // The shipped game booted as the executable boots it; saved: the snapshot the progress holds before the
    // gameplay stage shows, written to the data folder too.
    void Boot(std::shared_ptr<LevelModel> saved = nullptr) {
        // Points at the resources in the source tree. The root, the scenes, the level hooks and
        // the entry all have to be set before the application boots.
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        content::RegisterScenes();
        content::InstallLevelRoad();
        InstallGameEntry();
        App().Boot("Loading");
        if (saved) {
            Progress().CurrentLevelModel = std::move(saved);
            // With the snapshot on disk as well, a later read that finds none proves that the game
            // wrote its removal.
            Get::Service<ProgressService>()->ForceSaveProgress();
            // The write may still be under way when ForceSaveProgress returns, so wait for it
            // before the game goes on.
            StorageUtils::WaitForPendingSaves();
        }
    }

    // 600 frames are ten seconds at 60 frames a second. False means that the preparation didn't
    // come in that time.
    bool RunUntilPreparation(int64_t frames = 600) {
        return App().RunUntil([] { return Level().CurrentSubStage.Value() == SubStageName::Preparation; }, frames);
    }

    std::vector<std::string> SubStagesLogged() { return zktest::StagesShown(Logs()); }

    // Counts log entries of any level that contain the text, so a message repeated by mistake is
    // noticed.
    int LinesWith(const std::string& text) {
        int count = 0;
        for (const engine::LogEntry& entry : Logs().Entries()) {
            count += entry.Message.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // The progress as the data folder holds it now.
    std::shared_ptr<ProgressData> ProgressOnDisk() {
        // Wait first, or a write still under way would let the old file be read. The load goes
        // through the service, so it also affects the progress in memory, which makes this a step
        // for the end of a test.
        StorageUtils::WaitForPendingSaves();
        auto* service = Get::Service<ProgressService>();
        service->LoadProgress();
        return service->ProgressDataPtr();
    }

    // Finds a row by type and P1, since a type alone isn't enough: UnitUpgrade, for one, needs
    // "Melee" as well. The reference points into the economy table and owns nothing.
    static const PowerUpEconomy& PowerUpRow(PowerUpType type, const std::string& p1) {
        for (const PowerUpEconomy& entry : Get::GameEconomy().PowerUps) {
            if (entry.PowerUpType == type && entry.P1 == p1) {
                return entry;
            }
        }
        throw std::runtime_error("no such power-up in the table");
    }
    // Applies a power-up straight through the manager, with no shop open and no price paid. The
    // level is the one given to the new power-up, as with the 2 for the activation zone.
    static void Buy(PowerUpType type, const std::string& p1, int32_t level = 1) {
        PowerUpManager& manager = *Level().PowerUpManager;
        manager.ApplyPowerUp(PowerUpFactory::CreatePowerUp(PowerUpRow(type, p1), level, manager.LevelState()));
    }
};

// A snapshot of level 1 that resumes: its second wave, a well and a sawmill, a hero and three power-ups.
std::shared_ptr<LevelModel> GoodSnapshot() {
    // Wave 2 and a gate of 60 differ from the wave 1 and the 100 of a fresh level, so the tests
    // can tell a resume from a new start. TamperedSnapshotTest breaks a single part of this
    // snapshot, so the rest has to stay valid, or a case would fail for the wrong reason.
    auto model = std::make_shared<LevelModel>();
    model->LevelIncremental = 1;
    model->Level = 1;
    model->Wave = 2;
    model->GateHealth = 60;
    model->ActivationZoneLevel = 0;
    model->ActivationZonePosition = {1, 1};
    const BoolArray2D& shape = ActivationZoneManager::ShapeOfLevel(0);
    // The model holds nested vectors, so they get the shape's size first and are then filled cell
    // by cell. Level 0 prints as 11/10: two rows of two with the last cell uncovered.
    model->ActivationZoneShape.assign(static_cast<size_t>(shape.Rows()),
                                      std::vector<bool>(static_cast<size_t>(shape.Cols())));
    for (int32_t r = 0; r < shape.Rows(); ++r) {
        for (int32_t c = 0; c < shape.Cols(); ++c) {
            model->ActivationZoneShape[static_cast<size_t>(r)][static_cast<size_t>(c)] = shape.Get(r, c);
        }
    }
    auto well = std::make_shared<BuildingModel>();
    well->Type = BuildingType::Well;
    well->Level = 2;
    well->Index = {1, 1};
    // Below the capacity of 13 that the summary prints, so a refill on resume would change the
    // number.
    well->Produced = 5;
    auto mill = std::make_shared<BuildingModel>();
    mill->Type = BuildingType::Sawmill;
    mill->Level = 1;
    mill->Index = {2, 1};
    mill->Produced = 1;
    model->Buildings = {well, mill};
    model->BuildingCards.Set(BuildingType::Well, 1);
    model->BuildingCards.Set(BuildingType::ChickenCoop, 2);
    // 7.5 has an exact binary form, so the health comes back without a rounding difference.
    model->Heroes.push_back(std::make_shared<LevelHeroModel>(LevelHeroModel{UnitType::Rooster, 7.5f}));
    // Water and Soft are the only balances set; Wood, Iron and Hard have no entry and are expected
    // back as 0.
    model->Resources.Set(ResourceType::Water, 9);
    model->Currencies.Set(CurrencyType::Soft, 11);
    // The gate upgrade is active while the gate stands at 60: resuming has to bring the upgrade
    // back without adding its gain to the gate again.
    model->PowerUps.push_back(std::make_shared<LevelPowerUpModel>(LevelPowerUpModel{PowerUpType::BaseUpgrade, "", 1}));
    model->PowerUps.push_back(
        std::make_shared<LevelPowerUpModel>(LevelPowerUpModel{PowerUpType::BuildingUpgrade, "Well", 1}));
    model->PowerUps.push_back(
        std::make_shared<LevelPowerUpModel>(LevelPowerUpModel{PowerUpType::UnitUpgrade, "Melee", 2}));
    return model;
}

TEST_F(LevelResumeTest, ASnapshotComesBackAsItWasWithoutUpgradingTheGateOrRefillingBuildingsAgain) {
    Boot(GoodSnapshot());
    ASSERT_TRUE(RunUntilPreparation());
    const std::vector<std::string> stages = SubStagesLogged();
    // The logged stages tell which way was taken. Matching numbers alone wouldn't prove that the
    // game went through LevelResume.
    EXPECT_NE(std::find(stages.begin(), stages.end(), "LevelResume"), stages.end());
    EXPECT_EQ(LinesWith(FaultLine), 0);
    // The Well card has level 2 and the ChickenCoop card level 1 although the snapshot has no card
    // levels; of the two types, Well is the one with a BuildingUpgrade.
    EXPECT_EQ(LevelSummary(),
              "level 1 wave 2 gate 60\n"
              "zone level 0 at (1, 1) shape 11/10\n"
              "building Well level 2 at (1, 1) produced 5 capacity 13\n"
              "building Sawmill level 1 at (2, 1) produced 1 capacity 11\n"
              "card Well x1 at level 2\n"
              "card ChickenCoop x2 at level 1\n"
              "None 0\nWater 9\nWood 0\nIron 0\n"
              "Soft 11\nHard 0\n"
              "hero Rooster health 7.5\n"
              "power-up BaseUpgrade '' level 1\n"
              "power-up BuildingUpgrade 'Well' level 1\n"
              "power-up UnitUpgrade 'Melee' level 2\n"
              "melee attack bonus 0.2\n");
}

TEST_F(LevelResumeTest, SavedBalancesBeyondTheWalletsRangeAreClampedIntoIt) {
    std::shared_ptr<LevelModel> model = GoodSnapshot();
    // Cutting 5,000,000,000 down to its lower 32 bits would leave 705,032,704, a believable but
    // wrong balance. Clamping gives 2,147,483,647.
    model->Currencies.Set(CurrencyType::Soft, 5'000'000'000);
    model->Resources.Set(ResourceType::Wood, -9'000'000'000);
    model->Resources.Set(ResourceType::Iron, 7'000'000'000);
    Boot(model);
    ASSERT_TRUE(RunUntilPreparation());
    EXPECT_EQ(Get::Service<CurrencySystem>()->GetCurrency(CurrencyType::Soft), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Get::Service<ResourceSystem>()->GetResource(ResourceType::Iron), std::numeric_limits<int32_t>::max());
    // For the negative balance the check asks no more than that it doesn't turn positive.
    EXPECT_LE(Get::Service<ResourceSystem>()->GetResource(ResourceType::Wood), 0);
}

// Tamper changes a new GoodSnapshot in place, so the cases don't affect one another. Name becomes
// part of the test's name, where GoogleTest allows letters, digits and underscores, and so it has
// no blanks or hyphens.
struct TamperCase {
    const char* Name;
    std::function<void(LevelModel&)> Tamper;
};

class TamperedSnapshotTest : public LevelResumeTest, public testing::WithParamInterface<TamperCase> {};

TEST_P(TamperedSnapshotTest, IsSaidInOneLineDroppedSavedAndTheLevelStartsAfresh) {
    std::shared_ptr<LevelModel> model = GoodSnapshot();
    GetParam().Tamper(*model);
    Boot(model);
    ASSERT_TRUE(RunUntilPreparation());
    EXPECT_EQ(LinesWith(FaultLine), 1);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 1u) << "the one line, nothing else goes wrong";
    const std::vector<std::string> stages = SubStagesLogged();
    // The resume stage must not be entered at all: the fault has to be found before the level is
    // built, or half of a damaged snapshot could end up in play.
    EXPECT_EQ(std::find(stages.begin(), stages.end(), "LevelResume"), stages.end());
    EXPECT_NE(std::find(stages.begin(), stages.end(), "LevelLoad"), stages.end());
    EXPECT_EQ(Progress().CurrentLevelModel, nullptr);
    // Wave 1, a gate of 100 and no buildings are what a fresh level has; the untouched snapshot
    // holds wave 2, 60 and two buildings.
    EXPECT_EQ(Level().Wave.Value(), 1);
    EXPECT_EQ(Level().GateHealth.Value(), 100.0f) << "level 1's own gate";
    EXPECT_TRUE(Level().BuildingsOnLevel.empty());
    // Lets the game's own timed save come due. ProgressOnDisk then waits for the write and reads
    // the file, where Boot had put the snapshot.
    App().RunFor(1.5);
    EXPECT_EQ(ProgressOnDisk()->CurrentLevelModel, nullptr) << "the dropped snapshot is saved away";
}

// Every case has to end the same way, whichever part is broken. The zone levels -1 and 7 lie on
// either side of the range. NaN needs its own case because NaN < 0 is false, so a test for
// negative health alone would let it through. The casts make values without an enumerator, which
// is legal for enums with a fixed underlying type; 0 is such a value for BuildingType, whose
// entries start at 1. A check added for a new snapshot field needs its case here.
INSTANTIATE_TEST_SUITE_P(
    Snapshots, TamperedSnapshotTest,
    testing::Values(
        TamperCase{"ZoneLevelSeven", [](LevelModel& m) { m.ActivationZoneLevel = 7; }},
        TamperCase{"ZoneLevelNegative", [](LevelModel& m) { m.ActivationZoneLevel = -1; }},
        TamperCase{"ZoneShapeEmpty", [](LevelModel& m) { m.ActivationZoneShape.clear(); }},
        TamperCase{"ZoneShapeZeroWide", [](LevelModel& m) { m.ActivationZoneShape = {{}, {}}; }},
        TamperCase{"ZoneShapeRagged", [](LevelModel& m) { m.ActivationZoneShape = {{true, true}, {true}}; }},
        TamperCase{"ZoneShapeCoversNothing", [](LevelModel& m) { m.ActivationZoneShape = {{false}}; }},
        TamperCase{"ZoneOffTheGrid", [](LevelModel& m) { m.ActivationZonePosition = {40, 2}; }},
        TamperCase{"ZoneStickingOut", [](LevelModel& m) { m.ActivationZonePosition = {6, 7}; }},
        TamperCase{"BuildingOffTheGrid", [](LevelModel& m) { m.Buildings[0]->Index = {7, 0}; }},
        TamperCase{"BuildingBelowTheGrid", [](LevelModel& m) { m.Buildings[0]->Index = {0, -1}; }},
        TamperCase{"TwoBuildingsOnOneCell", [](LevelModel& m) { m.Buildings[1]->Index = m.Buildings[0]->Index; }},
        TamperCase{"UnknownBuildingType", [](LevelModel& m) { m.Buildings[0]->Type = static_cast<BuildingType>(99); }},
        TamperCase{"BuildingLevelTheTableLacks", [](LevelModel& m) { m.Buildings[0]->Level = 12; }},
        TamperCase{"BuildingProducedNegative", [](LevelModel& m) { m.Buildings[0]->Produced = -4; }},
        TamperCase{"EmptyBuildingEntry", [](LevelModel& m) { m.Buildings.push_back(nullptr); }},
        TamperCase{"UnknownCardType", [](LevelModel& m) { m.BuildingCards.Set(static_cast<BuildingType>(0), 1); }},
        TamperCase{"NegativeCardCount", [](LevelModel& m) { m.BuildingCards.Set(BuildingType::Well, -2); }},
        TamperCase{"UnknownHeroType", [](LevelModel& m) { m.Heroes[0]->UnitType = static_cast<UnitType>(77); }},
        TamperCase{"HeroHealthNaN",
                   [](LevelModel& m) { m.Heroes[0]->Health = std::numeric_limits<float>::quiet_NaN(); }},
        TamperCase{"HeroHealthNegative", [](LevelModel& m) { m.Heroes[0]->Health = -3; }},
        TamperCase{"LevelTheTableLacks", [](LevelModel& m) { m.Level = 999; }},
        TamperCase{"WaveTheLevelLacks", [](LevelModel& m) { m.Wave = 9; }},
        TamperCase{"GateNegative", [](LevelModel& m) { m.GateHealth = -3; }},
        TamperCase{"UnknownResource", [](LevelModel& m) { m.Resources.Set(static_cast<ResourceType>(42), 1); }},
        TamperCase{"UnknownCurrency", [](LevelModel& m) { m.Currencies.Set(static_cast<CurrencyType>(42), 1); }}),
    [](const testing::TestParamInfo<TamperCase>& info) { return std::string(info.param.Name); });

TEST_F(LevelResumeTest, ALevelSavedInPlayResumesAfterARestartWithEverythingAsItWas) {
    Boot();
    ASSERT_TRUE(RunUntilPreparation());
    // A level in play: a well that has produced for a while and is then upgraded (refilled), a sawmill, the
    // zone upgraded and turned, the gate upgraded, a wounded hero.
    Building& well = zktest::PlaceBuilding(BuildingType::Well, 0, 0);
    zktest::PlaceBuilding(BuildingType::Sawmill, 1, 0);
    // Four seconds give the well something to lose: had it produced nothing, the refill by the
    // upgrade would leave no trace.
    App().RunFor(4.0);
    ASSERT_GT(well.Model().Produced, 0);
    Buy(PowerUpType::BuildingUpgrade, "Well");
    // The zone is upgraded before it is turned, so the turned shape is that of level 2, the one
    // the last checks look for.
    Buy(PowerUpType::ActivationZone, "", 2);
    Level().ActivationZoneManager->RotateZone();
    Buy(PowerUpType::BaseUpgrade, "");
    Buy(PowerUpType::UnitUpgrade, "Melee");
    // Bought a second time, so the resume has to restore a repeated upgrade as well.
    Buy(PowerUpType::UnitUpgrade, "Melee");
    HeroCharacter* hero = Get::Service<CharacterService>()->SpawnHeroUnit(UnitType::Rooster, {0, 0, 1});
    ASSERT_NE(hero, nullptr);
    // A wound that no fresh hero would have by chance, and 4.25 has an exact binary form.
    hero->ViewOrigin.Health.SetValue(4.25f);
    App().RunFor(2.0);
    // Guards the setup: the snapshot resumes into the preparation, so the level must still be
    // there when it is saved.
    ASSERT_EQ(Level().CurrentSubStage.Value(), SubStageName::Preparation);
    EXPECT_FLOAT_EQ(Level().GateHealth.Value(), 120.0f) << "one gate upgrade";

    LevelRoadHooks::Current().SaveCurrentLevel();
    // Taken right after the save with no frame in between, so the text and the snapshot describe
    // the same moment.
    const std::string saved = LevelSummary();
    Get::Service<ProgressService>()->ForceSaveProgress();
    StorageUtils::WaitForPendingSaves();

    // Boot gets no snapshot this time, so what comes back has to come from the data folder.
    RestartWorld();
    Boot();
    ASSERT_TRUE(RunUntilPreparation());
    const std::vector<std::string> stages = SubStagesLogged();
    EXPECT_NE(std::find(stages.begin(), stages.end(), "LevelResume"), stages.end());
    EXPECT_EQ(LevelSummary(), saved);
    // Read from the top row, level 2's shape 11/11/10 becomes 110/111 after a quarter turn
    // counter-clockwise. This keeps the comparison above from passing with an unturned zone on
    // both sides.
    EXPECT_NE(saved.find("zone level 2 at (0, 0) shape 110/111\n"), std::string::npos) << "turned: " << saved;
    EXPECT_FLOAT_EQ(Level().GateHealth.Value(), 120.0f) << "the saved gate, not upgraded again";
}

// The new-process tests: one process plays level 1 with the scripted player and quits, a second one on the
// same data folder resumes it and plays on. Each writes what it saw into files the test reads.
struct ProcessRun {
    std::string Summary;
    std::string Facts;
};

// Starts this same test program again with the child test alone and blocks until it has ended, so
// two runs on one data folder can't overlap. The output files go beside the data folder, not into
// it, where the game would find them among its own.
ProcessRun RunProcess(const std::string& part, const std::filesystem::path& data) {
    // Numbers the runs across the whole test program, so a later call doesn't overwrite the files
    // of an earlier one: the first ends in -0, the next in -1.
    static int runs = 0;
    const std::filesystem::path out = data.parent_path() / fmt::format("run-{}-{}", part, runs++);
    // On Linux this link leads to the running executable, whatever directory or name it was
    // started with.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Variables placed before the command are set by the shell for the child alone. The paths are
    // in single quotes and may hold blanks; part is not, so it has to be a single word. Both
    // output streams go to the log.
    const std::string command = fmt::format(
        "ZK_RESUME_PART={} ZK_RESUME_DATA='{}' ZK_RESUME_OUT='{}' '{}' "
        "--gtest_filter=LevelResumeTest.OneProcessOfAQuitAndResume >'{}.log' 2>&1",
        part, data.string(), out.string(), self, out.string());
    // A failed assertion in the child makes its exit status non-zero. The log is read by a lambda
    // because GoogleTest evaluates the streamed message just when the check fails.
    EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << [&] {
        std::ifstream log(out.string() + ".log");
        std::stringstream text;
        text << log.rdbuf();
        return text.str();
    }();
    ProcessRun run;
    // Pairs each file ending with the field it fills. A file that doesn't exist leaves the text
    // empty, and the caller's checks then fail on it.
    for (auto [suffix, text] : {std::pair{".summary", &run.Summary}, std::pair{".facts", &run.Facts}}) {
        std::ifstream in(out.string() + suffix);
        std::stringstream content;
        content << in.rdbuf();
        *text = content.str();
    }
    return run;
}

// Looks for a line in the scripted player's story that begins with the prefix, whatever follows
// it.
bool Told(const std::string& prefix) {
    for (const std::string& line : AutoplayPlayer::Story()) {
        if (line.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// The child's part of the new-process tests; skipped when the test program runs on its own.
TEST_F(LevelResumeTest, OneProcessOfAQuitAndResume) {
    const char* part = std::getenv("ZK_RESUME_PART");
    const char* data = std::getenv("ZK_RESUME_DATA");
    const char* out = std::getenv("ZK_RESUME_OUT");
    // Checked before a string is made from any of them, since std::string can't be built from a
    // null pointer.
    if (!part || !data || !out) {
        GTEST_SKIP() << "run by the quit-and-resume tests";
    }
    const std::string which = part;
    // Has to come before Boot, which reads the progress: the shared folder is how the second
    // process finds what the first one left.
    engine::DataFolder::SetPath(data);
    Boot();
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    // Both streams are flushed when they go out of scope at the end of the test, also after a
    // failed ASSERT, so the parent gets what was written up to then.
    std::ofstream summary(std::string(out) + ".summary");
    std::ofstream facts(std::string(out) + ".facts");
    if (which == "resume") {
        ASSERT_TRUE(RunUntilPreparation(WatchdogFrames));
        const std::vector<std::string> stages = SubStagesLogged();
        // A bool is streamed as 1 or 0, so the parent looks for "resumed 1".
        facts << "resumed " << (std::find(stages.begin(), stages.end(), "LevelResume") != stages.end()) << "\n";
        // Written before the player starts, because its first moves would already change the
        // level.
        summary << LevelSummary();
        AutoplayPlayer::Start(1);
        // Ends on a loss too, so a lost level is reported at once as "lost 1" and doesn't use up
        // the 36,000 frames of the watchdog.
        ASSERT_TRUE(App().RunUntil(
            [] { return !AutoplayPlayer::IsRunning() || AutoplayPlayer::LevelsLost() > 0; }, WatchdogFrames));
        StorageUtils::WaitForPendingSaves();
        const ProgressData& progress = Progress();
        facts << "won " << AutoplayPlayer::LevelsCompleted() << " lost " << AutoplayPlayer::LevelsLost() << "\n";
        // After a win the counter has moved on from 1 to 2 and the level in progress is gone,
        // which prints as "counter 2 snapshot 0".
        facts << "counter " << progress.LevelIdIncremental << " snapshot " << (progress.CurrentLevelModel != nullptr)
              << "\n";
        return;
    }
    // Quits at the snapshot of wave 2's preparation, or later in wave 2's battle.
    auto& hooks = LevelRoadHooks::Current();
    // A copy of the installed hook, taken before it is replaced. Calling through hooks inside the
    // new function would make it call itself without end.
    std::function<void()> save = hooks.SaveCurrentLevel;
    ASSERT_TRUE(save);
    // The real save runs first and the summary follows at once, so _atSnapshot describes the state
    // that was saved. A later save would overwrite it.
    hooks.SaveCurrentLevel = [this, save] {
        save();
        _atSnapshot = LevelSummary();
    };
    AutoplayPlayer::Start(0);
    // The kills of wave 1 pay too little for an offer: the player comes with coins of its own.
    ASSERT_TRUE(App().RunUntil([] { return Level().CurrentSubStage.Value() == SubStageName::Battle; },
                               WatchdogFrames));
    // Given during the battle of wave 1, ahead of the snapshot, so the purchase and the coins left
    // over are both part of what has to be restored.
    Get::Service<CurrencySystem>()->ModifyCurrency(CurrencyType::Soft, 1000, OperationSourceType::Unknown);
    // The first save ends the wait. The parent then checks that it belongs to wave 2.
    ASSERT_TRUE(App().RunUntil([this] { return !_atSnapshot.empty(); }, WatchdogFrames));
    if (which == "quit-in-battle") {
        // The snapshot is from the preparation, so this waits for the battle after it. One more
        // second of fighting changes the level, and the resume must still give the state of the
        // snapshot.
        ASSERT_TRUE(App().RunUntil([] { return Level().CurrentSubStage.Value() == SubStageName::Battle; },
                                   WatchdogFrames));
        App().RunFor(1.0);
        facts << "quit in battle " << (Level().CurrentSubStage.Value() == SubStageName::Battle) << "\n";
    }
    // The player stops first, so it makes no further move while the facts are written and the game
    // closes.
    AutoplayPlayer::Stop();
    facts << "bought " << Told("level 1: buys a power-up") << "\n";
    // Writes the summary from the time of the snapshot and not the present state, which in battle
    // has already moved on.
    summary << _atSnapshot;
    // As a closing game does: the progress is written on the way out.
    App().Quit();
}

// The parameter goes to the first process as its part and decides where that process quits.
class QuitAndResumeTest : public LevelResumeTest, public testing::WithParamInterface<const char*> {};

TEST_P(QuitAndResumeTest, ANewProcessResumesTheNextPreparationAsItWasAndFinishesTheLevel) {
    // A nested folder, so the run files that RunProcess puts in its parent stay out of the game's
    // data. Both processes get the same path.
    const std::filesystem::path data = DataDir() / "shared" / "data";
    std::filesystem::create_directories(data);
    const ProcessRun quit = RunProcess(GetParam(), data);
    // Stops here if the summary is empty: without it there is nothing to compare the second
    // process with.
    ASSERT_FALSE(quit.Summary.empty()) << "the first process reached wave 2's preparation";
    EXPECT_NE(quit.Facts.find("bought 1"), std::string::npos) << quit.Facts << "a power-up bought in the shop";
    // The blank after the 2 matters: without it, wave 20 would match as well.
    EXPECT_NE(quit.Summary.find("level 1 wave 2 "), std::string::npos) << quit.Summary;
    if (std::string(GetParam()) == "quit-in-battle") {
        EXPECT_NE(quit.Facts.find("quit in battle 1"), std::string::npos) << quit.Facts;
    }

    // Starts after the first process has ended, so no memory is shared and the data folder is all
    // that links the two.
    const ProcessRun resume = RunProcess("resume", data);
    EXPECT_NE(resume.Facts.find("resumed 1"), std::string::npos) << resume.Facts;
    // Holds for both quit points. A quit in battle goes back to the preparation before it, and
    // what happened in the fight is dropped.
    EXPECT_EQ(resume.Summary, quit.Summary) << "everything as it was, the gate not upgraded again";
    EXPECT_NE(resume.Facts.find("won 1 lost 0"), std::string::npos) << resume.Facts;
    // The finished level leaves no snapshot behind, so the next start wouldn't resume a level
    // already won.
    EXPECT_NE(resume.Facts.find("counter 2 snapshot 0"), std::string::npos) << resume.Facts;
}

INSTANTIATE_TEST_SUITE_P(QuitPoints, QuitAndResumeTest, testing::Values("quit-at-snapshot", "quit-in-battle"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest doesn't allow hyphens in test names, so the parts are
                             // mapped to names of their own. The comparison goes through
                             // std::string because comparing two const char pointers would compare
                             // addresses.
                             return std::string(info.param) == "quit-in-battle" ? std::string("InWave2sBattle")
                                                                                 : std::string("AtWave2sPreparation");
                         });

}  // namespace
}  // namespace game
