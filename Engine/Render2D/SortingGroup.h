#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace engine {

// Makes the renderers below its object one unit in the draw order: the group takes its place among the
// others by its own layer and order in layer, and its renderers (and nested groups) are drawn together in
// that place, sorted among themselves by their own layers and orders. Takes part while enabled on an
// active object.
class SortingGroup : public Component {
public:
    std::string LayerName = "Default";
    int OrderInLayer = 0;

    int LayerIndex() const;

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
