#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Routines/Routine.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Utils/DateTimeUtils.h"

namespace game {

// Owns the player's progress record: loads it from "progress.bin" before any service's Init, lets the game
// change it in place, and writes it when asked: by a countdown of real seconds, at once when forced, and when
// the application pauses or quits.
class ProgressService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};
    // Seconds of the save countdown.
    static constexpr int32_t SaveIntervalSeconds = 5;

    void PreInit(EventVariable<int32_t>& lockCounter) override;
    void Init() override;
    void Update(float deltaTime, float totalTime) override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    // The loaded or new record; none before PreInit.
    game::ProgressData* ProgressData() const { return _progressData.get(); }
    const std::shared_ptr<game::ProgressData>& ProgressDataPtr() const { return _progressData; }
    void SetProgressData(std::shared_ptr<game::ProgressData> progress) {
        _progressData = std::move(progress);
    }

    // The data folder joined with "progress", without the extension.
    static std::string ProgressDataPath();

    // LastAppVersion as the loaded file held it, before this run stamped its own version; none for a new
    // record.
    const std::optional<std::string>& LoadedAppVersion() const { return _loadedAppVersion; }

    void LoadProgress();
    std::shared_ptr<game::ProgressData> CreateNewProgress() const;

    // While saving is on, the record is written at the end of the countdown: at the next one-second step
    // with high priority, else within five seconds. Requests in one cycle give one write.
    void SaveProgress(bool highPriority);
    // While saving is on, queues a write of the record now.
    void ForceSaveProgress();
    // While off, requests and forced saves do nothing, and a pending request is dropped.
    void ToggleSaving(bool active) { SavingEnabled = active; }

    void SetProgressInited() { _isProgressInited = true; }
    // True once the loaded record has been announced.
    bool IsProgressInited() const { return _isProgressInited; }
    // Marks the record as announced and starts delivering EventProgressLoaded across frames; returns at once.
    // end runs after the last subscriber.
    void PublishProgressLoaded(std::function<void()> end = {});

    bool SavingEnabled = true;
    DateTime LastSaveTime{};

    // The countdown, for tests.
    int32_t SecondsToNextSave() const { return _secondToNextSave; }

private:
    void UpdateSaving();
    engine::Routine PeriodicSavingRoutine();

    std::shared_ptr<game::ProgressData> _progressData;
    std::optional<std::string> _loadedAppVersion;
    bool _progressDirty = false;
    bool _needIntervalSave = false;
    bool _isProgressInited = false;
    int32_t _secondToNextSave = SaveIntervalSeconds;
};

}  // namespace game
