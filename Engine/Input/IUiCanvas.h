#pragma once

namespace engine {

class Camera;

// Implemented by the component at the root of an interface tree (a canvas): how its elements are drawn
// and seen by the pointer.
class IUiCanvas {
public:
    virtual ~IUiCanvas() = default;
    // False while the canvas is switched off: nothing below it is drawn or hit.
    virtual bool IsCanvasOn() const = 0;
    // True: drawn over the world in screen pixels. False: placed in the world and seen through a camera.
    virtual bool IsScreenSpace() const = 0;
    // Screen-space canvases are drawn in this order, lowest first.
    virtual int GetSortingOrder() const = 0;
    // The camera through which the pointer sees a world-space canvas; nullptr for screen space.
    virtual const Camera* GetEventCamera() const = 0;
};

}  // namespace engine
