/*
 * Finds the interface elements under a screen point by walking the loaded scenes depth first and
 * then sorting what was hit into draw order. One walker serves the whole query, so its running
 * index orders objects across scenes. On the way down it carries the draw group set by the
 * outermost canvas and a shared list of hit gates, which grows and shrinks with the recursion. The
 * sorted hits are numbered from bottom to top and then reversed, so callers read the topmost
 * first.
 */
#include "Engine/Input/UiRaycaster.h"

#include <algorithm>
#include <tuple>

#include "Engine/Core/InterfaceCast.h"
#include "Engine/Input/IUiCanvas.h"
#include "Engine/Input/IUiHitFilter.h"
#include "Engine/Input/IUiHitGate.h"
#include "Engine/Input/IUiHitTarget.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/RectTransformUtility.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

namespace {

// The group an element is drawn with: its outermost canvas, or itself when it lies under none.
struct DrawGroup {
    bool ScreenSpace = true;
    int SortingOrder = 0;
    int FirstIndex = 0;
    const Camera* EventCamera = nullptr;
};

struct Candidate {
    SceneObject* Target;
    DrawGroup Group;
    int HierarchyIndex;
};

class Walker {
public:
    explicit Walker(Vector2 point) : _point(point) {}

    std::vector<Candidate> Hits;

    void Visit(SceneObject& object, const DrawGroup* group, std::vector<const IUiHitGate*>& gates) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        // Taken before the children are visited, so a parent's index is lower than its
        // descendants' and it sorts beneath them.
        int index = _index++;
        DrawGroup own;
        if (!group) {
            if (IUiCanvas* canvas = FirstImplementing<IUiCanvas>(object)) {
                if (!canvas->IsCanvasOn()) {
                    return;
                }
                // World-space canvases get sorting order 0, so among themselves only hierarchy
                // order decides.
                own = {canvas->IsScreenSpace(), canvas->IsScreenSpace() ? canvas->GetSortingOrder() : 0, index,
                       canvas->IsScreenSpace() ? nullptr : canvas->GetEventCamera()};
                // Points into this stack frame, which outlives the recursion below; a hit stores
                // its own copy of the group.
                group = &own;
            }
        } else if (IUiCanvas* nested = FirstImplementing<IUiCanvas>(object); nested && !nested->IsCanvasOn()) {
            return;
        }
        size_t gateCount = gates.size();
        ForEachImplementing<IUiHitGate>(object, [&](Component&, IUiHitGate& gate) { gates.push_back(&gate); });
        // Under no canvas each element forms its own group. The children still receive a null
        // group, so a canvas further down can start one.
        DrawGroup loose{true, 0, index, nullptr};
        const DrawGroup& drawn = group ? *group : loose;
        if (IsHit(object, drawn.EventCamera, gates)) {
            Hits.push_back({&object, drawn, index});
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            Visit(object.GetChild(i), group, gates);
        }
        // Drops this object's gates so that they don't apply to its siblings. The early returns
        // above come before any gate is pushed.
        gates.resize(gateCount);
    }

private:
    bool IsHit(const SceneObject& object, const Camera* camera, const std::vector<const IUiHitGate*>& gates) {
        auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
        if (!rect) {
            return false;
        }
        bool target = false;
        // One willing target is enough, whereas a single refusing filter or gate below rejects the
        // hit.
        ForEachImplementing<IUiHitTarget>(object, [&](Component&, IUiHitTarget& t) { target = target || t.IsHitTarget(); });
        if (!target || !RectTransformUtility::RectangleContainsScreenPoint(*rect, _point, camera)) {
            return false;
        }
        bool refused = false;
        ForEachImplementing<IUiHitFilter>(object, [&](Component&, IUiHitFilter& filter) {
            refused = refused || !filter.IsRaycastLocationValid(_point);
        });
        if (refused) {
            return false;
        }
        for (const IUiHitGate* gate : gates) {
            if (!gate->LetsHitThrough(_point, camera)) {
                return false;
            }
        }
        return true;
    }

    Vector2 _point;
    int _index = 0;
};

}  // namespace

Rect UiRaycaster::ScreenRect(const RectTransform& rect) {
    return RectTransformUtility::ScreenRect(rect, nullptr);
}

std::vector<UiRaycastResult> UiRaycaster::RaycastAll(Vector2 screenPosition) {
    Walker walker(screenPosition);
    std::vector<const IUiHitGate*> gates;
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
        for (SceneObject* root : scene->GetRootObjects()) {
            walker.Visit(*root, nullptr, gates);
        }
    }
    // Compared left to right, larger meaning drawn later: a world-space hit (0, 0, 7, 9) comes
    // before a screen-space hit (1, -1, 2, 3) despite its higher sorting order.
    auto key = [](const Candidate& c) {
        return std::make_tuple(c.Group.ScreenSpace ? 1 : 0, c.Group.SortingOrder, c.Group.FirstIndex,
                               c.HierarchyIndex);
    };
    std::stable_sort(walker.Hits.begin(), walker.Hits.end(),
                     [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });
    std::vector<UiRaycastResult> hits;
    hits.reserve(walker.Hits.size());
    int drawIndex = 0;
    for (const Candidate& c : walker.Hits) {
        hits.push_back({c.Target, drawIndex++, c.Group.EventCamera});
    }
    // Draw indices were given before this, so three hits come out as 2, 1, 0.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* UiRaycaster::Topmost(Vector2 screenPosition) {
    auto hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().Target;
}

}  // namespace engine
