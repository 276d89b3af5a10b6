#pragma once

namespace engine {

// Implemented by a component that the pointer can hit on an interface element (an object with a
// RectTransform): a graphic, or an invisible hit area.
class IUiHitTarget {
public:
    virtual ~IUiHitTarget() = default;
    // Whether it takes hits now (enabled on an active object, its raycast flag set).
    virtual bool IsHitTarget() const = 0;
};

}  // namespace engine
