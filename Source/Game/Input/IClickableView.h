#pragma once

#include <cstdint>

namespace game {

// A view that takes clicks. Its component sits on the scene object that carries the collider or the
// interface element that the click hits.
class IClickableView {
public:
    virtual ~IClickableView() = default;
    virtual void ProcessClick() = 0;
    // When several clickable views are hit, the larger wins.
    virtual int32_t Priority() const = 0;
};

}  // namespace game
