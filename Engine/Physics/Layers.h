#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers (SceneObject::GetLayer) and masks of them. The engine names three;
// content names the others.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    // Objects on it are left out of the default ray casts.
    static constexpr int IgnoreRaycast = 1;
    // The layer of interface elements.
    static constexpr int UI = 2;

    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycast);

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or an index outside [0, Count).
    static std::string LayerToName(int layer);
    // Throws std::out_of_range for an index outside [0, Count).
    static void SetLayerName(int layer, std::string name);
    // The mask of a layer; 0 outside [0, Count).
    static constexpr uint32_t MaskOf(int layer) { return layer >= 0 && layer < Count ? 1u << layer : 0u; }
    static bool Contains(uint32_t mask, int layer) { return (mask & MaskOf(layer)) != 0; }

    static void Reset();
};

}  // namespace engine
