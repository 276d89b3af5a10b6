#pragma once

#include "Engine/Input/IUiCanvas.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode {
    // Drawn over the world in screen pixels.
    ScreenSpaceOverlay = 0,
    // Placed in the world like any object, seen and pointed at through its event camera.
    WorldSpace = 2,
};

// The root of an interface tree, on an object with a RectTransform.
//
// A root screen-space canvas fits the screen: its rectangle is the screen's size divided by its scale
// factor, centred on the screen and scaled back up by that factor, so that the world corners of every
// element below it are screen pixels (origin bottom left). It fits when it switches on and at every layout
// step. Its parents must not be moved, scaled or turned. A world-space canvas keeps its authored placement;
// the pointer reaches it through its WorldCamera, or the main camera when none is set.
class Canvas : public Component, public IUiCanvas {
public:
    RenderMode Mode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> WorldCamera;
    int SortingOrder = 0;
    // Pixels of a sprite that make one unit of the canvas.
    float ReferencePixelsPerUnit = 100;

    float ScaleFactor() const { return _scaleFactor; }
    // Set by the scaler; at most it is kept above zero.
    void SetScaleFactor(float factor);

    RectTransform* GetRectTransform() const;
    bool IsRootCanvas() const;
    // The outermost canvas above (or on) this one.
    Canvas* RootCanvas();
    // Screen-space root canvases only; others are left as authored.
    void FitToScreen();

    bool IsCanvasOn() const override { return IsActiveAndEnabled(); }
    bool IsScreenSpace() const override { return Mode != RenderMode::WorldSpace; }
    int GetSortingOrder() const override { return SortingOrder; }
    const Camera* GetEventCamera() const override;

    // Runs the interface's layout step now.
    static void ForceUpdateCanvases();

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleFactor = 1;
};

}  // namespace engine
