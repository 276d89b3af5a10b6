#pragma once

#include "Engine/Core/Math/Vector2Int.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace game {

// Base of the views that stand for one cell of a grid or of a footprint.
class CellView : public AbstractBaseView {
public:
    // x = column, y = row; written by whoever lays the cells out.
    engine::Vector2Int CellIndex;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
