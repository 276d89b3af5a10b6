/*
 * Tracks an element's colour and dirty flags, builds its mesh on demand and answers whether it is
 * culled or can be hit. A change marks the vertices dirty and, while the element is active, queues
 * it with UiSystem; Rebuild calls OnPopulateMesh only if that mark is set. Tint and inherited
 * alpha enter through EffectiveColor, so a cross-fade marks no vertices dirty.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/RectTransformUtility.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/UiSystem.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color == _color) {
        return;
    }
    _color = color;
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

float Graphic::InheritedAlpha() const {
    float alpha = 1;
    for (const SceneObject* o = &GetSceneObject(); o; o = o->GetParent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            // Groups multiply: 0.5 here under a parent's 0.8 gives 0.4. If this one ignores its
            // parents, the climb ends after this object and the result is 0.5.
            alpha *= group->Alpha();
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            break;
        }
    }
    return alpha;
}

Color Graphic::EffectiveColor() const {
    Color c = _color * _tint;
    c.a *= InheritedAlpha();
    return c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Without useAlpha the fade changes only red, green and blue and keeps the tint's present
    // alpha.
    Color end = useAlpha ? target : target.WithAlpha(_tint.a);
    // Stopped first, or two tweens would write the tint in turn.
    _tintTween.Kill();
    // With no duration, or on an inactive element, the tint jumps straight to its end value.
    if (duration <= 0 || !IsActiveAndEnabled()) {
        _tint = end;
        return;
    }
    // Both lambdas hold a plain this, so the tween must not outlive the element; OnDisable and
    // OnDestroy kill it.
    _tintTween = Tweens::To([this] { return _tint; }, [this](Color c) { _tint = c; }, end, duration)
                     .SetEase(Ease::Linear)
                     .SetUpdate(ignoreTimeScale)
                     .SetTarget(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(_tint.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rect = GetRectTransform(); rect && IsAlive()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void Graphic::SetVerticesDirty() {
    // Set even while inactive, when nothing is queued; OnEnable marks everything dirty again and
    // queues it then.
    _verticesDirty = true;
    if (IsActiveAndEnabled()) {
        UiSystem::QueueGraphic(*this);
    }
}

void Graphic::SetMaterialDirty() {
    _materialDirty = true;
}

void Graphic::Rebuild() {
    if (_verticesDirty) {
        VertexHelper vh;
        OnPopulateMesh(vh);
        vh.FillMesh(_mesh);
        _verticesDirty = false;
    }
    _materialDirty = false;
}

const UiMesh& Graphic::GetMesh() {
    Rebuild();
    return _mesh;
}

bool Graphic::IsCulled() const {
    RectTransform* rect = GetRectTransform();
    if (!rect) {
        return false;
    }
    Rect own = RectTransformUtility::ScreenRect(*rect, nullptr);
    for (const SceneObject* o = GetSceneObject().GetParent(); o; o = o->GetParent()) {
        for (RectMask2D* mask : o->GetComponents<RectMask2D>()) {
            // Each mask is tested by itself, and missing one is enough to be culled. The search
            // starts at the parent, so a mask on this very object does not count.
            if (mask->IsActiveAndEnabled() && !mask->WorldClipRect().Overlaps(own)) {
                return true;
            }
        }
    }
    return false;
}

bool Graphic::IsHitTarget() const {
    return _raycastTarget && IsActiveAndEnabled();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    // Corners run bottom left, top left, top right, bottom right, with texture coordinates from
    // (0, 0) to (1, 1).
    vh.AddUIVertexQuad({UIVertex{{r.XMin(), r.YMin(), 0}, _color, {0, 0}},
                        UIVertex{{r.XMin(), r.YMax(), 0}, _color, {0, 1}},
                        UIVertex{{r.XMax(), r.YMax(), 0}, _color, {1, 1}},
                        UIVertex{{r.XMax(), r.YMin(), 0}, _color, {1, 0}}});
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    _tintTween.Kill();
    // The layout around it loses an element.
    SetLayoutDirty();
}

void Graphic::OnDestroy() {
    _tintTween.Kill();
}

void Graphic::Fields(FieldVisitor& visitor) {
    visitor.Field("Color", _color);
    visitor.Field("RaycastTarget", _raycastTarget);
}

}  // namespace engine
