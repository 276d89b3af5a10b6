#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
    // Name of the object the message is about; empty when none was given.
    std::string Context;
};

// The game's log. Messages go to every installed sink; with no sink installed they go to stderr.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Lowest level that reaches the sinks (Info by default).
    static void SetMinimumLevel(LogLevel level);
    // Whether a message of the level would reach the sinks: a caller can skip building a costly message.
    static bool IsLogged(LogLevel level);

    static const char* LevelName(LogLevel level);

    static void Reset();
};

// Records every message while alive; tests read it. Thread-safe.
class LogCapture {
public:
    // When echo is false the captured messages do not reach stderr.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<LogEntry> Entries(LogLevel level) const;
    // Whether some message of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> _state;  // shared with the sink, which may still be running on another thread
    int _sinkId;
};

}  // namespace engine
