#pragma once

#include "Engine/UI/Graphic.h"

namespace game {

// An invisible graphic that only catches touches: it draws nothing, and is hit wherever the pointer falls on
// its rectangle while it is enabled.
class UIRaycastTarget : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }
};

}  // namespace game
