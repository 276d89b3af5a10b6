/*
 * Replaces files whole, so that a reader finds either the old content or the new. Write fills a
 * temporary file beside the target, syncs and closes it, renames it over the target and then syncs
 * the folder; TempFile cleans up if any step before the rename's success throws. ReadAll,
 * KeepAside and RemoveStaleTemporaries cover reading, setting a file aside and clearing what ended
 * processes left. The temporary name carries the process id, which ties CreateTemp to
 * RemoveStaleTemporaries.
 */
#include "Engine/Storage/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <limits>
#include <mutex>
#include <optional>
#include <regex>
#include <stdexcept>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

struct HookState {
    std::mutex mutex;
    std::function<void(std::string_view)> hook;
};

// Built on first use, so code running during static initialization in another source file can
// already set the hook.
HookState& Hook() {
    static HookState state;
    return state;
}

void RunHook(std::string_view stage) {
    std::function<void(std::string_view)> hook;
    {
        auto& h = Hook();
        std::lock_guard lock(h.mutex);
        // Copied under the lock but called outside it, so a hook may itself call
        // SetFaultHookForTests without deadlock. A hook that throws ends Write at that stage.
        hook = h.hook;
    }
    if (hook) {
        hook(stage);
    }
}

std::string ErrorText(int error) {
    return std::system_category().message(error);
}

[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view what, int error) {
    throw std::runtime_error(
        fmt::format("Could not write {}: {}: {}", path.string(), what, ErrorText(error)));
}

// Closes the descriptor and removes the temporary file unless the write got through.
class TempFile {
public:
    TempFile(std::filesystem::path path, int fd) : _path(std::move(path)), _fd(fd) {}
    ~TempFile() {
        if (_fd >= 0) {
            ::close(_fd);
        }
        if (!_kept) {
            ::unlink(_path.c_str());
        }
    }
    // Without copy or move, the object can leave CreateTemp only as a directly returned temporary,
    // which C++17 builds in place. Naming it in a local variable first would not compile.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return _fd; }
    const std::filesystem::path& Path() const { return _path; }
    // Closes now, so that a failing close is seen.
    int Close() {
        int result = ::close(_fd);
        // Cleared even when close fails, so the destructor never closes a number that may by then
        // belong to another file.
        _fd = -1;
        return result;
    }
    void Keep() { _kept = true; }

private:
    std::filesystem::path _path;
    int _fd;
    bool _kept = false;
};

// The file goes in the target's own folder because rename cannot cross file systems. The names
// look like "save.json.tmp.4321.0"; RemoveStaleTemporaries parses this form, so change both
// together.
TempFile CreateTemp(const std::filesystem::path& path) {
    static std::atomic<uint64_t> counter{0};
    // A stale temporary file left by a crash may hold a name already: O_EXCL refuses it, and the next
    // name is tried.
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // The atomic counter gives threads of one process different names, and it moves on after a
        // clash.
        auto name = fmt::format("{}.tmp.{}.{}", path.filename().string(), ::getpid(), counter.fetch_add(1));
        auto tempPath = path.parent_path() / name;
        // Owner-only: the files hold the player's data and keys.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            return TempFile(tempPath, fd);
        }
        // Saved at once, since building the message may change errno.
        int error = errno;
        if (error != EEXIST) {
            Fail(path, fmt::format("cannot create the temporary file {}", tempPath.string()), error);
        }
    }
    Fail(path, "no free temporary file name", EEXIST);
}

void WriteFully(const TempFile& temp, const std::filesystem::path& path, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    // write may take only part of the data: if 4 of 10 bytes go through, the next call starts at
    // byte 4 with 6 left. Empty content skips the loop and leaves an empty file.
    while (left > 0) {
        ssize_t written = ::write(temp.Fd(), data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(path, "writing the temporary file failed", errno);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
}

// The rename is an entry in the folder, which a power cut can lose until the folder itself is
// synced. The content is already in place by now, so failure only warns.
void SyncFolder(const std::filesystem::path& folder, const std::filesystem::path& path) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int error = 0;
    if (fd < 0) {
        error = errno;
    } else {
        if (::fsync(fd) != 0) {
            error = errno;
        }
        ::close(fd);
    }
    // Some file systems cannot sync a folder (EINVAL); the new file is in place either way.
    if (error != 0 && error != EINVAL) {
        Log::Warning(
            fmt::format("Wrote {} but could not sync its folder: {}", path.string(), ErrorText(error)));
    }
}

// Exists for its initializer, which registers the reset during static initialization.
[[maybe_unused]] const bool Registered =
    StaticReset::Register("AtomicFile", [] { AtomicFile::SetFaultHookForTests(nullptr); }, ResetPhase::Engine);

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view content) {
    if (!path.has_filename()) {
        throw std::runtime_error(fmt::format("Could not write {}: the path names no file", path.string()));
    }
    // A bare file name has an empty parent path, which cannot be opened as a folder; "." stands
    // for the same place.
    auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    TempFile temp = CreateTemp(path);
    WriteFully(temp, path, content);
    // At "written" the data is not yet synced and the target is untouched; at "flushed" only the
    // rename is left to do.
    RunHook("written");
    // Must come before the rename. Otherwise a crash could leave the target's name on a file whose
    // data never reached the disk.
    if (::fsync(temp.Fd()) != 0) {
        Fail(path, "syncing the temporary file failed", errno);
    }
    if (temp.Close() != 0) {
        Fail(path, "closing the temporary file failed", errno);
    }
    RunHook("flushed");
    if (::rename(temp.Path().c_str(), path.c_str()) != 0) {
        Fail(path, "renaming the temporary file over it failed", errno);
    }
    // Only after a successful rename; every earlier exit leaves the temporary file to the
    // destructor.
    temp.Keep();
    SyncFolder(folder, path);
}

