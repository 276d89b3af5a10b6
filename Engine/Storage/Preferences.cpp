/*
 * Holds the preferences in one in-memory map and mirrors it in a JSON file. Getters, setters and
 * Flush run through Locked, which takes the single mutex, loads the file if that has not happened
 * yet, and then runs the given action on the shared state. Setters only change the map and mark it
 * dirty; Flush is what turns the map into text and writes it. A file that cannot be read or parsed
 * is set aside and the map starts empty; if it cannot be set aside, Flush refuses to write until
 * Reset.
 */
#include "Engine/Storage/Preferences.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "Engine/Core/JsonText.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using Value = std::variant<int, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

// The tag carries the type, so the number 7 is stored as {"i": 7} and the text "7" as {"s": "7"},
// and each loads back as what it was.
constexpr const char* IntTag = "i";
constexpr const char* TextTag = "s";

struct PreferencesState {
    std::mutex mutex;
    // True once loading was attempted, even if it failed.
    bool loaded = false;
    bool dirty = false;
    // Set when a damaged file could not be moved aside: writing would destroy it.
    bool writeBlocked = false;
    // The map's std::less<> comparison lets find take a string_view without building a
    // std::string.
    Store values;
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

// Throws std::runtime_error naming what is wrong.
Store ParseStore(const std::string& text) {
    // All or nothing: one bad entry rejects the whole document, and the caller then sets the file
    // aside with every entry still in it.
    Json document;
    try {
        document = JsonText::Parse<Json>(text);
    } catch (const std::exception& e) {
        throw std::runtime_error(JsonText::Excerpt(e.what(), 200));
    }
    if (!document.is_object()) {
        throw std::runtime_error("the document is not an object");
    }
    Store store;
    for (auto& [key, entry] : document.items()) {
        if (!entry.is_object() || entry.size() != 1) {
            throw std::runtime_error(
                fmt::format("the entry \"{}\" is not {{\"i\": int}} or {{\"s\": text}}", JsonText::Excerpt(key)));
        }
        if (auto found = entry.find(IntTag); found != entry.end()) {
            // The range is checked before narrowing. The unsigned case comes first because the
            // library's is_number_integer is true for unsigned numbers too, and a huge one read as
            // int64_t could wrap into range. 3000000000 exceeds 2147483647 and is refused, -5
            // takes the signed branch and passes, and 1.0 is a float that matches neither branch,
            // so it is refused.
            bool fits = false;
            if (found->is_number_unsigned()) {
                fits = found->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
            } else if (found->is_number_integer()) {
                auto number = found->get<int64_t>();
                fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
            }
            if (!fits) {
                throw std::runtime_error(fmt::format("the entry \"{}\" holds no int", JsonText::Excerpt(key)));
            }
            store.emplace(key, static_cast<int>(found->get<int64_t>()));
        } else if (auto text = entry.find(TextTag); text != entry.end() && text->is_string()) {
            store.emplace(key, text->get<std::string>());
        } else {
            throw std::runtime_error(
                fmt::format("the entry \"{}\" is not {{\"i\": int}} or {{\"s\": text}}", JsonText::Excerpt(key)));
        }
    }
    return store;
}

std::string Serialise(const Store& store) {
    Json document = Json::object();
    for (const auto& [key, value] : store) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = Json{{IntTag, *number}};
        } else {
            document[key] = Json{{TextTag, std::get<std::string>(value)}};
        }
    }
    // A strict dump throws type_error on invalid UTF-8. Only then is the document dumped again
    // with replacement, so one bad text does not stop the other preferences from being saved. The
    // map in memory keeps the original bytes.
    try {
        return document.dump(2) + "\n";
    } catch (const Json::type_error&) {
        Log::Warning("Some preference key or text is not valid UTF-8; its invalid bytes are saved as U+FFFD");
        return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
}

// Moves a damaged file out of the way so that the next Flush does not overwrite it. Every damaged file gets
// a name of its own ("preferences.json.corrupt", then ".corrupt.2", ...): a second one never replaces the
// first, which may hold the only copy of the save key.
void KeepAside(PreferencesState& s, const std::filesystem::path& path, const std::string& reason) {
    std::filesystem::path aside;
    try {
        aside = AtomicFile::KeepAside(path);
    } catch (const std::exception& e) {
        // The damaged file is still in place, so Flush must not write over it. After a successful
        // move the flag stays false and the next Flush with changes creates a new file.
        s.writeBlocked = true;
        Log::Error(fmt::format("Preferences file {} is unusable ({}) and could not be kept aside ({}); "
                               "starting empty and not saving preferences this run",
                               path.string(), reason, e.what()));
        return;
    }
    Log::Warning(fmt::format("Preferences file {} is unusable ({}); kept aside as {} and starting empty",
                             path.string(), reason, aside.string()));
}

