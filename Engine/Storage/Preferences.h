#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The player's stored preferences: key -> int or text, kept in "preferences.json" in the data folder.
// Loaded on first use; changes stay in memory until Flush (the application flushes on quit).
// A value read as the other type gives the default. Thread-safe.
class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the changes atomically. A failure is logged and the changes stay in memory for the next try.
    static void Flush();

    // Forgets the in-memory state without writing; the next use loads the file again.
    static void Reset();

    static std::filesystem::path FilePath();
};

}  // namespace engine
