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
    // cannot be read, so that a caller never mistakes an unreadable file for a missing one.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    // Called at the stages "written" (temporary file written, not yet synced) and "flushed" (synced,
    // not yet renamed); a hook that throws stands for a crash there. An empty function removes it.
    static void SetFaultHookForTests(std::function<void(std::string_view stage)> hook);
};

}  // namespace engine
