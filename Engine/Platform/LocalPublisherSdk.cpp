/*
 * Reads the offline remote configuration and turns its JSON into a GameConfig. Initialize passes
 * RemoteConfigPath to ReadRemoteConfig, which reads the file, parses it, checks that it holds an
 * object and then takes the members one by one. A failure before the members gives the default
 * record, while an unusable member costs only that member.
 */
#include "Engine/Platform/LocalPublisherSdk.h"

#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Engine/Core/JsonText.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// One text of the record; a member of another kind is left blank with a warning.
void ReadText(const Json& config, const char* name, std::string& text) {
    // A missing member and an explicit null are treated alike: the text keeps its value and
    // nothing is logged.
    auto found = config.find(name);
    if (found == config.end() || found->is_null()) {
        return;
    }
    if (found->is_string()) {
        text = found->get<std::string>();
    } else if (found->is_object() || found->is_array()) {
        // Lets a table be written directly in the file instead of as an escaped string; {"a": 1}
        // becomes the text {"a":1}, with its members in file order.
        text = found->dump();
    } else {
        Log::Warning(fmt::format("{}: {} is a {}, not a text; it is left blank",
                                 LocalPublisherSdk::RemoteConfigFileName, name, found->type_name()));
    }
}

// A whole number of the record in the 32-bit range; anything else is left at its default with a warning.
void ReadInt(const Json& config, const char* name, int32_t& value) {
    auto found = config.find(name);
    if (found == config.end() || found->is_null()) {
        return;
    }
    bool fits = false;
    // The unsigned test must come first, since is_number_integer is also true for unsigned values.
    // Read as int64_t, 18446744073709551615 would wrap to -1 and seem to fit. A value such as 30.0
    // is a floating-point number, passes neither test and is rejected.
    if (found->is_number_unsigned()) {
        fits = found->get<uint64_t>() <= INT32_MAX;
    } else if (found->is_number_integer()) {
        fits = found->get<int64_t>() >= INT32_MIN && found->get<int64_t>() <= INT32_MAX;
    }
    if (fits) {
        value = static_cast<int32_t>(found->get<int64_t>());
        return;
    }
    Log::Warning(fmt::format("{}: {} is {}, not a 32-bit whole number; it stays {}",
                             LocalPublisherSdk::RemoteConfigFileName, name,
                             JsonText::Excerpt(found->dump(), 40), value));
}

}  // namespace

void LocalPublisherSdk::Initialize() {
    // A second call does not read the file again, so later edits to it have no effect on this
    // object.
    if (_initialized) {
        return;
    }
    _gameConfig = ReadRemoteConfig(RemoteConfigPath());
    // Set last, so IsInitialized does not turn true before the configuration is in place.
    _initialized = true;
}

std::filesystem::path LocalPublisherSdk::RemoteConfigPath() {
    return DataFolder::Path() / RemoteConfigFileName;
}

GameConfig LocalPublisherSdk::ReadRemoteConfig(const std::filesystem::path& path) {
    GameConfig config;
    std::optional<std::string> content;
    try {
        // Refuses a FIFO or a device without opening it for a blocking read.
        content = AtomicFile::ReadAll(path);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{}; the remote configuration is blank", e.what()));
        return config;
    }
    // An empty optional is not an error: the defaults are returned without a log entry.
    if (!content) {
        return config;
    }
    Json json;
    try {
        json = JsonText::Parse<Json>(*content);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{} is not valid JSON ({}); the remote configuration is blank", path.string(),
                               JsonText::Excerpt(e.what(), 200)));
        return config;
    }
    // Valid JSON can still be an array or a bare number, which has no members to look up.
    if (!json.is_object()) {
        Log::Error(fmt::format("{} holds a {}, not an object; the remote configuration is blank",
                               path.string(), json.type_name()));
        return config;
    }
    ReadText(json, "GameEconomy", config.GameEconomy);
    ReadText(json, "LevelsEconomy", config.LevelsEconomy);
    ReadText(json, "ShopEconomy", config.ShopEconomy);
    ReadInt(json, "Interstitial_start_timer", config.Interstitial_start_timer);
    return config;
}

}  // namespace engine
