#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Source/Game/BaseManager.h"

namespace game {

class ProgressService;
struct LevelModel;
struct ProgressData;

// The level snapshot: the level in progress kept in the progress record (ProgressData.CurrentLevelModel), so
// that a player who leaves can resume at the last wave's preparation. A level manager; the gameplay stage
// makes it first.
//
// The snapshot is a copy of the level taken in one moment on the main thread: the buildings' records are
// copied too, so a building's later production never shows in a save next to older balances.
class LevelModelManager : public BaseManager {
public:
    LevelModelManager();

    // The progress record's snapshot; a new empty one, stored in the record, when it holds none. nullptr
    // (logged) without a progress record.
    std::shared_ptr<LevelModel> GetOrCreateModel();
    // Fills the snapshot from the running level and asks for a quick save. A call from another thread is
    // handed to the main thread.
    void SaveCurrentLevel();

    // Why the snapshot can't be resumed on this game's tables and level templates; none when it can.
    static std::optional<std::string> FindFault(const LevelModel& model);
    // True when the progress holds a snapshot that can be resumed. A damaged one is said in one line, dropped
    // from the progress and a quick save is asked for, so the level starts afresh. While the levels table
    // can't be read the snapshot is kept for a later start, and not resumed.
    static bool HasResumableSnapshot(ProgressData& progress);

private:
    void Fill(LevelModel& model) const;
    ProgressService* Progress();

    ProgressService* _progressService = nullptr;
};

}  // namespace game
