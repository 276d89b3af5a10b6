#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Core/ThreadPool.h"
#include "Engine/Net/FakeUdpNetwork.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Time/Time.h"
#include "Source/Core/GameVersion.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Logic/AppRating/AppRatingService.h"
#include "Source/Game/Logic/GameStatisticService.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Source/Serialization/Encryptor.h"
#include "Source/Serialization/SerializationFactory.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/ProgressService.h"
#include "Source/Storage/ProgressValidationService.h"
#include "Source/Utils/DateTimeUtils.h"
#include "Source/Utils/NetworkTimeHelper.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ServiceBoot.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using game::GameStatisticService;
using game::GeneralStatistic;
using game::NetworkTimeHelper;
using game::ServiceLocator;

// The fake device clock's start: 2024-01-01 00:00:00 UTC, one hour of uptime.
constexpr int64_t DeviceStart = 1704067200;
constexpr int64_t DeviceUptime = 3600;

// A new record on the fake clock, as a first start writes it.
constexpr const char* DefaultRecord =
    R"({"SessionCount":0,"SessionStartTime":"2024-01-01T00:00:00Z","AppRatingUsingCount":0,)"
    R"("AppRatingUsed":false,"ActionTimeData":{},"AvailableData":{},"SfxMute":false,"UiMute":false,)"
    R"("MusicMute":false,"IsUseCloudSave":true,"DeviceID":null,"ConfigsVersion":null,)"
    R"("VirtualConfigsVersion":null,"GameConfigs":{},"KeyCountData":{},"EnvironmentTicks":0,)"
    R"("CurrentUnixTime":0,"CurrentNetworkTime":0,"RewardedVideoCounter":0,"QuestAdditionalCountData":{},)"
    R"("IsAdvertiseTrackingEnabled":true,"IDFA":"00000000-0000-0000-0000-000000000000","SpendCounter":0.0,)"
    R"("IsTestUser":false,"AdRevenue":0.0,"MedianComfortPrice":0.0,"LastCloudUnixTime":0})";

// Every member away from its constructor value; the clock values past 2038 and past a 32-bit uptime.
constexpr const char* FilledRecord =
    R"({"SessionCount":3,"SessionStartTime":"2023-05-06T07:08:09.5Z","AppRatingUsingCount":2,)"
    R"("AppRatingUsed":true,"ActionTimeData":{"FirstLaunch":"2023-05-06T10:08:09+03:00"},)"
    R"("AvailableData":{"Chest":true},"SfxMute":true,"UiMute":false,"MusicMute":true,"IsUseCloudSave":false,)"
    R"("DeviceID":"device-1","ConfigsVersion":"42",)"
    R"("VirtualConfigsVersion":{"Major":1,"Minor":2,"Build":3,"Revision":4},)"
    R"("GameConfigs":{"ab":"b","none":null},"KeyCountData":{"keys":7},"EnvironmentTicks":5000000000,)"
    R"("CurrentUnixTime":2208988800,"CurrentNetworkTime":2208988805,"RewardedVideoCounter":9,)"
    R"("QuestAdditionalCountData":{"q":-1},"IsAdvertiseTrackingEnabled":false,"IDFA":"abc",)"
    R"("SpendCounter":1.5,"IsTestUser":true,"AdRevenue":0.25,"MedianComfortPrice":100.0,)"
    R"("LastCloudUnixTime":77})";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The statistics service started by the locator with the services it works with, on a device without
// network: the time server's name never resolves.
class GameStatisticServiceTest : public zktest::EngineTest {
protected:
    static constexpr int FramesPerSecond = 60;

    GameStatisticServiceTest() {
        NetworkTimeHelper::SetServerHost("time.test");
        NetworkTimeHelper::SetSocketFactory([net = Net] { return net->MakeSocket(); });
    }

    void TearDown() override {
        engine::AtomicFile::SetFaultHookForTests(nullptr);
        zktest::EngineTest::TearDown();
    }

