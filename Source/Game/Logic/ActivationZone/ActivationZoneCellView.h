#pragma once

#include <cstdint>

#include "Engine/Scene/Ref.h"
#include "Source/Game/Logic/Grid/CellTileView.h"
#include "Source/Game/Logic/Grid/CellView.h"

namespace game {

// One cell of the activation zone's footprint, drawn by its border tiles.
class ActivationZoneCellView : public CellView {
public:
    void UpdateView(int32_t mask);

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<CellTileView> _cellTileView;
};

}  // namespace game
