/*
 * Keeps one queue of layout roots and runs the rebuild passes over them. Marking climbs to the
 * root and queues it once; RebuildQueued later takes the queue and rebuilds each root that still
 * exists. A shared flag is up while a rebuild runs, and requests made in that time go to the queue
 * instead of starting a nested pass.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "Engine/Core/InterfaceCast.h"
#include "Engine/Scene/HookGuard.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/ILayoutElement.h"

namespace engine {

namespace {

struct State {
    std::vector<Ref<RectTransform>> Queue;
    bool Rebuilding = false;
};

State& S() {
    static State state;
    return state;
}

template <class I>
std::vector<std::pair<Component*, I*>> Enabled(const SceneObject& object) {
    // The matches are collected first, so the hooks run over a fixed list and not inside the
    // traversal of the components.
    std::vector<std::pair<Component*, I*>> out;
    ForEachImplementing<I>(object, [&](Component& c, I& i) {
        if (c.IsActiveAndEnabled()) {
            out.emplace_back(&c, &i);
        }
    });
    return out;
}

bool HasLayoutGroup(const SceneObject& object) {
    bool found = false;
    ForEachImplementing<ILayoutGroup>(object, [&](Component& c, ILayoutGroup&) { found = found || c.IsActiveAndEnabled(); });
    return found;
}

bool HasController(const SceneObject& object) {
    bool found = false;
    ForEachImplementing<ILayoutController>(object,
                                           [&](Component& c, ILayoutController&) { found = found || c.IsActiveAndEnabled(); });
    return found;
}

RectTransform* RectOf(SceneObject& object) {
    return dynamic_cast<RectTransform*>(&object.GetTransform());
}

void Calculate(RectTransform& rect, const std::function<void(ILayoutElement&)>& action, const char* hook) {
    SceneObject& object = rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // Children come first so that a group can add up sizes they have already computed. Without a
    // group the children's sizes are not needed here, and only the element's own components are
    // asked.
    if (HasLayoutGroup(object)) {
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            if (RectTransform* child = RectOf(object.GetChild(i))) {
                Calculate(*child, action, hook);
            }
        }
    }
    for (auto [component, element] : Enabled<ILayoutElement>(object)) {
        GuardHook(*component, hook, [&, e = element] { action(*e); });
    }
}

void Control(RectTransform& rect, const std::function<void(ILayoutController&)>& action, const char* hook) {
    SceneObject& object = rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    auto controllers = Enabled<ILayoutController>(object);
    // An element without an active controller ends the walk, even if controllers sit deeper down;
    // those are reached through a layout root of their own.
    if (controllers.empty()) {
        return;
    }
    // What sizes the element itself goes before what places its children.
    for (auto [component, controller] : controllers) {
        if (!dynamic_cast<ILayoutGroup*>(controller)) {
            GuardHook(*component, hook, [&, c = controller] { action(*c); });
        }
    }
    for (auto [component, controller] : controllers) {
        if (dynamic_cast<ILayoutGroup*>(controller)) {
            GuardHook(*component, hook, [&, c = controller] { action(*c); });
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (RectTransform* child = RectOf(object.GetChild(i))) {
            Control(*child, action, hook);
        }
    }
}

// The order matters: widths are final before the vertical input is computed, so a height that
// depends on the width, such as that of wrapped text, comes out right.
void Rebuild(RectTransform& rect) {
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); }, "CalculateLayoutInputHorizontal");
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); }, "SetLayoutHorizontal");
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); }, "CalculateLayoutInputVertical");
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); }, "SetLayoutVertical");
}

void Enqueue(RectTransform& root) {
    auto& queue = S().Queue;
    // Entries whose rectangle has died are dropped here, so they don't pile up between layout
    // steps. The check below keeps a root from being rebuilt twice in one step.
    std::erase_if(queue, [](const Ref<RectTransform>& r) { return !r.IsAlive(); });
    if (std::none_of(queue.begin(), queue.end(), [&](const Ref<RectTransform>& r) { return r.Get() == &root; })) {
        queue.emplace_back(&root);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // If A and B both have groups and B lies in A, marking a child of B queues A. The climb stops
    // at the first parent without a group, even when a group follows further up.
    for (SceneObject* parent = rect.GetSceneObject().GetParent(); parent; parent = parent->GetParent()) {
        RectTransform* parentRect = RectOf(*parent);
        if (!parentRect || !HasLayoutGroup(*parent)) {
            break;
        }
        root = parentRect;
    }
    // A root found by climbing has a group, which is a controller. Only when the rectangle is its
    // own root can there be nothing to run.
    if (root == &rect && !HasController(rect.GetSceneObject())) {
        return;
    }
    Enqueue(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    State& s = S();
    if (s.Rebuilding) {
        // Here the given rectangle itself is queued, without the climb to its layout root.
        Enqueue(rect);
        return;
    }
    s.Rebuilding = true;
    Rebuild(rect);
    s.Rebuilding = false;
}

void LayoutRebuilder::RebuildQueued() {
    State& s = S();
    if (s.Rebuilding) {
        return;
    }
    // The queue is moved out before the loop, so a mark made by a hook lands in the new queue and
    // waits for the next step, and does not change the list being walked.
    auto queue = std::move(s.Queue);
    s.Queue.clear();
    s.Rebuilding = true;
    for (const auto& ref : queue) {
        // An earlier rebuild in this loop may have destroyed a later entry.
        if (RectTransform* rect = ref.Get()) {
            Rebuild(*rect);
        }
    }
    s.Rebuilding = false;
}

bool LayoutRebuilder::IsRebuilding() {
    return S().Rebuilding;
}

size_t LayoutRebuilder::QueuedCount() {
    return S().Queue.size();
}

void LayoutRebuilder::Reset() {
    S() = State{};
}

}  // namespace engine
