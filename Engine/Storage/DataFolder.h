#pragma once

#include <filesystem>

namespace engine {

// The folder where the game keeps what must outlive a run (saves, preferences, analytics).
// Thread-safe: save workers read it.
class DataFolder {
public:
    // Uses this folder from now on (the --data-dir flag, tests).
    static void SetPath(std::filesystem::path path);
    // The folder, created on first use. Unless set, the per-user folder:
    // $XDG_DATA_HOME/zonekeep, else $HOME/.local/share/zonekeep.
    static std::filesystem::path Path();
    // Forgets a set path; the next Path() works out the per-user folder again.
    static void Reset();

    // The per-user folder from the environment, without creating it.
    static std::filesystem::path DefaultPath();
};

}  // namespace engine
