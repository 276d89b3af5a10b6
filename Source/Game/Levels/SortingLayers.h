#pragma once
// layer: leaf

namespace game {

// The names of the scene's sorting layers (Settings/SortingLayers lists them back to front). Scenery sorted
// at run time lives on "Dynamic"; the activation zone switches between "Back" and "Default".
class SortingLayers {
public:
    SortingLayers() = delete;

    static constexpr const char* Default = "Default";
    static constexpr const char* Back = "Back";
    static constexpr const char* Dynamic = "Dynamic";
    static constexpr const char* Front = "Front";
    static constexpr const char* WorldUI = "WorldUI";
};

}  // namespace game
