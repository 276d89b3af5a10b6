/*
 * Reads one language's JSON resource into a sorted map and looks texts up in it. Load always
 * returns an object, so a failed read looks to its caller like a language without texts, and the
 * log tells the difference.
 */
#include "Source/Utils/LocalizationTexts.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"

namespace game {

LocalizationTexts LocalizationTexts::Load(std::string_view languageCode) {
    LocalizationTexts texts;
    std::string path = std::string(Folder) + std::string(languageCode);
    std::optional<nlohmann::ordered_json> json;
    // A read that throws is logged as an error, while an empty result counts as a missing language
    // and gives a warning.
    try {
        json = engine::Resources::LoadJson(path);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Can't read the texts of '{}': {}", languageCode, e.what()));
        return texts;
    }
    if (!json) {
        engine::Log::Warning(fmt::format("No texts for the language '{}' ({})", languageCode, path));
        return texts;
    }
    if (!json->is_object()) {
        engine::Log::Error(
            fmt::format("The texts of '{}' ({}) are not an object of key to text", languageCode, path));
        return texts;
    }
    for (const auto& [key, value] : json->items()) {
        if (!value.is_string()) {
            engine::Log::Warning(
                fmt::format("The text '{}' of '{}' is not a text; skipped", key, languageCode));
            continue;
        }
        texts._texts[key] = value.get<std::string>();
    }
    return texts;
}

const std::string* LocalizationTexts::Find(std::string_view key) const {
    // The map's transparent comparison finds a string_view without building a string. The pointer
    // returned points into the map and must not outlive it.
    auto it = _texts.find(key);
    return it == _texts.end() ? nullptr : &it->second;
}

}  // namespace game
