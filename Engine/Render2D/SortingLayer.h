#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sorting layers of the game, back to front: a settings list read from the resource
// "Settings/SortingLayers" ({"Layers": ["Back", "Default", ...]}) on first use. A renderer on a later layer
// is drawn over one on an earlier layer, whatever their orders in layer. "Default" is always a layer (added
// at the front when the list lacks it); a name that is not in the list sorts as "Default", with a warning
// once per name.
class SortingLayer {
public:
    SortingLayer() = delete;

    static constexpr const char* DefaultName = "Default";
    static constexpr const char* SettingsPath = "Settings/SortingLayers";

    // The layers, back to front.
    static const std::vector<std::string>& Layers();
    // The position of the layer in the list (the position of "Default" for an unknown name).
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name);

    // Replaces the list (tests, tools); the resource is not read afterwards.
    static void SetLayers(std::vector<std::string> layers);
    // Forgets the list; the next use reads the resource again.
    static void Reset();
};

}  // namespace engine
