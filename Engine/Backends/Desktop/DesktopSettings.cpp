/*
 * Builds the desktop backend's settings from two JSON resources, starting from the defaults in the
 * struct and replacing only what can be read. Load sends each resource through ReadObject, which
 * gives back an object or nothing, and then takes the keys out one at a time, so one bad value
 * does not cost the others. Problems in the files end in the log rather than in an exception to
 * the caller.
 */
#include "Engine/Backends/Desktop/DesktopSettings.h"

#include <exception>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/MathJson.h"
#include "Engine/Resources/Resources.h"

namespace engine::desktop {

namespace {

using Json = nlohmann::ordered_json;

// The object in the resource, or nullopt (a missing file quietly; anything else logged).
std::optional<Json> ReadObject(const char* path) {
    std::optional<Json> json;
    try {
        json = Resources::LoadJson(path);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{} could not be read: {}", path, e.what()));
        return std::nullopt;
    }
    if (json && !json->is_object()) {
        Log::Error(fmt::format("{} is not a JSON object; the defaults stand", path));
        return std::nullopt;
    }
    return json;
}

// The conversion throws before the assignment happens, so a value of the wrong kind leaves the
// default in `value` untouched.
template <class T>
void ReadKey(const Json& json, const char* path, const char* key, T& value) {
    auto it = json.find(key);
    if (it == json.end()) {
        return;
    }
    try {
        value = it->template get<T>();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{}: \"{}\" can't be used ({}); the default stands", path, key, e.what()));
    }
}

}  // namespace

DesktopSettings DesktopSettings::Load() {
    DesktopSettings settings;
    if (std::optional<Json> json = ReadObject(SettingsPath)) {
        ReadKey(*json, SettingsPath, "FontPath", settings.FontPath);
        ReadKey(*json, SettingsPath, "Background", settings.Background);
    }
    if (std::optional<Json> json = ReadObject(TextSpritesPath)) {
        auto it = json->find("Sprites");
        if (it != json->end() && it->is_array()) {
            for (const Json& entry : *it) {
                // A bad entry still takes up its place, because the index in the list is the glyph
                // number: in ["A", 5, "B"], "B" must stay glyph 2.
                settings.TextSprites.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
                if (!entry.is_string()) {
                    Log::Error(fmt::format("{}: glyph {} is not a sprite path; it draws as a box", TextSpritesPath,
                                           settings.TextSprites.size() - 1));
                }
            }
        } else if (it != json->end()) {
            Log::Error(fmt::format("{}: \"Sprites\" is not a list; glyph sprites draw as boxes", TextSpritesPath));
        }
    }
    return settings;
}

}  // namespace engine::desktop
