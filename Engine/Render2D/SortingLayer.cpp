/*
 * Holds the process-wide list of layer names and turns a name into its position, which serves as
 * the sort key. The list is loaded on first use and then kept, even when loading failed, until it
 * is replaced or reset. Both sources pass through the same clean-up, which guarantees a "Default"
 * entry that unknown names can fall back to.
 */
#include "Engine/Render2D/SortingLayer.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Resources/Resources.h"

namespace engine {

namespace {

struct State {
    std::optional<std::vector<std::string>> Layers;
    std::set<std::string, std::less<>> ReportedUnknown;
};

// A function-local static is built on first call, so it is ready even for code that runs during
// static initialisation.
State& GetState() {
    static State state;
    return state;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("SortingLayer", [] { SortingLayer::Reset(); });

// Blank and repeated names are dropped; "Default" is added at the front when missing.
std::vector<std::string> Clean(std::vector<std::string> layers) {
    // First occurrences keep their order. {"Back", "Front", "Back", ""} becomes {"Default",
    // "Back", "Front"}.
    std::vector<std::string> out;
    for (auto& name : layers) {
        if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) {
            out.push_back(std::move(name));
        }
    }
    if (std::find(out.begin(), out.end(), SortingLayer::DefaultName) == out.end()) {
        out.insert(out.begin(), SortingLayer::DefaultName);
    }
    return out;
}

// Never fails outward for standard exceptions: problems are logged and the names gathered so far
// are returned. An empty result still becomes a list holding "Default" in Clean.
std::vector<std::string> ReadResource() {
    std::vector<std::string> layers;
    try {
        std::optional<nlohmann::ordered_json> json = Resources::LoadJson(SortingLayer::SettingsPath);
        if (!json) {
            Log::Warning(fmt::format("{} is missing; only the layer \"Default\" exists", SortingLayer::SettingsPath));
        } else if (!json->is_object() || !json->contains("Layers") || !(*json)["Layers"].is_array()) {
            // The conditions run in this order so that the list is only indexed on an object known
            // to contain it.
            Log::Error(fmt::format("{} has no list \"Layers\"; only the layer \"Default\" exists",
                                   SortingLayer::SettingsPath));
        } else {
            for (const auto& entry : (*json)["Layers"]) {
                if (entry.is_string()) {
                    layers.push_back(entry.get<std::string>());
                } else {
                    Log::Error(fmt::format("{}: a layer name that is not text is skipped", SortingLayer::SettingsPath));
                }
            }
        }
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{} could not be read: {}", SortingLayer::SettingsPath, e.what()));
    }
    return layers;
}

}  // namespace

// The reference refers to the shared state, so it must not be kept across SetLayers or Reset.
const std::vector<std::string>& SortingLayer::Layers() {
    State& state = GetState();
    if (!state.Layers) {
        state.Layers = Clean(ReadResource());
    }
    return *state.Layers;
}

int SortingLayer::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) {
        State& state = GetState();
        // insert reports whether the name is new, which limits the warning to once per name until
        // the set is cleared.
        if (state.ReportedUnknown.insert(std::string(name)).second) {
            Log::Warning(fmt::format("Sorting layer '{}' does not exist; it sorts as \"Default\"", name));
        }
        // Always finds an entry, since Clean put "Default" in the list. In {"Back", "Default",
        // "Front"} an unknown name gives 1.
        it = std::find(layers.begin(), layers.end(), DefaultName);
    }
    return static_cast<int>(it - layers.begin());
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

void SortingLayer::SetLayers(std::vector<std::string> layers) {
    State& state = GetState();
    state.Layers = Clean(std::move(layers));
    // Names reported against the old list may be warned about again under the new one.
    state.ReportedUnknown.clear();
}

void SortingLayer::Reset() {
    State& state = GetState();
    state.Layers.reset();
    state.ReportedUnknown.clear();
}

}  // namespace engine
