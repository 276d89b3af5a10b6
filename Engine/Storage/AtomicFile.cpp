#include "Engine/Storage/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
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

HookState& Hook() {
    static HookState state;
    return state;
}

void RunHook(std::string_view stage) {
    std::function<void(std::string_view)> hook;
    {
        auto& h = Hook();
        std::lock_guard lock(h.mutex);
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
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return _fd; }
    const std::filesystem::path& Path() const { return _path; }
    // Closes now, so that a failing close is seen.
    int Close() {
        int result = ::close(_fd);
        _fd = -1;
        return result;
    }
    void Keep() { _kept = true; }

private:
    std::filesystem::path _path;
    int _fd;
    bool _kept = false;
};

TempFile CreateTemp(const std::filesystem::path& path) {
    static std::atomic<uint64_t> counter{0};
    // A stale temporary file left by a crash may hold a name already: O_EXCL refuses it, and the next
    // name is tried.
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        auto name = fmt::format("{}.tmp.{}.{}", path.filename().string(), ::getpid(), counter.fetch_add(1));
        auto tempPath = path.parent_path() / name;
        // Owner-only: the files hold the player's data and keys.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            return TempFile(tempPath, fd);
        }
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

[[maybe_unused]] const bool Registered =
    StaticReset::Register("AtomicFile", [] { AtomicFile::SetFaultHookForTests(nullptr); }, ResetPhase::Engine);

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view content) {
    if (!path.has_filename()) {
        throw std::runtime_error(fmt::format("Could not write {}: the path names no file", path.string()));
    }
    auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    TempFile temp = CreateTemp(path);
    WriteFully(temp, path, content);
    RunHook("written");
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
    temp.Keep();
    SyncFolder(folder, path);
}

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR: some folder on the way is a file, so the file cannot be there either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        int error = errno;
        throw std::runtime_error(fmt::format("Could not read {}: {}", path.string(), ErrorText(error)));
    }
    std::string content;
    char buffer[64 * 1024];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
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

void AtomicFile::SetFaultHookForTests(std::function<void(std::string_view stage)> hook) {
    auto& h = Hook();
    std::lock_guard lock(h.mutex);
    h.hook = std::move(hook);
}

}  // namespace engine
