#include "Engine/Platform/LocalPublisherSdk.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// One text of the record; a member of another kind is left blank with a warning.
void ReadText(const Json& config, const char* name, std::string& text) {
    auto found = config.find(name);
    if (found == config.end() || found->is_null()) {
        return;
    }
    if (found->is_string()) {
        text = found->get<std::string>();
    } else if (found->is_object() || found->is_array()) {
        text = found->dump();
    } else {
        Log::Warning(fmt::format("{}: {} is a {}, not a text; it is left blank",
                                 LocalPublisherSdk::RemoteConfigFileName, name, found->type_name()));
    }
}

}  // namespace

void LocalPublisherSdk::Initialize() {
    if (_initialized) {
        return;
    }
    _gameConfig = ReadRemoteConfig(RemoteConfigPath());
    _initialized = true;
}

std::filesystem::path LocalPublisherSdk::RemoteConfigPath() {
    return DataFolder::Path() / RemoteConfigFileName;
}

GameConfig LocalPublisherSdk::ReadRemoteConfig(const std::filesystem::path& path) {
    GameConfig config;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return config;
    }
    std::ifstream file(path, std::ios::binary);
    std::string content;
    if (file.is_open()) {
        content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (!file.is_open() || file.bad()) {
        Log::Error(fmt::format("{} could not be read; the remote configuration is blank", path.string()));
        return config;
    }
    Json json;
    try {
        json = Json::parse(content);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{} is not valid JSON ({}); the remote configuration is blank", path.string(),
                               e.what()));
        return config;
    }
    if (!json.is_object()) {
        Log::Error(fmt::format("{} holds a {}, not an object; the remote configuration is blank",
                               path.string(), json.type_name()));
        return config;
    }
    ReadText(json, "GameEconomy", config.GameEconomy);
    ReadText(json, "LevelsEconomy", config.LevelsEconomy);
    ReadText(json, "ShopEconomy", config.ShopEconomy);
    return config;
}

}  // namespace engine
