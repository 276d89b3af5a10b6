/*
 * Sizes a root screen-space canvas to the screen and tells the interface system when a canvas
 * switches on or off. The scale factor is stored first and takes effect at the next FitToScreen,
 * so whoever changes it has to fit the canvas afterwards. World-space and nested canvases are left
 * as they are.
 */
#include "Engine/UI/Canvas.h"

#include <cmath>

#include "Engine/Input/Screen.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiSystem.h"

namespace engine {

ZK_REGISTER_COMPONENT(Canvas);

void Canvas::SetScaleFactor(float factor) {
    // FitToScreen divides by this, so zero, negative, infinite and NaN factors all become 0.0001.
    _scaleFactor = std::isfinite(factor) && factor > 1e-4f ? factor : 1e-4f;
}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

bool Canvas::IsRootCanvas() const {
    SceneObject* parent = GetSceneObject().GetParent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Goes all the way up without stopping at the first canvas, so the last one found, the
    // outermost, wins.
    for (SceneObject* o = GetSceneObject().GetParent(); o; o = o->GetParent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

void Canvas::FitToScreen() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsScreenSpace() || !IsRootCanvas()) {
        return;
    }
    Vector2 screen = Screen::Size();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // On a 1920 by 1080 screen with factor 1.5 the size is 1280 by 720; the scale of 1.5 brings it
    // back to full screen, centred at (960, 540).
    rect->SetSizeDelta(screen / _scaleFactor);
    rect->SetLocalRotation(Quaternion::Identity());
    rect->SetLocalScale({_scaleFactor, _scaleFactor, 1});
    rect->SetPosition({screen.x / 2, screen.y / 2, 0});
}

const Camera* Canvas::GetEventCamera() const {
    if (IsScreenSpace()) {
        return nullptr;
    }
    if (Camera* camera = WorldCamera.Get()) {
        return camera;
    }
    return Camera::Main();
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::RunLayoutStep();
}

void Canvas::OnEnable() {
    FitToScreen();
    UiSystem::CanvasOn(*this);
}

void Canvas::OnDisable() {
    UiSystem::CanvasOff(*this);
}

void Canvas::Fields(FieldVisitor& visitor) {
    visitor.Field("RenderMode", Mode);
    visitor.Field("WorldCamera", WorldCamera);
    visitor.Field("SortingOrder", SortingOrder);
    visitor.Field("ReferencePixelsPerUnit", ReferencePixelsPerUnit);
}

}  // namespace engine
