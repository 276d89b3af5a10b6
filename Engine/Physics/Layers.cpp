/*
 * Keeps one table of layer names for the whole process and looks it up in both directions. Reads
 * are lenient about bad input, while renaming throws; Reset, also registered with StaticReset,
 * brings back the default names.
 */
#include "Engine/Physics/Layers.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

using Names = std::array<std::string, Layers::Count>;

Names DefaultNames() {
    Names names;
    names[Layers::Default] = "Default";
    names[Layers::IgnoreRaycast] = "Ignore Raycast";
    names[Layers::UI] = "UI";
    return names;
}

// Built on first call, so it is ready even when used during the start-up of other static objects.
Names& LayerNames() {
    static Names names = DefaultNames();
    return names;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("Layers", [] { Layers::Reset(); });

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this an empty name would match the first of
    // them.
    if (name.empty()) {
        return -1;
    }
    const Names& names = LayerNames();
    // Names need not be unique; the lowest layer with the name wins.
    for (int i = 0; i < Count; ++i) {
        if (names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) {
        return {};
    }
    return LayerNames()[static_cast<size_t>(layer)];
}

void Layers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) {
        throw std::out_of_range(fmt::format("Layer {} is outside 0 to {}", layer, Count - 1));
    }
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::Reset() {
    LayerNames() = DefaultNames();
}

}  // namespace engine
