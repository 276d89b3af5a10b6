/*
 * Keeps the progress record in memory and writes it to the data folder. PreInit loads or creates
 * it, Init stamps the running version, and a one-second routine begun in OnStart serves the
 * requests left by SaveProgress. Forced, periodic, pause and quit writes all go through
 * ForceSaveProgress, so SavingEnabled governs each of them.
 */
#include "Source/Storage/ProgressService.h"

#include "Engine/Core/Guid.h"
#include "Engine/Storage/DataFolder.h"
#include "Source/Core/GameVersion.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/EventProgressLoaded.h"

namespace game {

namespace {
constexpr const char* Extension = ".bin";
}  // namespace

void ProgressService::PreInit(EventVariable<int32_t>& lockCounter) {
    Service::PreInit(lockCounter);
    LoadProgress();
}

void ProgressService::Init() {
    Service::Init();
    // LoadProgress always leaves a record, but SetProgressData can put null in its place.
    if (_progressData) {
        _progressData->LastAppVersion = ApplicationVersion;
    }
}

void ProgressService::Update(float /*deltaTime*/, float /*totalTime*/) {
    UpdateSaving();
}

void ProgressService::UpdateSaving() {
    if (_progressDirty) {
        ForceSaveProgress();
        _progressDirty = false;
    }
}

void ProgressService::OnStart() {
    StartCoroutine(PeriodicSavingRoutine());
}

// A phone may end a paused game without a word, and a quitting one is gone: both write what changed.
void ProgressService::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        ForceSaveProgress();
    }
}

void ProgressService::OnApplicationQuit() {
    ForceSaveProgress();
    // Saves are queued for a worker, so quitting waits for them; otherwise the process could end
    // before the last write.
    StorageUtils::WaitForPendingSaves();
}

std::string ProgressService::ProgressDataPath() {
    return (engine::DataFolder::Path() / "progress").string();
}

void ProgressService::LoadProgress() {
    std::shared_ptr<game::ProgressData> loaded;
    if (StorageUtils::TryLoadData(ProgressDataPath(), loaded, Extension,
                                  SerializationFactory::IsEncryptionEnabled()) &&
        loaded) {
        _progressData = std::move(loaded);
        // Taken here because Init later overwrites LastAppVersion in the record. It is read
        // through _progressData, since loaded has just been moved from.
        _loadedAppVersion = _progressData->LastAppVersion;
    } else {
        _progressData = CreateNewProgress();
        _loadedAppVersion.reset();
    }
}

std::shared_ptr<game::ProgressData> ProgressService::CreateNewProgress() const {
    auto progress = std::make_shared<game::ProgressData>();
    progress->UserID = engine::Guid::NewGuid().ToString();
    progress->LastAppVersion = ApplicationVersion;
    // A new player starts at level 1, not at the field's default of 0.
    progress->LevelIdIncremental = 1;
    progress->Currencies.Set(CurrencyType::Hard, 0);
    progress->Currencies.Set(CurrencyType::Soft, 0);
    return progress;
}

void ProgressService::SaveProgress(bool highPriority) {
    if (!SavingEnabled) {
        return;
    }
    // Only marks the request; PeriodicSavingRoutine does the writing.
    _needIntervalSave = true;
    if (highPriority) {
        // The next step lowers 1 to 0 and writes at once, instead of waiting for up to five steps.
        _secondToNextSave = 1;
    }
}

void ProgressService::ForceSaveProgress() {
    if (!SavingEnabled) {
        return;
    }
    // The countdown and any pending request stay as they are, so a periodic write may still
    // follow.
    StorageUtils::Save(ProgressDataPath(), _progressData, Extension,
                       SerializationFactory::IsEncryptionEnabled());
}

engine::Routine ProgressService::PeriodicSavingRoutine() {
    while (true) {
        co_await engine::WaitForSecondsRealtime{1};
        // From 5, the steps give 4, 3, 2, 1, 0, and the fifth reaches the write. A request made
        // with 3 left is served three steps later.
        --_secondToNextSave;
        if (_secondToNextSave > 0) {
            continue;
        }
        // The countdown restarts even when nothing was requested, so an ordinary request joins the
        // cycle already running.
        _secondToNextSave = SaveIntervalSeconds;
        if (_needIntervalSave) {
            ForceSaveProgress();
        }
        _needIntervalSave = false;
    }
}

void ProgressService::PublishProgressLoaded(std::function<void()> end) {
    _isProgressInited = true;
    EventProgressLoaded event;
    // Subscribers share the live record, not a copy, so their changes are part of later saves.
    event.Progress = _progressData;
    PublishCoroutine(std::move(event), std::move(end));
}

}  // namespace game
