/*
 * Loads the statistics record in PreInit, checks its saved times in Init and rewrites its file
 * from a coroutine started in OnStart. That order matters, because the check dereferences the
 * record without testing it. Play time takes another path: the time service's tick raises a
 * counter in the progress record, which SaveProgress here does not write.
 */
#include "Source/Game/Logic/GameStatisticService.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Source/Core/Action.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/EventProgressLoaded.h"
#include "Source/Storage/ProgressService.h"
#include "Source/Utils/NetworkTimeHelper.h"

namespace game {

namespace {
constexpr const char* Extension = ".bin";
}  // namespace

void GameStatisticService::PreInit(EventVariable<int32_t>& lockCounter) {
    Service::PreInit(lockCounter);
    _sessionStatistic = game::SessionStatistic{};
    Load();
}

void GameStatisticService::Init() {
    Service::Init();
    _progressService = Get::Service<ProgressService>();
    _gameTimeService = Get::Service<GameTimeService>();
    if (_gameTimeService) {
        _gameTimeService->OnRealTimeSecond.Add(Action<>::Bind<&GameStatisticService::OnRealtimeSecond>(this));
    } else {
        engine::Log::Warning("GameStatisticService: no GameTimeService, so no play time is counted");
    }
    // The progress service stamps the running version in its own Init, later in the start order: this is
    // still the loaded record's value.
    if (_progressService && _progressService->ProgressData()) {
        // This is a copy, so LastAppVersion() keeps giving the loaded value after the progress
        // service stamps the new one.
        _sessionStatistic.LastAppVersion = _progressService->ProgressData()->LastAppVersion;
    }
    ValidateOnInit();
    Subscribe<EventProgressLoaded>([this](const EventProgressLoaded& event) { OnProgressLoaded(event); });
}

void GameStatisticService::OnStart() {
    StartCoroutine(PeriodicSavingRoutine());
}

std::string GameStatisticService::GeneralStatisticPath() {
    return (engine::DataFolder::Path() / "generalStatistic").string();
}

void GameStatisticService::Load() {
    // A load that reports success but yields no object also ends in the default, so a record
    // exists after this call either way.
    std::shared_ptr<game::GeneralStatistic> loaded;
    // A file that can't be used is kept aside by the load, so the default record written over it later
    // loses nothing.
    if (StorageUtils::TryLoadData(GeneralStatisticPath(), loaded, Extension,
                                  SerializationFactory::IsEncryptionEnabled()) &&
        loaded) {
        _generalStatistic = std::move(loaded);
    } else {
        SetupDefault();
    }
}

void GameStatisticService::Load(std::shared_ptr<game::GeneralStatistic> record) {
    if (!record) {
        engine::Log::Warning("GameStatisticService: no statistics record to load; the current one stays");
        return;
    }
    if (_generalStatistic) {
        // With 7 sessions counted here and 5 in the given record the result is 7, so taking over
        // an older record can't lower the count.
        record->SessionCount = std::max(record->SessionCount, _generalStatistic->SessionCount);
    }
    _generalStatistic = std::move(record);
    ValidateOnInit();
}

void GameStatisticService::SetupDefault() {
    _generalStatistic = std::make_shared<game::GeneralStatistic>();
    _generalStatistic->IsUseCloudSave = true;
}

void GameStatisticService::ValidateOnInit() {
    game::GeneralStatistic& statistic = *_generalStatistic;
    // Zero means there is no saved network time, so the helper isn't asked. A failed check resets
    // the value to zero, and later calls then skip the check too.
    if (statistic.CurrentNetworkTime != 0 &&
        !NetworkTimeHelper::CheckIsSystemHaveValidTime(statistic.CurrentUnixTime, statistic.EnvironmentTicks,
                                                       statistic.CurrentNetworkTime)) {
        statistic.CurrentNetworkTime = 0;
    }
}

void GameStatisticService::SaveProgress() {
    // A save made outside the routine moves the periodic one as well: with 4 seconds left, the
    // next is again 10 seconds away.
    _mandatorySave = MandatorySaveSeconds;
    StorageUtils::Save(GeneralStatisticPath(), _generalStatistic, Extension,
                       SerializationFactory::IsEncryptionEnabled());
}

void GameStatisticService::OnRealtimeSecond() {
    game::ProgressData* progress = _progressService ? _progressService->ProgressData() : nullptr;
    // The progress record is fetched on each tick, so a replaced one is counted into from then on.
    // At the largest value the count stays put, as signed overflow is undefined.
    if (progress && progress->UserTotalPlayTime < std::numeric_limits<int64_t>::max()) {
        ++progress->UserTotalPlayTime;
    }
}

void GameStatisticService::OnProgressLoaded(const EventProgressLoaded& /*event*/) {}

// Both countdowns fall once a second. From 3 and 10, the first two passes stop early, the third is
// the first check with 7 seconds left to the mandatory save, and the tenth brings that to 0 and
// writes. With no other save between, the next write comes at 20 seconds.
engine::Routine GameStatisticService::PeriodicSavingRoutine() {
    while (true) {
        // Real time: slow motion and a paused level don't hold the save back.
        co_await engine::WaitForSecondsRealtime{1};
        --_secondToNextSave;
        --_mandatorySave;
        if (_secondToNextSave > 0) {
            continue;
        }
        // From the first check on, every second is a check.
        _secondToNextSave = 1;
        if (_mandatorySave <= 0 || _needIntervalSave) {
            SaveProgress();
        }
        _needIntervalSave = false;
    }
}

}  // namespace game
