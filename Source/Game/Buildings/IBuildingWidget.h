#pragma once

namespace engine {
class Transform;
}

namespace game {

class BuildingViewOrigin;

// The overlay that follows a placed building on screen, as the buildings manager binds it; the interface
// implements it (the pooled view of "Prefabs/UI/BuildingUIWidget").
class IBuildingWidget {
public:
    virtual ~IBuildingWidget() = default;
    virtual void SetTarget(engine::Transform* target) = 0;
    virtual void SetOrigin(BuildingViewOrigin* origin) = 0;
};

}  // namespace game
