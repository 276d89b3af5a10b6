#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Input/IUiHitTarget.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/VertexHelper.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything the interface draws. It has a colour, may take pointer hits, and builds its mesh (pure
// geometry in its local space, see UiMesh) when its geometry is dirty: at the next layout step, or at once
// when the mesh is asked for. Its layout inputs changing marks the layout around it for a rebuild.
//
// The colour drawn is the graphic's colour, tinted by its selection tint (CrossFadeColor) and with its
// alpha multiplied by the alpha of every CanvasGroup above it (EffectiveColor). The mesh carries the
// graphic's own colour; tint and group alpha are applied when it is drawn.
class Graphic : public Component, public IUiHitTarget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    // Only the alpha.
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }

    // The element's rectangle; nullptr on an object without one (a world view's text), which draws in an
    // empty rectangle at its origin.
    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) this object; nullptr when none.
    Canvas* GetCanvas() const;
    // The rectangle it draws in, local space. Headless there is no pixel grid to snap to.
    Rect GetPixelAdjustedRect() const;

    // The product of the alphas of the transparency groups above it (up to one that ignores its parents).
    float InheritedAlpha() const;
    Color EffectiveColor() const;
    Color GetTint() const { return _tint; }
    // Tints the drawn colour towards target over duration seconds (real time when ignoreTimeScale), as
    // selection transitions do; useAlpha false keeps the tint's alpha. A duration of 0 tints at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    bool IsVerticesDirty() const { return _verticesDirty; }
    bool IsMaterialDirty() const { return _materialDirty; }

    // Rebuilds the mesh when its geometry is dirty.
    void Rebuild();
    // The mesh as it would be drawn now (rebuilt first when dirty).
    const UiMesh& GetMesh();
    // True while a clipping viewport above it hides all of it.
    bool IsCulled() const;

    bool IsHitTarget() const override;

    void Fields(FieldVisitor& visitor) override;

protected:
    // Fills the mesh; the default draws the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Color _color = Color::White();
    bool _raycastTarget = true;

private:
    friend class UiSystem;

    Color _tint = Color::White();
    bool _queuedForRebuild = false;
    Tween _tintTween;
    bool _verticesDirty = true;
    bool _materialDirty = true;
    UiMesh _mesh;
};

}  // namespace engine
