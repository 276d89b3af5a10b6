#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Routines/Routine.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Game/Logic/GeneralStatistic.h"
#include "Source/Game/Logic/SessionStatistic.h"
#include "Source/Storage/ILastAppVersionSource.h"

namespace game {

class ProgressService;
class GameTimeService;
class EventProgressLoaded;

// Keeps the statistics about the player and the device: GeneralStatistic across runs, in
// "generalStatistic.bin", and SessionStatistic for this run. The record is loaded before any Init, its saved
// clock-check values are checked in Init (which may make the network time helper's clock trusted without a
// query), and it is written every ten seconds of real time from the first frame on, and at once when asked.
// It also counts the seconds of game time played into the progress record.
class GameStatisticService : public Service, public ILastAppVersionSource {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 1100};
    // Seconds of real time to the first check of the save countdown, and between two writes.
    static constexpr int32_t FirstCheckSeconds = 3;
    static constexpr int32_t MandatorySaveSeconds = 10;

    void PreInit(EventVariable<int32_t>& lockCounter) override;
    void Init() override;
    void OnStart() override;

    // Loads the file, or sets up the default record when there is none or it could not be used (an unusable
    // file is kept aside first).
    void Load();
    // The given record replaces the current one; the larger of the two session counts is kept. Then its
    // clock-check values are checked. A missing record changes nothing.
    void Load(std::shared_ptr<game::GeneralStatistic> record);
    // A new record with IsUseCloudSave set.
    void SetupDefault();
    // Drops the saved network time when the saved times no longer agree with the device's clocks.
    void ValidateOnInit();
    // Writes the record now (serialised here, written on a worker) and restarts the ten seconds.
    void SaveProgress();
    void Validate() {}

    game::GeneralStatistic* GeneralStatistic() const { return _generalStatistic.get(); }
    game::SessionStatistic& SessionStatistic() { return _sessionStatistic; }
    const game::SessionStatistic& SessionStatistic() const { return _sessionStatistic; }
    // The data folder joined with "generalStatistic", without the extension.
    static std::string GeneralStatisticPath();

    std::optional<std::string> LastAppVersion() const override { return _sessionStatistic.LastAppVersion; }

    // The save countdown, for tests.
    int32_t SecondsToNextSave() const { return _secondToNextSave; }
    int32_t SecondsToMandatorySave() const { return _mandatorySave; }

private:
    void OnRealtimeSecond();
    void OnProgressLoaded(const EventProgressLoaded& event);
    engine::Routine PeriodicSavingRoutine();

    std::shared_ptr<game::GeneralStatistic> _generalStatistic;
    ProgressService* _progressService = nullptr;
    GameTimeService* _gameTimeService = nullptr;
    game::SessionStatistic _sessionStatistic;
    int32_t _secondToNextSave = FirstCheckSeconds;
    int32_t _mandatorySave = MandatorySaveSeconds;
    bool _needIntervalSave = false;
};

}  // namespace game
