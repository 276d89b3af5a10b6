#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Data assets by resource path: text and JSON files under one root folder, and assets registered in
// memory (content compiled into the game, small templates built by tests), which take precedence over
// files. Every entry point checks its path with ResourcePath and throws engine::ResourceError for a
// refused one. Files read successfully are cached by normalised path until the root changes or Reset.
class Resources {
public:
    Resources() = delete;

    // An empty path forgets the root. Changing the root drops the cache; registered assets stay.
    static void SetRoot(std::filesystem::path root);
    // Empty when no root is set.
    static std::filesystem::path Root();
    static bool HasRoot();

    // Forgets the root, every registered asset and the cache.
    static void Reset();

    // "<root>/<path><extension>"; an empty extension reads the path as given ("Data/table.csv", "").
    // Missing gives nullopt without a log line; an unreadable file logs an error and gives nullopt.
    static std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".txt");

    // "<root>/<path>.json". Missing gives nullopt; unparsable logs an error and gives nullopt.
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);

    // Text registered for a path and extension is what LoadText(path, extension) returns.
    static void RegisterText(std::string_view path, std::string text, std::string_view extension = ".txt");
    static void RegisterJson(std::string_view path, nlohmann::ordered_json json);
    // Drops the registered JSON and every registered text of the path; files show through again.
    static void Unregister(std::string_view path);

    // Whether LoadText(path, extension) would find something; with ".json", also whether LoadJson(path)
    // would (a file is not parsed here).
    static bool Exists(std::string_view path, std::string_view extension = ".txt");
};

}  // namespace engine
