/*
 * Serves text and JSON from three places, tried in order: content registered in memory, the cache
 * of files read before, and the files under the root. All of it sits in one state behind one
 * mutex. A load searches memory under the lock, lets go of it to read the file, then takes it
 * again to fill the cache. Text and JSON have separate maps, so text registered with ".json" is
 * not what LoadJson returns.
 */
#include "Engine/Resources/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/JsonText.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Resources/ResourcePath.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view JsonExtension = ".json";

// Text assets are keyed by normalised path and extension.
using TextKey = std::pair<std::string, std::string>;

struct ResourcesState {
    std::mutex mutex;
    fs::path root;
    // Bumped whenever the root changes, so a read that raced a change does not fill the new cache.
    unsigned generation = 0;
    // The first two maps hold registered content, which outlives a change of root; the two caches
    // hold what was read from files and do not.
    std::map<TextKey, std::string> texts;
    std::map<std::string, nlohmann::ordered_json> jsons;
    std::map<TextKey, std::string> textCache;
    std::map<std::string, nlohmann::ordered_json> jsonCache;
};

// Built on first use, so code that runs during static initialisation can already register content.
ResourcesState& State() {
    static ResourcesState state;
    return state;
}

// Reads a whole file. Missing gives nullopt quietly; anything else that stops the read is logged.
std::optional<std::string> ReadFile(const fs::path& file, std::string_view name) {
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    // Tested before ec, because a missing file may set the error code too and would then be logged
    // as a failure.
    if (status.type() == fs::file_type::not_found) {
        return std::nullopt;
    }
    if (ec) {
        Log::Error(fmt::format("Resource {} could not be read ({}): {}", name, file.string(), ec.message()));
        return std::nullopt;
    }
    // On some platforms a directory opens as a stream without an error, so the type is checked
    // before opening.
    if (status.type() != fs::file_type::regular) {
        Log::Error(
            fmt::format("Resource {} could not be read ({}): not a regular file", name, file.string()));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("Resource {} could not be read ({}): cannot open", name, file.string()));
        return std::nullopt;
    }
    // Binary mode keeps line endings as they are on disk. An empty file gives an empty string,
    // which counts as found.
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Log::Error(fmt::format("Resource {} could not be read ({}): read failed", name, file.string()));
        return std::nullopt;
    }
    return content;
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("Resources", [] { Resources::Reset(); }, ResetPhase::Engine);

}  // namespace

void Resources::SetRoot(fs::path root) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
    // The caches and the generation change under the same lock as the root, so no caller sees the
    // new root with old contents.
    s.textCache.clear();
    s.jsonCache.clear();
    ++s.generation;
}

fs::path Resources::Root() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.root;
}

bool Resources::HasRoot() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return !s.root.empty();
}

void Resources::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.root.clear();
    s.texts.clear();
    s.jsons.clear();
    s.textCache.clear();
    s.jsonCache.clear();
    // Counts on rather than restarting at 0: a read begun before the reset could otherwise find
    // its old number again and put stale content in the cache.
    ++s.generation;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
    // Both checks run before the lock is taken and before any lookup, so a refused path or
    // extension throws whatever is registered.
    TextKey key{ResourcePath::Normalize(path), std::string(extension)};
    ResourcePath::CheckExtension(extension);

    auto& s = State();
    fs::path root;
    unsigned generation = 0;
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.texts.find(key); it != s.texts.end()) {
            // The caller gets a copy, made while the lock is still held, so later changes to the
            // maps can't touch it.
            return it->second;
        }
        if (auto it = s.textCache.find(key); it != s.textCache.end()) {
            return it->second;
        }
        // Root and generation are copied together, so the number is known to belong to the root
        // the file is read from.
        root = s.root;
        generation = s.generation;
    }
    if (root.empty()) {
        return std::nullopt;
    }

    // The file is read outside the lock: a slow disk must not stall other callers.
    auto text = ReadFile(ResourcePath::Resolve(root, key.first, extension), key.first);
    // A failed read leaves no entry, so a file that appears later is found by the next call.
    if (text) {
        std::lock_guard lock(s.mutex);
        // If a load notes generation 4 and SetRoot makes it 5 during the read, the text still goes
        // to this caller but is not cached.
        if (s.generation == generation) {
            s.textCache.insert_or_assign(key, *text);
        }
    }
    return text;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    std::string normalized = ResourcePath::Normalize(path);

    auto& s = State();
    fs::path root;
    unsigned generation = 0;
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.jsons.find(normalized); it != s.jsons.end()) {
            return it->second;
        }
        if (auto it = s.jsonCache.find(normalized); it != s.jsonCache.end()) {
            return it->second;
        }
        root = s.root;
        generation = s.generation;
    }
    if (root.empty()) {
        return std::nullopt;
    }

    auto text = ReadFile(ResourcePath::Resolve(root, normalized, JsonExtension), normalized);
    if (!text) {
        return std::nullopt;
    }
    nlohmann::ordered_json json;
    try {
        // Parsing also happens outside the lock, so a large file doesn't hold up other callers.
        json = JsonText::Parse<nlohmann::ordered_json>(*text);
    } catch (const std::exception& e) {
        // Not cached: a fixed file is picked up by the next load.
        Log::Error(fmt::format("Resource {} is not valid JSON: {}", normalized, JsonText::Excerpt(e.what(), 200)));
        return std::nullopt;
    }
    {
        std::lock_guard lock(s.mutex);
        if (s.generation == generation) {
            // The parsed tree is cached, not the text; LoadText on the same path with ".json"
            // reads the file for itself.
            s.jsonCache.insert_or_assign(normalized, json);
        }
    }
    return json;
}

void Resources::RegisterText(std::string_view path, std::string text, std::string_view extension) {
    TextKey key{ResourcePath::Normalize(path), std::string(extension)};
    ResourcePath::CheckExtension(extension);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A cached file text for the same key is left in place. It is hidden while this entry exists,
    // as registered content is looked up first.
    s.texts.insert_or_assign(std::move(key), std::move(text));
}

void Resources::RegisterJson(std::string_view path, nlohmann::ordered_json json) {
    std::string normalized = ResourcePath::Normalize(path);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.jsons.insert_or_assign(std::move(normalized), std::move(json));
}

void Resources::Unregister(std::string_view path) {
    std::string normalized = ResourcePath::Normalize(path);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.jsons.erase(normalized);
    // Keys of one path sit together, ordered by extension, starting at the empty one.
    auto it = s.texts.lower_bound(TextKey{normalized, std::string()});
    // Whole paths are compared, so unregistering "Data/table" removes its "", ".csv" and ".txt"
    // entries but stops before "Data/table2".
    while (it != s.texts.end() && it->first.first == normalized) {
        it = s.texts.erase(it);
    }
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    TextKey key{ResourcePath::Normalize(path), std::string(extension)};
    ResourcePath::CheckExtension(extension);

    auto& s = State();
    fs::path root;
    {
        std::lock_guard lock(s.mutex);
        if (s.texts.count(key) != 0 || s.textCache.count(key) != 0) {
            return true;
        }
        // JSON is stored by path alone, so these two maps can answer only for the ".json"
        // extension.
        if (extension == JsonExtension &&
            (s.jsons.count(key.first) != 0 || s.jsonCache.count(key.first) != 0)) {
            return true;
        }
        root = s.root;
    }
    if (root.empty()) {
        return false;
    }
    std::error_code ec;
    // With an error code the check doesn't throw: a file whose status can't be read counts as
    // absent, and nothing is logged.
    return fs::is_regular_file(ResourcePath::Resolve(root, key.first, extension), ec);
}

}  // namespace engine
