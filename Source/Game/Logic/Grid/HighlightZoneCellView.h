#pragma once

#include <cstdint>
#include <map>

#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace engine {
class SceneObject;
}

namespace game {

// One cell of the highlight that the grid draws under the activation zone: it shows the one piece that fits
// its four-neighbour mask (a centre, an end or a corner).
class HighlightZoneCellView : public AbstractBaseView {
public:
    engine::Vector2Int CellIndex;

    // A mask without a piece of its own shows the centre.
    void UpdateView(int32_t mask);
    int32_t Mask() const { return _mask; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    void BuildLookup();

    int32_t _mask = 0;
    engine::Ref<engine::SceneObject> _center;
    engine::Ref<engine::SceneObject> _top;
    engine::Ref<engine::SceneObject> _right;
    engine::Ref<engine::SceneObject> _bottom;
    engine::Ref<engine::SceneObject> _left;
    engine::Ref<engine::SceneObject> _leftTopCorner;
    engine::Ref<engine::SceneObject> _rightTopCorner;
    engine::Ref<engine::SceneObject> _rightBottomCorner;
    engine::Ref<engine::SceneObject> _leftBottomCorner;
    // Built on first use.
    std::map<int32_t, engine::Ref<engine::SceneObject>> _objectLookup;
};

}  // namespace game