    // Boots, runs the first frame (the countdowns start there) and from then on counts the file writes.
    void Boot() {
        zktest::BootServices(App(), {ZK_SERVICE(game::ProgressValidationService),
                                     ZK_SERVICE(game::AppRatingService), ZK_SERVICE(GameStatisticService),
                                     ZK_SERVICE(game::GameTimeService), ZK_SERVICE(game::ProgressService)});
        Step();
        // The key is made by the first save at the latest; make it before counting.
        game::SerializationFactory::Encoder();
        game::StorageUtils::WaitForPendingSaves();
        engine::AtomicFile::SetFaultHookForTests([this](std::string_view stage) {
            if (stage == "written") {
                ++_writes;
            }
        });
    }

    static GameStatisticService& Statistics() { return *ServiceLocator::Get<GameStatisticService>(); }
    static GeneralStatistic& Record() { return *Statistics().GeneralStatistic(); }
    static game::ProgressData& Progress() {
        return *ServiceLocator::Get<game::ProgressService>()->ProgressData();
    }

    int Writes() {
        game::StorageUtils::WaitForPendingSaves();
        return _writes.load();
    }

    void Seconds(double seconds) { Step(static_cast<int>(seconds * FramesPerSecond)); }

    fs::path StatisticsFile() const { return DataDir() / "generalStatistic.bin"; }

    // The file's record, unscrambled.
    std::string Saved() {
        game::StorageUtils::WaitForPendingSaves();
        return game::SerializationFactory::Encoder()->Decrypt(ReadFile(StatisticsFile()));
    }
    game::SaveJson SavedJson() { return game::SaveJson::parse(Saved()); }

    void WriteScrambled(const fs::path& path, const std::string& json) {
        WriteFile(path, game::SerializationFactory::Encoder()->Encrypt(json));
    }

    std::shared_ptr<engine::FakeUdpNetwork> Net = std::make_shared<engine::FakeUdpNetwork>();

private:
    std::atomic<int> _writes{0};
};

TEST_F(GameStatisticServiceTest, TheRecordWritesItsKeysInOrder) {
    GeneralStatistic record;
    record.IsUseCloudSave = true;
    EXPECT_EQ(game::ToSaveText(record), DefaultRecord);

    GeneralStatistic filled;
    game::FromSaveJson(game::SaveJson::parse(FilledRecord), filled);
    EXPECT_EQ(game::ToSaveText(filled), FilledRecord);
    EXPECT_EQ(filled.EnvironmentTicks, 5000000000);
    EXPECT_EQ(filled.CurrentUnixTime, 2208988800);
    ASSERT_NE(filled.VirtualConfigsVersion, nullptr);
    EXPECT_EQ(filled.VirtualConfigsVersion->Revision, 4);
    EXPECT_FALSE(filled.GameConfigs.At("none").has_value());
}

TEST_F(GameStatisticServiceTest, AFirstStartWritesTheDefaultRecordTenSecondsAfterStartThenEveryTen) {
    Boot();
    Seconds(9.9);
    EXPECT_EQ(Writes(), 0);
    EXPECT_FALSE(fs::exists(StatisticsFile()));
    Seconds(0.2);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(Saved(), DefaultRecord);
    Seconds(9.7);
    EXPECT_EQ(Writes(), 1);
    Seconds(0.2);
    EXPECT_EQ(Writes(), 2);
}

TEST_F(GameStatisticServiceTest, AStoredRecordIsLoadedBeforeAnyInitAndWrittenBackAsItWas) {
    // Values past 2038 and an uptime past 32 bits of milliseconds fit.
    WriteScrambled(StatisticsFile(), FilledRecord);
    Boot();
    EXPECT_TRUE(Record().AppRatingUsed);
    EXPECT_EQ(Record().CurrentUnixTime, 2208988800);
    EXPECT_EQ(Record().EnvironmentTicks, 5000000000);
    Seconds(10.1);
    ASSERT_EQ(Writes(), 1);
    // The saved times do not agree with this device's clocks, so the saved network time is dropped.
    game::SaveJson expected = game::SaveJson::parse(FilledRecord);
    expected["CurrentNetworkTime"] = 0;
    EXPECT_EQ(Saved(), expected.dump());
}

