#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that survive an interruption: after a crash or power loss at any point the file
// holds either its old content or its new content, never a mix. Thread-safe for different files;
// writers of the same file must take turns (the saves share one lock).
class AtomicFile {
public:
    // Writes a temporary file beside the target ("<file>.tmp.<unique>"), syncs it to disk, renames it
    // over the target and syncs the folder. Throws std::runtime_error on failure, after removing the
    // temporary file; the target is then untouched.
    static void Write(const std::filesystem::path& path, std::string_view content);
    // The whole file; nothing when it does not exist. Throws std::runtime_error when it exists but
    // cannot be read, so that a caller never mistakes an unreadable file for a missing one; that includes
    // anything that is not a regular file (a FIFO, a device, a folder), which is refused without waiting
    // on it.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    // Moves a damaged file out of the way, to the first free name of "<file>.corrupt", "<file>.corrupt.2",
    // "<file>.corrupt.3", ..., copying it when it cannot be moved; an earlier copy is never overwritten.
    // Returns the new name. Throws std::runtime_error when the file can be neither moved nor copied.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);

    // Removes the temporary files that interrupted writes left in the folder ("<file>.tmp.<pid>.<n>" of a
    // process that no longer runs) and returns how many went. Files of a running process are left alone.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    // Called at the stages "written" (temporary file written, not yet synced) and "flushed" (synced,
    // not yet renamed); a hook that throws stands for a crash there. An empty function removes it.
    static void SetFaultHookForTests(std::function<void(std::string_view stage)> hook);
};

}  // namespace engine
