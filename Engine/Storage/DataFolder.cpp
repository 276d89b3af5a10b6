#include "Engine/Storage/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Storage/AtomicFile.h"

namespace engine {

namespace {

constexpr const char* FolderName = "zonekeep";

struct DataFolderState {
    std::mutex mutex;
    std::optional<std::filesystem::path> path;
    bool created = false;
    // Once per folder: a failure to create it is logged the first time only, and the temporary files of
    // interrupted writes are cleared the first time it is there.
    bool failureLogged = false;
    bool cleared = false;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

// An unset, empty or relative variable counts as absent: a relative data home would depend on
// the working directory.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("DataFolder", [] { DataFolder::Reset(); }, ResetPhase::Engine);

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return *dataHome / FolderName;
    }
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return *home / ".local" / "share" / FolderName;
    }
    auto fallback = std::filesystem::current_path() / FolderName;
    Log::Warning(fmt::format("Neither XDG_DATA_HOME nor HOME is set; keeping data in {}", fallback.string()));
    return fallback;
}

void DataFolder::SetPath(std::filesystem::path path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.path = std::move(path);
    s.created = false;
    s.failureLogged = false;
    s.cleared = false;
}

std::filesystem::path DataFolder::Path() {
    auto& s = State();
    std::filesystem::path path;
    std::string failure;
    bool clear = false;
    // The per-user folder is worked out outside the lock, since that may log.
    std::optional<std::filesystem::path> fallback;
    while (true) {
        {
            std::lock_guard lock(s.mutex);
            if (!s.path && fallback) {
                s.path = std::move(fallback);
                s.created = false;
                s.failureLogged = false;
                s.cleared = false;
            }
            if (s.path) {
                if (!s.created) {
                    std::error_code error;
                    std::filesystem::create_directories(*s.path, error);
                    if (!error) {
                        s.created = true;
                    } else if (!s.failureLogged) {
                        s.failureLogged = true;
                        failure = error.message();
                    }
                }
                if (s.created && !s.cleared) {
                    s.cleared = true;
                    clear = true;
                }
                path = *s.path;
                break;
            }
        }
        fallback = DefaultPath();
    }
    if (!failure.empty()) {
        // Reads then find nothing and writes fail with their own message; creating it is tried again at
        // every use, but said once.
        Log::Error(fmt::format("Could not create the data folder {}: {}", path.string(), failure));
    }
    if (clear) {
        // Before this run writes anything here: what an interrupted earlier run left behind goes.
        if (int removed = AtomicFile::RemoveStaleTemporaries(path); removed > 0) {
            Log::Info(fmt::format("Removed {} stale temporary file{} of interrupted saves from {}", removed,
                                  removed == 1 ? "" : "s", path.string()));
        }
    }
    return path;
}

void DataFolder::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.path.reset();
    s.created = false;
    s.failureLogged = false;
    s.cleared = false;
}

}  // namespace engine
