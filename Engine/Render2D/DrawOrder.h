#pragma once

#include <vector>

namespace engine {

class Renderer;
class SceneObject;

// The order in which the world's renderers are drawn, back to front; the desktop backend draws by it.
//
// The visible renderers of the loaded scenes (enabled, on active objects) and the sorting groups (enabled,
// on active objects) form units: a renderer with no sorting group on its object or above it is a unit of
// its own; a group is one unit holding the renderers and the nearest nested groups below it. Units are
// sorted by sorting layer (its position in the sorting layers list), then by order in layer, then by scene
// order (scenes in load order, each tree depth first, an object's components in their order); the members
// of a group are sorted the same way among themselves and drawn together at the group's place. A renderer
// and a group on the same object: the renderer belongs to the group.
class DrawOrder {
public:
    DrawOrder() = delete;

    // Every visible renderer of the loaded scenes, back to front.
    static std::vector<Renderer*> Collect();
    // The same for the trees below the given roots, taken in the given order as the scene order.
    static std::vector<Renderer*> Collect(const std::vector<SceneObject*>& roots);
};

}  // namespace engine
