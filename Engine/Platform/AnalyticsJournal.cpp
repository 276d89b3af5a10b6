/*
 * Adds each analytics event as a line of JSON to the end of a file, which is opened and closed
 * again for every event. Append prepares the line and the path before it touches the file, and its
 * failures go through Fail, which logs only the first in a row.
 */
#include "Engine/Platform/AnalyticsJournal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

namespace engine {

namespace {

// The whole buffer, retrying short writes and interruptions; false with errno set on failure.
bool WriteAll(int fd, const char* data, size_t size) {
    // If a write takes 60 of 100 bytes, the next round sends the other 40 from where it stopped.
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string AnalyticsJournal::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["name"] = event.Name;
    // Params can be assigned any JSON value; one that is not an object is written as {}.
    line["params"] = event.Params.is_object() ? event.Params : nlohmann::ordered_json::object();
    // The indent of -1 puts everything on one line; line breaks inside strings come out escaped.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::filesystem::path AnalyticsJournal::Path() {
    return DataFolder::Path() / FileName;
}

void AnalyticsJournal::Append(const AnalyticsEvent& event) {
    std::string text;
    std::filesystem::path path;
    try {
        text = ToJsonLine(event) + "\n";
        path = Path();
    } catch (const std::exception& e) {
        Fail(fmt::format("the event {} could not be written down ({})", event.Name, e.what()));
        return;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Fail(fmt::format("{} could not be opened ({})", path.string(), std::strerror(errno)));
        return;
    }
    bool written = WriteAll(fd, text.data(), text.size());
    // Saved at once, because close can overwrite errno.
    int writeError = errno;
    bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Fail(fmt::format("{} could not be written ({})", path.string(),
                         std::strerror(written ? errno : writeError)));
        return;
    }
    // Reached only when both write and close succeeded, which lets the next failure be logged.
    _failing = false;
}

void AnalyticsJournal::Fail(const std::string& why) {
    if (_failing) {
        return;
    }
    _failing = true;
    Log::Error(
        fmt::format("Analytics events are not kept: {}; further failures are not logged until a "
                    "write succeeds",
                    why));
}

}  // namespace engine
