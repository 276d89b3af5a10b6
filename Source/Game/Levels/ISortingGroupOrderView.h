#pragma once

#include <cstdint>

namespace engine {
class Transform;
}

namespace game {

// A scene node whose draw order is set from where it stands on the ground (DynamicSortingService).
class ISortingGroupOrderView {
public:
    virtual ~ISortingGroupOrderView() = default;

    // The node whose position decides the order.
    virtual engine::Transform& Transform() const = 0;
    virtual void SetSortingGroupOrder(int32_t order) = 0;
};

}  // namespace game