// Call with the lock held.
void EnsureLoaded(PreferencesState& s) {
    if (s.loaded) {
        return;
    }
    // Set before the file is touched, so an unusable file is handled and logged once rather than
    // at each access.
    s.loaded = true;
    s.dirty = false;
    s.writeBlocked = false;
    s.values.clear();
    // Reached with the preferences mutex held, and DataFolder takes its own mutex inside. Code
    // that runs under the data folder's lock must therefore not call back into Preferences, or two
    // threads could wait for each other.
    auto path = Preferences::FilePath();
    std::optional<std::string> text;
    try {
        text = AtomicFile::ReadAll(path);
    } catch (const std::exception& e) {
        KeepAside(s, path, e.what());
        return;
    }
    // No file is the normal first run: the map stays empty and writing is allowed.
    if (!text) {
        return;
    }
    try {
        // ParseStore fills a map of its own, so a throw halfway leaves the values empty, not
        // partly loaded.
        s.values = ParseStore(*text);
    } catch (const std::exception& e) {
        KeepAside(s, path, e.what());
    }
}

// The action runs with the mutex held, and std::mutex is not recursive, so an action must not call
// GetInt, SetInt, Flush or another method that locks; FilePath is fine, as it does not take this
// lock. The plain auto return type gives the caller a copy, never a reference into the guarded
// map.
template <typename Action>
auto Locked(Action action) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return action(s);
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("Preferences", [] { Preferences::Reset(); }, ResetPhase::Engine);

}  // namespace

std::filesystem::path Preferences::FilePath() {
    return DataFolder::Path() / FileName;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Locked([&](PreferencesState& s) {
        auto found = s.values.find(key);
        if (found == s.values.end()) {
            return defaultValue;
        }
        const int* number = std::get_if<int>(&found->second);
        return number ? *number : defaultValue;
    });
}

void Preferences::SetInt(std::string_view key, int value) {
    Locked([&](PreferencesState& s) {
        // Replaces the type along with the value: SetInt on a key that held text makes it an int,
        // and GetString then gives its default.
        s.values.insert_or_assign(std::string(key), Value(value));
        s.dirty = true;
    });
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Locked([&](PreferencesState& s) {
        auto found = s.values.find(key);
        if (found == s.values.end()) {
            return std::string(defaultValue);
        }
        const std::string* text = std::get_if<std::string>(&found->second);
        return text ? *text : std::string(defaultValue);
    });
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Locked([&](PreferencesState& s) {
        s.values.insert_or_assign(std::string(key), Value(std::string(value)));
        s.dirty = true;
    });
}

bool Preferences::HasKey(std::string_view key) {
    return Locked([&](PreferencesState& s) { return s.values.find(key) != s.values.end(); });
}

void Preferences::DeleteKey(std::string_view key) {
    Locked([&](PreferencesState& s) {
        auto found = s.values.find(key);
        // Deleting a missing key leaves dirty as it was, so it causes no write by itself.
        if (found != s.values.end()) {
            s.values.erase(found);
            s.dirty = true;
        }
    });
}

void Preferences::DeleteAll() {
    Locked([&](PreferencesState& s) {
        // The file is not removed: the next Flush writes an empty object over it.
        s.values.clear();
        s.dirty = true;
    });
}

void Preferences::Flush() {
    Locked([&](PreferencesState& s) {
        // Tested before writeBlocked, so the error appears only when there are changes that would
        // be lost.
        if (!s.dirty) {
            return;
        }
        if (s.writeBlocked) {
            Log::Error("Preferences not saved: the unusable preferences file could not be moved aside");
            return;
        }
        auto path = FilePath();
        try {
            // Serialising, writing and clearing dirty happen under one lock, so no change can slip
            // in between and be marked as saved. Other threads' reads wait for the disk meanwhile.
            // Write throws before dirty is cleared, which is what makes the next Flush try again.
            AtomicFile::Write(path, Serialise(s.values));
            s.dirty = false;
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Preferences not saved: {}", e.what()));
        }
    });
}

void Preferences::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // With loaded cleared, the next use asks for the path again and so follows a changed data
    // folder. Unsaved changes are dropped, so Flush has to come first if they matter.
    s.loaded = false;
    s.dirty = false;
    s.writeBlocked = false;
    s.values.clear();
}

}  // namespace engine
