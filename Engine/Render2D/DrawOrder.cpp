/*
 * Builds the drawing order in two passes. Collector walks the object trees depth first and makes a
 * tree of Units, in which an enabled SortingGroup gathers what lies below it; SortAndFlatten then
 * sorts each level by itself and writes the renderers into one list. The returned pointers do not
 * own the renderers.
 */
#include "Engine/Render2D/DrawOrder.h"

#include <algorithm>

#include "Engine/Render2D/Renderer.h"
#include "Engine/Render2D/SortingGroup.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

namespace {

struct Unit {
    int Layer = 0;
    int Order = 0;
    size_t SceneIndex = 0;
    Renderer* Drawn = nullptr;  // a renderer, or nullptr for a group
    std::vector<Unit> Members;  // a group's
};

// Members are compared only with each other, never with units outside their group. A group of
// order 1 holding renderers of orders -5 and 5, beside a lone renderer of order 3, gives -5, 5, 3.
void SortAndFlatten(std::vector<Unit>& units, std::vector<Renderer*>& out) {
    std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        if (a.Layer != b.Layer) {
            return a.Layer < b.Layer;
        }
        if (a.Order != b.Order) {
            return a.Order < b.Order;
        }
        // Scene indexes are unique within one collection, so no two units tie and the unstable
        // std::sort still gives a repeatable order.
        return a.SceneIndex < b.SceneIndex;
    });
    for (Unit& unit : units) {
        if (unit.Drawn) {
            out.push_back(unit.Drawn);
        } else {
            SortAndFlatten(unit.Members, out);
        }
    }
}

class Collector {
public:
    // A group's entry stays where it was put: while its children are visited only its own member list grows.
    void Visit(const SceneObject& object, std::vector<Unit>& into) {
        // Leaving here skips the whole subtree, not just this object.
        if (!object.ActiveInHierarchy()) {
            return;
        }
        std::vector<Unit>* target = &into;
        for (const auto& component : object.Components()) {
            // Groups are looked for before renderers, so the object's own renderers join its group
            // wherever the components stand. The first live, enabled group wins.
            auto* group = dynamic_cast<SortingGroup*>(component.get());
            if (group && group->IsAlive() && group->IsEnabled()) {
                into.push_back(Unit{group->LayerIndex(), group->OrderInLayer, _next++, nullptr, {}});
                target = &into.back().Members;
                break;
            }
        }
        for (const auto& component : object.Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (renderer && renderer->IsAlive() && renderer->IsEnabled()) {
                target->push_back(Unit{renderer->LayerIndex(), renderer->OrderInLayer, _next++, renderer, {}});
            }
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            // Passing the current target puts a nested group inside the nearest group above it.
            Visit(object.GetChild(i), *target);
        }
    }

private:
    size_t _next = 0;
};

}  // namespace

std::vector<Renderer*> DrawOrder::Collect(const std::vector<SceneObject*>& roots) {
    std::vector<Unit> units;
    Collector collector;
    for (SceneObject* root : roots) {
        if (root) {
            collector.Visit(*root, units);
        }
    }
    std::vector<Renderer*> out;
    SortAndFlatten(units, out);
    return out;
}

std::vector<Renderer*> DrawOrder::Collect() {
    std::vector<SceneObject*> roots;
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
        for (SceneObject* root : scene->GetRootObjects()) {
            roots.push_back(root);
        }
    }
    return Collect(roots);
}

}  // namespace engine
