/*
 * Sends each message that passes the minimum level to the installed sinks, and to stderr unless a
 * silent capture is alive. Sinks, level and silencer count sit in one state behind a mutex, which
 * Write holds only while it copies what it needs. LogCapture is built on top: it installs a sink
 * that appends to its own, separately locked list, and undoes its registration when destroyed.
 */
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/Object.h"

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    // Ids only count up and aren't handed out again after RemoveSink, so a stale id can't remove
    // someone else's sink.
    int nextId = 1;
    int silencers = 0;  // captures that asked not to echo
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("Log", [] { Log::Reset(); }, ResetPhase::Log);

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context ? context->GetName() : std::string()};
    std::vector<Sink> sinks;
    bool echo = false;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (static_cast<int>(level) < static_cast<int>(s.minimum)) {
            return;
        }
        for (auto& [id, sink] : s.sinks) {
            // Copies the functions, so a sink that adds or removes sinks doesn't disturb the loop
            // below. It also means that a sink removed meanwhile may still receive this entry.
            sinks.push_back(sink);
        }
        // Stderr depends on the silencers alone; having sinks installed doesn't turn it off.
        echo = s.silencers == 0;
    }
    // Sinks run outside the lock so that a sink may log.
    for (auto& sink : sinks) {
        sink(entry);
    }
    if (echo) {
        if (entry.Context.empty()) {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.Message.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.Message.c_str(),
                         entry.Context.c_str());
        }
    }
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

bool Log::IsLogged(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(level) >= static_cast<int>(s.minimum);
}

// Restores only the level. Sinks and silencers stay, because live captures still own them and will
// take them back in their destructors.
void Log::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = LogLevel::Info;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
    bool echo = false;
};

LogCapture::LogCapture(bool echo) : _state(std::make_shared<State>()) {
    _state->echo = echo;
    // The sink holds its own reference to the state, not to the capture, so a copy of it still
    // running in Write can append after the capture is gone.
    std::shared_ptr<State> state = _state;
    _sinkId = Log::AddSink([state](const LogEntry& e) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back(e);
    });
    if (!echo) {
        // The qualified name is needed because LogCapture::State hides the function here.
        auto& s = engine::State();
        std::lock_guard lock(s.mutex);
        // A count, not a flag, so captures may overlap: with two silent ones alive it is 2, and
        // ending one leaves 1, which still keeps stderr quiet.
        s.silencers++;
    }
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
    // The echo flag isn't changed after construction, so each silent capture takes back exactly
    // the one silencer it added.
    if (!_state->echo) {
        auto& s = engine::State();
        std::lock_guard lock(s.mutex);
        s.silencers--;
    }
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_state->mutex);
    return _state->entries;
}

std::vector<LogEntry> LogCapture::Entries(LogLevel level) const {
    std::lock_guard lock(_state->mutex);
    std::vector<LogEntry> out;
    std::copy_if(_state->entries.begin(), _state->entries.end(), std::back_inserter(out),
                 [level](const LogEntry& e) { return e.Level == level; });
    return out;
}

// The match is case-sensitive and looks at the message only, not at the context name. An empty
// text matches any entry of the level.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_state->mutex);
    return std::any_of(_state->entries.begin(), _state->entries.end(), [&](const LogEntry& e) {
        return e.Level == level && e.Message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(_state->mutex);
    return std::any_of(_state->entries.begin(), _state->entries.end(),
                       [&](const LogEntry& e) { return e.Message.find(text) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_state->mutex);
    return static_cast<size_t>(std::count_if(_state->entries.begin(), _state->entries.end(),
                                             [level](const LogEntry& e) { return e.Level == level; }));
}

// Empties the list but leaves the sink installed, so later messages are still recorded.
void LogCapture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->entries.clear();
}

}  // namespace engine
