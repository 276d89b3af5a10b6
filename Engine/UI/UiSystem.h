#pragma once

#include <vector>

namespace engine {

class Canvas;
class CanvasScaler;
class Component;
class Graphic;

// Implemented by interface components that look at their inputs once per layout step (a layout group whose
// children changed, a text whose string was written directly) and mark what must be rebuilt.
class IUiLayoutWatcher {
public:
    virtual ~IUiLayoutWatcher() = default;
    virtual void CheckForChanges() = 0;
};

// The interface's share of the frame. While at least one canvas is on, it runs:
// - at FrameStage::PointerEvents (right after input is sampled): the pointer events (EventSystem);
// - at FrameStage::Layout (after the tweens): the scalers set their canvases' scale, screen-space canvases
//   fit the screen, the watchers mark what changed, the queued layouts are rebuilt, then the graphics whose
//   geometry changed rebuild their meshes.
// Main thread only.
class UiSystem {
public:
    UiSystem() = delete;

    static void CanvasOn(Canvas& canvas);
    static void CanvasOff(Canvas& canvas);
    // The canvases that are on, in the order they switched on.
    static std::vector<Canvas*> Canvases();

    static void ScalerOn(CanvasScaler& scaler);
    static void ScalerOff(CanvasScaler& scaler);

    static void Watch(Component& watcher);
    static void Unwatch(Component& watcher);

    // A graphic whose mesh is rebuilt at the next layout step (once, however often it is queued).
    static void QueueGraphic(Graphic& graphic);

    // The two steps, also callable directly (tests, benches, a forced update of the canvases).
    static void RunLayoutStep();
    static void RunPointerStep();

    static void Reset();
};

}  // namespace engine