// A missing file gives nullopt and an empty one gives an empty string; other failures throw.
std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; the check below refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR: some folder on the way is a file, so the file cannot be there either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        int error = errno;
        throw std::runtime_error(fmt::format("Could not read {}: {}", path.string(), ErrorText(error)));
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that is
    // read below.
    if (::fstat(fd, &status) != 0) {
        int error = errno;
        ::close(fd);
        throw std::runtime_error(fmt::format("Could not read {}: {}", path.string(), ErrorText(error)));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw std::runtime_error(fmt::format("Could not read {}: it is not a regular file", path.string()));
    }
    // Regular files read the same either way; drop the flag so that no read ever sees EAGAIN.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::string content;
    char buffer[64 * 1024];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Saved before close, which may overwrite errno.
            int error = errno;
            ::close(fd);
            throw std::runtime_error(fmt::format("Could not read {}: {}", path.string(), ErrorText(error)));
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return content;
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& path) {
    constexpr int Attempts = 100;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        auto aside = path;
        aside += attempt == 1 ? std::string(".corrupt") : fmt::format(".corrupt.{}", attempt);
        // A hard link never replaces an existing name, so two runs cannot pick the same copy.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            // Link and unlink together make a move. If the old name cannot be removed, the new one
            // is taken back, so the file does not stay under two names.
            if (::unlink(path.c_str()) != 0) {
                int error = errno;
                ::unlink(aside.c_str());
                throw std::runtime_error(
                    fmt::format("Could not move {} aside: {}", path.string(), ErrorText(error)));
            }
            return aside;
        }
        int error = errno;
        if (error == EEXIST) {
            continue;
        }
        if (error == ENOENT) {
            throw std::runtime_error(fmt::format("Could not move {} aside: it is gone", path.string()));
        }
        // No hard links here (some file systems, or a folder): move or copy to the free name instead.
        std::error_code exists;
        // rename would replace an existing file, so a name that is taken, or cannot be checked, is
        // passed over.
        if (std::filesystem::exists(aside, exists) || exists) {
            continue;
        }
        std::error_code moved;
        std::filesystem::rename(path, aside, moved);
        if (!moved) {
            return aside;
        }
        std::error_code copied;
        // copy_file refuses an existing target. After a copy the file also remains at its old
        // path. If this fails too, the error below gives the rename's reason.
        std::filesystem::copy_file(path, aside, copied);
        if (!copied) {
            return aside;
        }
        throw std::runtime_error(fmt::format("Could not move {} aside to {}: {}", path.string(), aside.string(),
                                             moved.message()));
    }
    throw std::runtime_error(fmt::format("Could not move {} aside: no free name", path.string()));
}

namespace {

// "<file>.tmp.<pid>.<n>": the pid, or nothing for another name.
std::optional<pid_t> TemporaryOwner(const std::string& name) {
    // The leading .+ is greedy, so the last suffix counts: "a.tmp.1.2.tmp.77.5" gives 77. Twenty
    // digits are enough for any 64-bit counter.
    static const std::regex pattern(R"(^.+\.tmp\.([0-9]{1,10})\.[0-9]{1,20}$)");
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) {
        return std::nullopt;
    }
    long long pid = std::stoll(match[1].str());
    // Ten digits fit a long long but may exceed pid_t. Zero is refused because kill would take it
    // as the caller's own process group.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only checks that the process exists. A process id that has been
// reused counts as running, so its file stays for a later call.
bool IsRunning(pid_t pid) {
    // EPERM: it runs under another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

// Looks at this folder only, not below it. Files of the calling process stay, since its own id
// counts as running. A folder that cannot be opened gives 0.
int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) {
        return 0;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) {
            break;
        }
        std::error_code kind;
        // is_regular_file follows links, so links need the second test.
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) {
            continue;
        }
        auto owner = TemporaryOwner(it->path().filename().string());
        if (!owner || IsRunning(*owner)) {
            continue;
        }
        std::error_code gone;
        // False without an error means the file had already gone, which is neither counted nor
        // logged.
        if (std::filesystem::remove(it->path(), gone)) {
            ++removed;
        } else if (gone) {
            Log::Warning(fmt::format("Could not remove the stale temporary file {}: {}", it->path().string(),
                                     gone.message()));
        }
    }
    return removed;
}

// An empty function turns the hook off. A Write that has already copied the old hook may still
// call it once.
void AtomicFile::SetFaultHookForTests(std::function<void(std::string_view stage)> hook) {
    auto& h = Hook();
    std::lock_guard lock(h.mutex);
    h.hook = std::move(hook);
}

}  // namespace engine