TEST_F(GameStatisticServiceTest, ARatingWritesAtOnceAndRestartsTheTenSeconds) {
    Boot();
    Seconds(7.05);
    ServiceLocator::Get<game::AppRatingService>()->Rate(4);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(SavedJson()["AppRatingUsed"], true);
    // No write at second 10: the next is ten seconds after the rating.
    Seconds(9.8);
    EXPECT_EQ(Writes(), 1);
    Seconds(0.3);
    EXPECT_EQ(Writes(), 2);
}

TEST_F(GameStatisticServiceTest, TheRecordIsTakenWhenTheSaveIsAskedNotWhenTheWorkerWrites) {
    Boot();
    // Hold every worker, so that the save can only be written after the record has changed.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<size_t> held{0};
    const size_t workers = engine::ThreadPool::Shared().ThreadCount();
    for (size_t i = 0; i < workers; ++i) {
        engine::ThreadPool::Shared().Enqueue([released, &held] {
            ++held;
            released.wait();
        });
    }
    while (held.load() < workers) {
        std::this_thread::yield();
    }
    Record().SessionCount = 5;
    Statistics().SaveProgress();
    Record().SessionCount = 6;
    release.set_value();
    EXPECT_EQ(SavedJson()["SessionCount"], 5);
}

// A statistics file that can't be used: it is kept aside, and the default record written ten seconds later
// goes to a file of its own.
class UnusableStatisticsTest : public GameStatisticServiceTest,
                               public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(UnusableStatisticsTest, IsKeptAsideBeforeTheDefaultRecordIsWritten) {
    const std::string content = GetParam().second;
    WriteFile(StatisticsFile(), content);
    Boot();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Load FAILED: "));
    EXPECT_EQ(ReadFile(DataDir() / "generalStatistic.bin.corrupt"), content);
    EXPECT_FALSE(Record().AppRatingUsed);
    EXPECT_TRUE(Record().IsUseCloudSave);
    Seconds(10.1);
    ASSERT_EQ(Writes(), 1);
    EXPECT_EQ(Saved(), DefaultRecord);
    EXPECT_EQ(ReadFile(DataDir() / "generalStatistic.bin.corrupt"), content);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableStatisticsTest,
    testing::Values(
        std::pair<std::string, std::string>("NotJson", "\x01garbage that is not a save"),
        std::pair<std::string, std::string>("WrongType", R"({"AppRatingUsed":true,"SessionCount":"many"})"),
        std::pair<std::string, std::string>("NullDate", R"({"AppRatingUsed":true,"SessionStartTime":null})"),
        std::pair<std::string, std::string>("List", "[1,2,3]"),
        // Scrambled with another installation's key: it passes through the unscramble unchanged.
        std::pair<std::string, std::string>("OtherKey", game::Encryptor(std::string("another-installation"))
                                                            .Encrypt(R"({"AppRatingUsed":true})"))),
    [](const auto& info) { return info.param.first; });

TEST_F(GameStatisticServiceTest, AReplacingRecordKeepsTheLargerSessionCount) {
    Boot();
    struct Case {
        int32_t current;
        int32_t given;
        int32_t kept;
    };
    for (const Case& c : {Case{5, 3, 5}, Case{3, 7, 7}, Case{4, 4, 4}, Case{0, 0, 0}}) {
        Record().SessionCount = c.current;
        Record().AppRatingUsed = false;
        auto given = std::make_shared<GeneralStatistic>();
        given->SessionCount = c.given;
        given->AppRatingUsed = true;
        Statistics().Load(given);
        EXPECT_EQ(Statistics().GeneralStatistic(), given.get()) << c.current << " " << c.given;
        EXPECT_EQ(Record().SessionCount, c.kept) << c.current << " " << c.given;
        EXPECT_TRUE(Record().AppRatingUsed);
    }
    GeneralStatistic* before = Statistics().GeneralStatistic();
    Statistics().Load(nullptr);
    EXPECT_EQ(Statistics().GeneralStatistic(), before);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no statistics record to load"));
}

