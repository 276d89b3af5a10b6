/*
 * Runs the storage services through a real application start and checks when progress and
 * installation data reach the disk and how they come back. Boot starts the services, lets start-up
 * writes finish and then hooks the file layer, so Writes() counts only what a test causes. Tests
 * move time forward with Seconds and read the resulting files directly. A test that needs an
 * existing save must write the file before it calls Boot, because loading happens during start-up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Guid.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/AtomicFile.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/GameVersion.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Core/Services/ServiceTicker.h"
#include "Source/Serialization/SerializationFactory.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/EventProgressLoaded.h"
#include "Source/Storage/InstallationDataStorageService.h"
#include "Source/Storage/ProgressService.h"
#include "Source/Storage/ProgressValidationService.h"
#include "Tests/Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using game::ProgressService;
using game::ServiceLocator;
using game::ServiceRegistration;
using game::StorageUtils;

// Boots the storage services as the game starts them, with a fake clock and a temporary data folder.
class StorageServicesTest : public zktest::EngineTest {
protected:
    static constexpr int FramesPerSecond = 60;

    StorageServicesTest() {
        // Only registers how to build the scene; the ticker object is created when Boot loads
        // "Loading".
        engine::SceneManager::Register("Loading", [](engine::Scene&) {
            engine::SceneObject::Create("ServiceTicker")->AddComponent<game::ServiceTicker>();
        });
    }

    void TearDown() override {
        // The hook captures this fixture, so it is removed before the base teardown and before the
        // members it uses are gone.
        engine::AtomicFile::SetFaultHookForTests(nullptr);
        zktest::EngineTest::TearDown();
    }

    // Boots, runs the first frame (the countdown starts there) and from then on counts the file writes.
    void Boot() {
        // Kept in a member because the entry hook reads it through this when it runs, after this
        // statement has finished.
        _registry = {ZK_SERVICE(game::ProgressValidationService),
                     ZK_SERVICE(game::InstallationDataStorageService), ZK_SERVICE(ProgressService)};
        engine::Application::SetEntryHook([this] { ServiceLocator::Init(_registry); });
        App().Boot("Loading");
        Step();
        // The key is made by the first save at the latest; make it before counting.
        game::SerializationFactory::Encoder();
        // Start-up itself saves the installation record. Waiting here, before the hook is
        // installed, keeps that write out of the count.
        StorageUtils::WaitForPendingSaves();
        engine::AtomicFile::SetFaultHookForTests([this](std::string_view stage) {
            // The hook is called with the name of a stage; counting a single stage gives one count
            // for each file written.
            if (stage == "written") {
                ++_writes;
            }
        });
    }

    // Dereferences the lookup directly, so it may be used only after Boot has registered the
    // service.
    ProgressService& Progress() { return *ServiceLocator::Get<ProgressService>(); }

    // Writes finished so far.
    int Writes() {
        // Without the wait, a save still in progress would be missed and the count would depend on
        // timing.
        StorageUtils::WaitForPendingSaves();
        return _writes.load();
    }

    // Converts to whole frames, dropping any fraction: 3.9 seconds is 234 frames and 1.05 seconds
    // is 63.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * FramesPerSecond)); }

    fs::path ProgressFile() const { return DataDir() / "progress.bin"; }

    std::string ReadFile(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFile(const fs::path& path, const std::string& text) const {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    game::SaveJson ReadSaved(const fs::path& path) const {
        // The file holds the encoder's output, so it is decrypted before it is parsed.
        return game::SaveJson::parse(game::SerializationFactory::Encoder()->Decrypt(ReadFile(path)));
    }

private:
    std::vector<ServiceRegistration> _registry;
    // Atomic, so the count stays correct when the hook runs on a different thread from the test.
    std::atomic<int> _writes{0};
};

TEST_F(StorageServicesTest, AFirstStartWritesNoProgressUntilASaveIsRequested) {
    Boot();
    // Spans two full save cycles, so a write made by the timer alone would show.
    Seconds(12);
    EXPECT_EQ(Writes(), 0);
    EXPECT_FALSE(fs::exists(ProgressFile()));

    Progress().ForceSaveProgress();
    EXPECT_EQ(Writes(), 1);
    const game::SaveJson saved = ReadSaved(ProgressFile());
    EXPECT_TRUE(engine::Guid::Parse(saved["UserID"].get<std::string>()).has_value());
    EXPECT_EQ(saved["LevelIdIncremental"], 1);
    // Comparing the dumped text also fixes the order of the keys, not just their values.
    EXPECT_EQ(saved["Cur"].dump(), R"({"Hard":0,"Soft":0})");
    EXPECT_EQ(saved["LAV"], game::ApplicationVersion);
    EXPECT_TRUE(saved["CLM"].is_null());
}

TEST_F(StorageServicesTest, ANormalRequestIsWrittenAtTheEndOfTheFiveSecondCycle) {
    Boot();
    Progress().SaveProgress(false);
    // 234 frames end before the five second mark at frame 300; the 72 frames added below bring the
    // total to 306, just past it.
    Seconds(3.9);
    EXPECT_EQ(Writes(), 0);
    Seconds(1.2);
    EXPECT_EQ(Writes(), 1);
    // Nothing more without a new request.
    Seconds(10);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(StorageServicesTest, AHighPriorityRequestIsWrittenAtTheNextSecond) {
    Boot();
    Progress().SaveProgress(false);
    Seconds(5.1);
    ASSERT_EQ(Writes(), 1);
    Progress().SaveProgress(true);
    // Even a high priority request is not written inside the call; it waits for the next one
    // second tick.
    EXPECT_EQ(Writes(), 1);
    Seconds(1.05);
    EXPECT_EQ(Writes(), 2);
    // The countdown starts a full cycle again.
    EXPECT_EQ(Progress().SecondsToNextSave(), ProgressService::SaveIntervalSeconds);
}

TEST_F(StorageServicesTest, SeveralRequestsInOneCycleGiveOneWrite) {
    Boot();
    Progress().SaveProgress(false);
    Seconds(1);
    Progress().SaveProgress(false);
    Progress().SaveProgress(true);
    // A normal request after the urgent one must neither cancel it nor add a write of its own; all
    // four share one write.
    Progress().SaveProgress(false);
    Seconds(6);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(StorageServicesTest, RequestsWhileSavingIsOffAreDropped) {
    Boot();
    // Requested while off, switched on before the cycle ends.
    Progress().ToggleSaving(false);
    // The request itself is refused while saving is off, so switching saving on again does not
    // revive it.
    Progress().SaveProgress(true);
    Progress().ToggleSaving(true);
    Seconds(6);
    EXPECT_EQ(Writes(), 0);
    // Requested while on, but off when the cycle ends: dropped, not kept for later.
    Progress().SaveProgress(false);
    Progress().ToggleSaving(false);
    Seconds(5.1);
    Progress().ToggleSaving(true);
    Seconds(10);
    EXPECT_EQ(Writes(), 0);
    Progress().ToggleSaving(false);
    // The switch also overrules a forced save.
    Progress().ForceSaveProgress();
    EXPECT_EQ(Writes(), 0);
}

TEST_F(StorageServicesTest, PausingWritesTheProgress) {
    Boot();
    // Changes the data without requesting a save, so the write counted below can only come from
    // the pause.
    Progress().ProgressData()->LevelIdIncremental = 8;
    App().SetPaused(true);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(ReadSaved(ProgressFile())["LevelIdIncremental"], 8);
    App().SetPaused(false);
    // Resuming adds no second write.
    EXPECT_EQ(Writes(), 1);
}

TEST_F(StorageServicesTest, QuittingWritesTheProgressBeforeItReturns) {
    Boot();
    Progress().ProgressData()->CompletedLevels = {1, 2};
    App().Quit();
    // Written already, without waiting: the process may end right after.
    ASSERT_TRUE(fs::exists(ProgressFile()));
    EXPECT_EQ(ReadSaved(ProgressFile())["CL"].dump(), "[1,2]");
}

TEST_F(StorageServicesTest, WithSavingOffNeitherPauseNorQuitWrites) {
    Boot();
    Progress().ToggleSaving(false);
    App().SetPaused(true);
    App().Quit();
    EXPECT_FALSE(fs::exists(ProgressFile()));
}

TEST_F(StorageServicesTest, AStoredRecordIsLoadedAndStampedWithTheRunningVersion) {
    // Written as plain JSON, without the encoder, and still accepted by the load. Fields left out
    // of the text are allowed.
    WriteFile(ProgressFile(), R"({"LevelIdIncremental":5,"LAV":"0.9","CL":[1,2,3,4]})");
    Boot();
    ASSERT_NE(Progress().ProgressData(), nullptr);
    EXPECT_EQ(Progress().ProgressData()->LevelIdIncremental, 5);
    EXPECT_EQ(Progress().ProgressData()->CompletedLevels.size(), 4u);
    // Loading replaces the version in the record with the running one; the stored "0.9" stays
    // available only through LoadedAppVersion.
    EXPECT_EQ(Progress().ProgressData()->LastAppVersion, game::ApplicationVersion);
    EXPECT_EQ(Progress().LoadedAppVersion(), "0.9");
}

TEST_F(StorageServicesTest, ACorruptProgressIsKeptAsideAndTheGameStartsFresh) {
    WriteFile(ProgressFile(), "\x01garbage that is not a save");
    Boot();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Load FAILED: "));
    // The unreadable bytes are kept exactly as they were, under a second name, so the fresh save
    // cannot destroy them.
    EXPECT_EQ(ReadFile(DataDir() / "progress.bin.corrupt"), "\x01garbage that is not a save");
    ASSERT_NE(Progress().ProgressData(), nullptr);
    EXPECT_EQ(Progress().ProgressData()->LevelIdIncremental, 1);
    Progress().ForceSaveProgress();
    EXPECT_EQ(Writes(), 1);
    // Repeated after a save to show that the new progress goes to the normal file and leaves the
    // kept copy alone.
    EXPECT_EQ(ReadFile(DataDir() / "progress.bin.corrupt"), "\x01garbage that is not a save");
    EXPECT_EQ(ReadSaved(ProgressFile())["LevelIdIncremental"], 1);
}

TEST_F(StorageServicesTest, AnnouncingTheProgressDeliversItAndThenCallsTheEndAction) {
    Boot();
    std::vector<std::string> heard;
    std::shared_ptr<game::ProgressData> delivered;
    // Subscribes before publishing. The handler keeps the shared pointer, so the record can be
    // compared after the event is gone.
    game::ServiceEventBus::Bus().Subscribe([&](const game::EventProgressLoaded& e) {
        heard.push_back("event");
        delivered = e.Progress;
    });
    EXPECT_FALSE(Progress().IsProgressInited());
    Progress().PublishProgressLoaded([&heard] { heard.push_back("end"); });
    EXPECT_TRUE(Progress().IsProgressInited());
    Step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"event", "end"}));
    // Compares pointers: listeners receive the live record that the service goes on using, not a
    // copy.
    EXPECT_EQ(delivered, Progress().ProgressDataPtr());
}

class ValidationTest : public StorageServicesTest, public testing::WithParamInterface<const char*> {};

TEST_P(ValidationTest, TheRecordPassesUnchanged) {
    // The version is pasted into the JSON text without escaping, so parameters must not contain
    // quotes or backslashes.
    WriteFile(ProgressFile(), std::string(R"({"LevelIdIncremental":3,"LAV":")") + GetParam() + "\"}");
    Boot();
    auto& progress = *Progress().ProgressData();
    // Comparing serialized text before and after covers every serialized field at once.
    const std::string before = game::SerializationFactory::SerializeWithSettings(progress);
    ServiceLocator::Get<game::ProgressValidationService>()->ValidateGame(progress);
    EXPECT_EQ(game::SerializationFactory::SerializeWithSettings(progress), before);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    // Requires the warning exactly when the version is not numeric: it must appear for such a
    // version and must be absent for a numeric one.
    EXPECT_EQ(Logs().Contains(engine::LogLevel::Warning, "not numeric"),
              !game::StorageUtils::IsNumericVersion(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EarlierVersions, ValidationTest,
                         testing::Values("1.3.9", "1.6.0", "2.0", "", "banana.1.x"));

TEST_F(StorageServicesTest, AFirstStartWritesAnEmptyInstallationRecordDuringStartUp) {
    Boot();
    const fs::path file = DataDir() / "installation_data.bin";
    // Unlike progress, this record is written without any request, so the file exists as soon as
    // Boot returns.
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(ReadSaved(file).dump(),
              R"({"InstallationId":null,"IapPurchaseHistoryData":{},"BundleExpiredHistoryData":{},)"
              R"("EventsPurchases":[],"ChestPurchaseData":{},"LastBuyID":null,"LastBuySubId":null,)"
              R"("Managers":[],"LastTenIaps":[]})");
}

TEST_F(StorageServicesTest, TheInstallationRecordLoadsBackWithTheSameValues) {
    Boot();
    auto& service = *ServiceLocator::Get<game::InstallationDataStorageService>();
    auto& model = *service.Model();
    model.InstallationId = "install-1";
    // The argument 2 becomes PurchaseCount, which the last check of this test reads back by key.
    model.IapPurchaseHistoryData.Set("kq_no_ads", std::make_shared<game::IapPurchaseHistoryModel>(2));
    model.BundleExpiredHistoryData.Set("starter", std::make_shared<game::IapHistoryModel>(1700000000));
    model.EventsPurchases = {"e1"};
    model.ChestPurchaseData.Set("gold", 3);
    model.LastBuyID = "kq_no_ads";
    model.Managers = {game::ManagerOfferType::AdsOff};
    model.LastTenIaps = {"a", "b"};
    const std::string saved = game::SerializationFactory::SerializeWithSettings(model);
    service.Save();
    // Load below reads the file, so the save has to be finished first.
    StorageUtils::WaitForPendingSaves();

    // Drops the model in memory, so the values compared below must come from the file.
    service.SetModel(nullptr);
    service.Load();
    ASSERT_NE(service.Model(), nullptr);
    EXPECT_EQ(game::SerializationFactory::SerializeWithSettings(*service.Model()), saved);
    EXPECT_EQ(service.Model()->IapPurchaseHistoryData.At("kq_no_ads")->PurchaseCount, 2);
}

}  // namespace