TEST_F(GameStatisticServiceTest, AReplacingRecordHasItsSavedTimesChecked) {
    Boot();
    auto agreeing = std::make_shared<GeneralStatistic>();
    agreeing->EnvironmentTicks = DeviceUptime - 100;
    agreeing->CurrentUnixTime = DeviceStart - 100;
    agreeing->CurrentNetworkTime = DeviceStart - 90;
    auto moved = std::make_shared<GeneralStatistic>(*agreeing);
    moved->CurrentUnixTime -= 3600;

    Statistics().Load(moved);
    EXPECT_EQ(Record().CurrentNetworkTime, 0);
    EXPECT_FALSE(NetworkTimeHelper::IsHaveNotCheatedTime);
    Statistics().Load(agreeing);
    EXPECT_EQ(Record().CurrentNetworkTime, DeviceStart - 90);
    EXPECT_TRUE(NetworkTimeHelper::IsHaveNotCheatedTime);
}

// Play time counts whole seconds of game time; the statistics save goes on in real time whatever the scale.
class PlayTimeTest : public GameStatisticServiceTest,
                     public testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(PlayTimeTest, CountsGameTimeWhileTheSaveRunsOnRealTime) {
    const auto [scale, played] = GetParam();
    Boot();
    const int64_t before = Progress().UserTotalPlayTime;
    engine::Time::SetTimeScale(scale);
    // Each save finishes before the next is due: a save still queued when the next one comes is overtaken and
    // dropped, which a busy machine would otherwise make happen here.
    for (int i = 0; i < 301; ++i) {
        Seconds(0.1);
        game::StorageUtils::WaitForPendingSaves();
    }
    EXPECT_EQ(Progress().UserTotalPlayTime - before, played);
    EXPECT_EQ(Writes(), 3);
}

INSTANTIATE_TEST_SUITE_P(Scales, PlayTimeTest,
                         testing::Values(std::make_pair(1.0f, 30), std::make_pair(0.5f, 15),
                                         std::make_pair(0.0f, 0)),
                         [](const auto& info) { return "Scale" + std::to_string(info.index); });

// A device without network, whose saved times were recorded together: when its clock has moved by its uptime
// since (give or take 4 s), the saved network time moved on by that uptime becomes the trusted clock.
struct SavedTimes {
    const char* name;
    int64_t deviceNow;
    int64_t uptimeNow;
    int64_t savedTicks;
    int64_t savedUnix;
    int64_t savedNetwork;
    bool trusted;
};

void PrintTo(const SavedTimes& times, std::ostream* out) {
    *out << times.name;
}

class OfflineClockTest : public GameStatisticServiceTest, public testing::WithParamInterface<SavedTimes> {};

TEST_P(OfflineClockTest, TrustsTheClockOnlyWhenTheSavedTimesAgree) {
    const SavedTimes& c = GetParam();
    Clock().SetUtcNow(game::DateTimeUtils::UnixTimeToDateTime(c.deviceNow));
    Clock().SetUptimeMilliseconds(c.uptimeNow * 1000);
    game::SaveJson saved = game::SaveJson::parse(DefaultRecord);
    saved["EnvironmentTicks"] = c.savedTicks;
    saved["CurrentUnixTime"] = c.savedUnix;
    saved["CurrentNetworkTime"] = c.savedNetwork;
    WriteScrambled(StatisticsFile(), saved.dump());

    Boot();
    EXPECT_EQ(NetworkTimeHelper::IsHaveNotCheatedTime, c.trusted);
    EXPECT_FALSE(NetworkTimeHelper::IsSync);
    const int64_t kept = c.trusted ? c.savedNetwork : 0;
    EXPECT_EQ(Record().CurrentNetworkTime, kept);
    if (c.trusted) {
        const int64_t uptimeChange =
            c.uptimeNow > c.savedTicks ? c.uptimeNow - c.savedTicks : c.savedTicks - c.uptimeNow;
        const auto expected = game::DateTimeUtils::UnixTimeToDateTime(c.savedNetwork + uptimeChange);
        EXPECT_NEAR(duration<double>(NetworkTimeHelper::GetTime() - expected).count(), 0.0, 0.1);
        // The trusted clock moves on with real time, asks no server, and the device clock no longer moves it.
        Clock().SetUtcNow(game::DateTimeUtils::UnixTimeToDateTime(c.deviceNow + 86400));
        Seconds(3);
        EXPECT_NEAR(duration<double>(NetworkTimeHelper::GetTime() - expected).count(), 3.0, 0.1);
        EXPECT_TRUE(Net->Sent().empty());
        EXPECT_FALSE(NetworkTimeHelper::IsRequestInProcess());
    }
    // What the check decided reaches the file.
    Seconds(10.1);
    EXPECT_EQ(SavedJson()["CurrentNetworkTime"], kept);
}

// 2040-01-01 00:00:00 UTC, with thirty days of uptime.
constexpr int64_t Past2038 = 2208988800;
constexpr int64_t ThirtyDays = 30 * 86400;

INSTANTIATE_TEST_SUITE_P(
    SavedTimes, OfflineClockTest,
    testing::Values(SavedTimes{"Agreeing", DeviceStart, DeviceUptime, DeviceUptime - 600, DeviceStart - 600,
                               DeviceStart - 593, true},
                    SavedTimes{"FourSecondsOfDrift", DeviceStart, DeviceUptime, DeviceUptime - 600,
                               DeviceStart - 604, DeviceStart - 593, true},
                    SavedTimes{"FiveSecondsOfDrift", DeviceStart, DeviceUptime, DeviceUptime - 600,
                               DeviceStart - 605, DeviceStart - 593, false},
                    SavedTimes{"ClockMovedAnHour", DeviceStart, DeviceUptime, DeviceUptime - 600,
                               DeviceStart - 4200, DeviceStart - 593, false},
                    SavedTimes{"RebootedSince", DeviceStart, DeviceUptime, DeviceUptime + 5000,
                               DeviceStart - 600, DeviceStart - 593, false},
                    SavedTimes{"NoSavedNetworkTime", DeviceStart, DeviceUptime, DeviceUptime - 600,
                               DeviceStart - 600, 0, false},
                    SavedTimes{"Past2038AndThirtyDaysUp", Past2038, ThirtyDays, ThirtyDays - 600,
                               Past2038 - 600, Past2038 - 593, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStatisticServiceTest, TheValidationReadsThePreviousVersionFromTheStatistics) {
    WriteFile(DataDir() / "progress.bin", R"({"LevelIdIncremental":4,"LAV":"1.3.2"})");
    Boot();
    // Taken before the progress service stamped the running version.
    EXPECT_EQ(Statistics().SessionStatistic().LastAppVersion, "1.3.2");
    EXPECT_EQ(Progress().LastAppVersion, game::ApplicationVersion);
    auto& validation = *ServiceLocator::Get<game::ProgressValidationService>();
    EXPECT_EQ(validation.PreviousAppVersion(), "1.3.2");

    Statistics().SessionStatistic().LastAppVersion = "2.0-beta";
    validation.ValidateGame(Progress());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "\"2.0-beta\", which is not numeric"));
}

}  // namespace
