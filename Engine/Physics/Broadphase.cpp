/*
 * Keeps colliders in a grid of cells over the x and z axes so that a sphere or ray query tests
 * only those nearby. Add gives a collider a slot, and Sync refreshes the slots in use, ranks them
 * in scene order and updates the bounds of the occupied cells. A query syncs if needed, collects
 * candidates from cells plus the oversize list, tests their exact shapes and returns them by rank.
 * All of this shares one static State without a lock, so calls must not overlap between threads.
 */
#include "Engine/Physics/Broadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "Engine/Application/Application.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/FlatTable.h"
#include "Engine/Application/FrameStageHook.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace engine {

namespace {

// A collider reaching into more cells than this is kept aside and looked at by every query.
constexpr int64_t MaxCellsPerCollider = 64;
// Order keys mark tree positions above every component index, so an object's own colliders come before
// those of its children.
constexpr uint32_t TreeMark = 0x80000000u;

// What was last read of one object on the way from a collider up to its root. Refresh compares it
// with the live object to tell whether the collider moved or changed its place in the tree.
struct Link {
    const SceneObject* Node = nullptr;
    uint32_t Index = 0;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale;
};

// The bookkeeping for one slot. An entry without an Owner is free; one with an Owner but not
// Indexed belongs to a collider that is switched off or not yet synced, and queries pass it by.
struct Entry {
    Collider* Owner = nullptr;
    // Its object, once read (it outlives the collider's entry).
    const SceneObject* Object = nullptr;
    bool Indexed = false;
    bool HasShape = false;
    float Inputs[6] = {};
    // The object first, then its ancestors.
    std::vector<Link> Chain;
    uint32_t ComponentIndex = 0;
    const Scene* InScene = nullptr;
    // Compared element by element to order colliders: the scene's place, the marked sibling
    // indices from the root down, then the component index.
    std::vector<uint32_t> Key;
    bool Oversize = false;
    // The inclusive range of cells holding this slot. Unindex walks it to find the lists to clean,
    // so it must match what Index filled in; X1 below X0 means no cells.
    int X0 = 0;
    int Z0 = 0;
    int X1 = -1;
    int Z1 = -1;
};

// What a query reads of each collider, kept apart from the rest so that queries walk little memory.
struct Hot {
    ColliderShape Shape;
    uint32_t Rank = 0;
};

// Entries, Hots and Stamps run in parallel and are indexed by slot, so they must grow together.
struct State {
    std::vector<Entry> Entries;
    std::vector<Hot> Hots;
    // The last query that took each collider, so that a query takes it once.
    std::vector<uint64_t> Stamps;
    std::vector<int> Free;
    // Each cell's colliders. A cell that empties keeps its entry (cells on a battlefield come back) until
    // empty ones are most of the table.
    FlatTable<std::vector<int>> Cells;
    size_t EmptiedCells = 0;
    // Slots in no cell at all, either too wide or with bounds that are not finite. Collect adds
    // them to each query.
    std::vector<int> Oversize;
    // The cells in use.
    int BoundX0 = 0;
    int BoundZ0 = 0;
    int BoundX1 = -1;
    int BoundZ1 = -1;
    bool Dirty = true;
    bool KeysDirty = true;
    uint64_t SyncedSequence = 0;
    const Application* SyncedApplication = nullptr;
    std::vector<const Scene*> Scenes;
    uint64_t Stamp = 0;
    // From the frame's input step to its draw step.
    bool InFrame = false;
    int64_t Frame = -1;
    // Scratch lists kept between queries to reuse their memory. A query started while another is
    // still reading them would overwrite its results.
    std::vector<int> Candidates;
    std::vector<int> Found;
};

State& S() {
    static State state;
    return state;
}

// Marks the stretch of the frame in which SyncIfNeeded may trust an earlier sync, and notes the
// frame number so that a flag left over from another frame is not believed.
FrameStageHook& FrameStart() {
    static FrameStageHook hook(FrameStage::Input, [] {
        S().InFrame = true;
        S().Frame = Time::FrameCount();
    });
    return hook;
}

FrameStageHook& FrameEnd() {
    static FrameStageHook hook(FrameStage::Draw, [] { S().InFrame = false; });
    return hook;
}

// Going through uint32_t stops a negative z from spreading its sign bits over the x half: x = -1,
// z = 2 gives 0xFFFFFFFF00000002.
uint64_t CellKey(int x, int z) {
    return (uint64_t(uint32_t(x)) << 32) | uint32_t(z);
}

// Compares bits, not values: a NaN equals itself, so a broken transform does not look moved at
// each sync. The price is that 0 and -0 count as different, which costs one extra placement.
bool Same(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

bool Same(Quaternion a, Quaternion b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z) &&
           std::bit_cast<uint32_t>(a.w) == std::bit_cast<uint32_t>(b.w);
}

int CellOf(float coordinate) {
    constexpr double PerCell = 1.0 / Broadphase::CellSize;
    // Rounds down, not towards zero, so a point half a cell below zero falls in cell -1 and not in
    // cell 0. The clamp keeps the result within int even for an infinite value, but a NaN passes
    // through it, so callers check for that first.
    double c = std::floor(double(coordinate) * PerCell);
    return static_cast<int>(std::clamp(c, -1e9, 1e9));
}

// Takes the slot out of its cells or the oversize list and does nothing when it is in neither. It
// relies on the stored range and Oversize flag, so it has to run before either is overwritten.
void Unindex(int slot) {
    Entry& e = S().Entries[size_t(slot)];
    if (!e.Indexed) {
        return;
    }
    auto& state = S();
    if (e.Oversize) {
        std::erase(state.Oversize, slot);
    } else {
        for (int z = e.Z0; z <= e.Z1; ++z) {
            for (int x = e.X0; x <= e.X1; ++x) {
                if (std::vector<int>* list = state.Cells.Find(CellKey(x, z))) {
                    std::erase(*list, slot);
                    state.EmptiedCells += list->empty() ? 1 : 0;
                }
            }
        }
    }
    e.Indexed = false;
    e.X1 = e.X0 - 1;
}

void Index(int slot) {
    auto& state = S();
    Entry& e = state.Entries[size_t(slot)];
    Vector3 min;
    Vector3 max;
    state.Hots[size_t(slot)].Shape.Bounds(min, max);
    bool finite = std::isfinite(min.x) && std::isfinite(min.z) && std::isfinite(max.x) && std::isfinite(max.z);
    int x0 = finite ? CellOf(min.x) : 0;
    int z0 = finite ? CellOf(min.z) : 0;
    int x1 = finite ? CellOf(max.x) : 0;
    int z1 = finite ? CellOf(max.z) : 0;
    // The count is taken in 64 bits because the ranges can be huge. A collider over 8 by 8 cells
    // makes 64 and stays in the grid; 9 by 8 makes 72 and goes to the oversize list.
    bool oversize = !finite || (int64_t(x1) - x0 + 1) * (int64_t(z1) - z0 + 1) > MaxCellsPerCollider;
    // Most small movements stay within the same cells, and then the lists need no change; the new
    // shape is already in Hots.
    if (e.Indexed && oversize == e.Oversize && (oversize || (x0 == e.X0 && z0 == e.Z0 && x1 == e.X1 && z1 == e.Z1))) {
        return;
    }
    Unindex(slot);
    e.Indexed = true;
    e.Oversize = oversize;
    if (oversize) {
        state.Oversize.push_back(slot);
        return;
    }
    e.X0 = x0;
    e.Z0 = z0;
    e.X1 = x1;
    e.Z1 = z1;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            state.Cells.At(CellKey(x, z)).push_back(slot);
        }
    }
}

// Reads the collider's transforms, tree position and own numbers; places it again when any changed.
void Refresh(int slot) {
    auto& state = S();
    Entry& e = state.Entries[size_t(slot)];
    Collider& c = *e.Owner;
    // A collider that is off keeps its slot and its last readings, and is placed again by a later
    // sync once it is back on.
    if (!c.IsActiveAndEnabled()) {
        Unindex(slot);
        return;
    }
    const SceneObject& object = c.GetSceneObject();
    e.Object = &object;
    bool moved = !e.HasShape;
    bool reordered = e.Key.empty();
    size_t depth = 0;
    const SceneObject* node = &object;
    const SceneObject* root = node;
    while (node) {
        const SceneObject* parent = node->GetParent();
        const Transform& t = node->GetTransform();
        Vector3 position = t.LocalPosition();
        Quaternion rotation = t.LocalRotation();
        Vector3 scale = t.LocalScale();
        if (depth >= e.Chain.size()) {
            e.Chain.emplace_back();
            reordered = true;
            moved = true;
        }
        Link& link = e.Chain[depth];
        // Checks that the remembered index still leads to this object, which is cheaper than
        // searching the siblings for it. The search in GetSiblingIndex runs only when the check
        // fails.
        bool placed = parent ? link.Index < parent->ChildCount() && &parent->GetChild(link.Index) == node
                             : node->GetScene() && link.Index < node->GetScene()->RootCount() &&
                                   &node->GetScene()->GetRoot(link.Index) == node;
        if (link.Node != node || !placed) {
            link.Node = node;
            link.Index = static_cast<uint32_t>(std::max(0, node->GetSiblingIndex()));
            reordered = true;
            moved = true;
        }
        if (!Same(link.Position, position) || !Same(link.Rotation, rotation) || !Same(link.Scale, scale)) {
            link.Position = position;
            link.Rotation = rotation;
            link.Scale = scale;
            moved = true;
        }
        root = node;
        node = parent;
        ++depth;
    }
    // The collider now sits less deep than before, so the links left over from the old chain are
    // dropped.
    if (depth != e.Chain.size()) {
        e.Chain.resize(depth);
        reordered = true;
        moved = true;
    }
    const auto& components = object.Components();
    // The same kind of shortcut: the list is searched only if the remembered position no longer
    // holds this collider.
    if (e.ComponentIndex >= components.size() || components[e.ComponentIndex].get() != &c) {
        for (size_t i = 0; i < components.size(); ++i) {
            if (components[i].get() == &c) {
                e.ComponentIndex = static_cast<uint32_t>(i);
            }
        }
        reordered = true;
    }
    if (e.InScene != root->GetScene()) {
        e.InScene = root->GetScene();
        reordered = true;
    }
    float inputs[6];
    c.ShapeInputs(inputs);
    for (int i = 0; i < 6; ++i) {
        if (std::bit_cast<uint32_t>(inputs[i]) != std::bit_cast<uint32_t>(e.Inputs[i])) {
            e.Inputs[i] = inputs[i];
            moved = true;
        }
    }
    // Builds the key from the root down. Component 3 on root 2 gets {0, 0x80000002, 3}; component
    // 0 on that root's child 1 gets {0, 0x80000002, 0x80000001, 0}. The first sorts earlier
    // because 3 is below any marked index.
    if (reordered) {
        e.Key.clear();
        e.Key.push_back(0);  // the scene's place, set when ranking
        for (size_t i = e.Chain.size(); i-- > 0;) {
            e.Key.push_back(e.Chain[i].Index | TreeMark);
        }
        e.Key.push_back(e.ComponentIndex);
        state.KeysDirty = true;
    }
    // A collider coming back on may not have moved, yet it has left its cells, so it is placed
    // again all the same.
    if (moved || !e.Indexed) {
        state.Hots[size_t(slot)].Shape = c.WorldShape();
        e.HasShape = true;
        Index(slot);
    }
}

// Sorts the indexed colliders by key and stores each one's position as its rank, so that queries
// compare one integer instead of whole keys. It needs the keys Refresh made and the current scene
// list.
void Rank() {
    auto& state = S();
    std::vector<int> order;
    for (size_t i = 0; i < state.Entries.size(); ++i) {
        Entry& e = state.Entries[i];
        if (e.Owner && e.Indexed && !e.Key.empty()) {
            // A scene missing from the list gets the list's size as its place, which puts its
            // colliders after those of the loaded scenes.
            auto it = std::find(state.Scenes.begin(), state.Scenes.end(), e.InScene);
            e.Key[0] = static_cast<uint32_t>(it - state.Scenes.begin());
            order.push_back(static_cast<int>(i));
        }
    }
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return state.Entries[size_t(a)].Key < state.Entries[size_t(b)].Key; });
    for (size_t r = 0; r < order.size(); ++r) {
        state.Hots[size_t(order[r])].Rank = static_cast<uint32_t>(r);
    }
    state.KeysDirty = false;
}

// Starts from an inverted range, so with nothing in the grid the low bound stays above the high
// one and queries visit no cells. Oversize colliders are left out because they are collected
// whatever the bounds.
void UpdateBounds() {
    auto& state = S();
    state.BoundX0 = std::numeric_limits<int>::max();
    state.BoundZ0 = std::numeric_limits<int>::max();
    state.BoundX1 = std::numeric_limits<int>::min();
    state.BoundZ1 = std::numeric_limits<int>::min();
    for (const Entry& e : state.Entries) {
        if (e.Owner && e.Indexed && !e.Oversize) {
            state.BoundX0 = std::min(state.BoundX0, e.X0);
            state.BoundZ0 = std::min(state.BoundZ0, e.Z0);
            state.BoundX1 = std::max(state.BoundX1, e.X1);
            state.BoundZ1 = std::max(state.BoundZ1, e.Z1);
        }
    }
}

void SyncIfNeeded() {
    auto& state = S();
    const Application* app = Application::Current();
    bool inFrame = app && state.InFrame && state.Frame == Time::FrameCount();
    // Within a frame one sync serves all queries of the same stage. A transform moved in the
    // middle of a stage is therefore seen at the next stage, or at once if Changed is called.
    // Outside the stretch from input to draw each query syncs again.
    if (!state.Dirty && inFrame && state.SyncedApplication == app && state.SyncedSequence == app->StageSequence()) {
        return;
    }
    Broadphase::Sync();
}

// The colliders in the cells a query looks at (or in all of them), each once.
template <class F>
void Collect(bool everyCollider, F&& cells) {
    auto& state = S();
    state.Candidates.clear();
    // A fresh number per query stands in for clearing marks: a slot whose stamp already equals it
    // has been taken. Stamps start at 0 and the first query uses 1, so a new slot is not mistaken
    // for a taken one.
    const uint64_t stamp = ++state.Stamp;
    auto take = [&](int slot) {
        uint64_t& last = state.Stamps[size_t(slot)];
        if (last != stamp) {
            last = stamp;
            state.Candidates.push_back(slot);
        }
    };
    // Used when the query has no usable cell range. Oversize slots are Indexed as well, so this
    // walk covers them.
    if (everyCollider) {
        for (size_t slot = 0; slot < state.Entries.size(); ++slot) {
            if (state.Entries[slot].Owner && state.Entries[slot].Indexed) {
                take(static_cast<int>(slot));
            }
        }
    } else {
        cells([&](int x, int z) {
            if (const std::vector<int>* list = state.Cells.Find(CellKey(x, z))) {
                for (int slot : *list) {
                    take(slot);
                }
            }
        });
        for (int slot : state.Oversize) {
            take(slot);
        }
    }
}

// Indexed colliders are on (one switched off leaves the index at once); the layer and the trigger flag are
// read as they are now.
bool Counts(int slot, uint32_t layerMask, bool withTriggers) {
    const Entry& e = S().Entries[size_t(slot)];
    return (!e.Owner->IsTrigger || withTriggers) && Layers::Contains(layerMask, e.Object->GetLayer());
}

// Cells give up their slots in the order they were filled, which depends on past movement; sorting
// by rank makes the result independent of that.
void InSceneOrder(std::vector<int>& slots) {
    const auto& hots = S().Hots;
    std::sort(slots.begin(), slots.end(),
              [&](int a, int b) { return hots[size_t(a)].Rank < hots[size_t(b)].Rank; });
}

}  // namespace

void Broadphase::Add(Collider& collider) {
    auto& state = S();
    int slot;
    // Reuses a freed slot before growing the arrays. An old stamp may stay behind, which does no
    // harm as later queries use higher numbers.
    if (!state.Free.empty()) {
        slot = state.Free.back();
        state.Free.pop_back();
        state.Entries[size_t(slot)] = Entry();
    } else {
        slot = static_cast<int>(state.Entries.size());
        state.Entries.emplace_back();
        state.Hots.emplace_back();
        state.Stamps.push_back(0);
    }
    state.Hots[size_t(slot)] = Hot();
    state.Entries[size_t(slot)].Owner = &collider;
    collider._broadphaseSlot = slot;
    // The collider has no shape or cells yet; this makes the next query sync before it looks.
    state.Dirty = true;
    FrameStart().Ensure();
    FrameEnd().Ensure();
}

void Broadphase::Remove(Collider& collider) {
    auto& state = S();
    int slot = collider._broadphaseSlot;
    // Does nothing for a collider that does not hold the slot it names, so removing one twice
    // leaves the slot's next owner alone.
    if (slot < 0 || size_t(slot) >= state.Entries.size() || state.Entries[size_t(slot)].Owner != &collider) {
        return;
    }
    // Must come before the entry is wiped, since the wipe loses the cell range needed to clean the
    // lists.
    Unindex(slot);
    state.Entries[size_t(slot)] = Entry();
    state.Free.push_back(slot);
    collider._broadphaseSlot = -1;
    state.KeysDirty = true;
}

void Broadphase::Disabled(Collider& collider) {
    auto& state = S();
    int slot = collider._broadphaseSlot;
    // Leaves the index at once rather than at the next sync, because a query later in the same
    // stage may skip syncing. The slot stays reserved for when the collider is switched on again.
    if (slot >= 0 && size_t(slot) < state.Entries.size() && state.Entries[size_t(slot)].Owner == &collider) {
        Unindex(slot);
    }
}

void Broadphase::Changed() {
    S().Dirty = true;
    FrameStart().Ensure();
    FrameEnd().Ensure();
}

void Broadphase::Sync() {
    auto& state = S();
    FrameStart().Ensure();
    FrameEnd().Ensure();
    const Application* app = Application::Current();
    std::vector<const Scene*> scenes;
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
        scenes.push_back(scene);
    }
    // The order counts too: the same scenes in another order give other ranks.
    if (scenes != state.Scenes) {
        state.Scenes = std::move(scenes);
        state.KeysDirty = true;
    }
    // Each slot is refreshed before ranking and bounds, as both read the Indexed flags, keys and
    // cell ranges that Refresh updates.
    for (size_t i = 0; i < state.Entries.size(); ++i) {
        if (state.Entries[i].Owner) {
            Refresh(static_cast<int>(i));
        }
    }
    if (state.KeysDirty) {
        Rank();
    }
    UpdateBounds();
    // Dropping the empty cells walks the whole table, so it waits until they are many. With 2000
    // cells in the table it takes 1501 emptied ones, as 1500 * 4 is not above 2000 * 3.
    if (state.EmptiedCells > 1024 && state.EmptiedCells * 4 > state.Cells.Size() * 3) {
        state.Cells.Filter([](uint64_t, const std::vector<int>& list) { return !list.empty(); });
        state.EmptiedCells = 0;
    }
    state.Dirty = false;
    state.SyncedApplication = app;
    state.SyncedSequence = app ? app->StageSequence() : 0;
}

void Broadphase::OverlapSphere(Vector3 center, float radius, uint32_t layerMask, bool withTriggers,
                               std::vector<Collider*>& out) {
    out.clear();
    if (!Application::Current()) {
        return;
    }
    SyncIfNeeded();
    auto& state = S();
    // A sphere beyond the numbers (infinite, or not a number) is tested against every collider.
    const bool finite = std::isfinite(center.x) && std::isfinite(center.z) && std::isfinite(radius);
    // Cutting the range to the cells in use keeps a vast sphere cheap: cells -1000 to 1000 shrink
    // to 0 to 9 when only those are occupied. A sphere outside the bounds ends with a low end
    // above its high end and visits nothing.
    int x0 = finite ? std::max(CellOf(center.x - radius), state.BoundX0) : 0;
    int x1 = finite ? std::min(CellOf(center.x + radius), state.BoundX1) : -1;
    int z0 = finite ? std::max(CellOf(center.z - radius), state.BoundZ0) : 0;
    int z1 = finite ? std::min(CellOf(center.z + radius), state.BoundZ1) : -1;
    Collect(!finite, [&](auto&& visit) {
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                visit(x, z);
            }
        }
    });
    auto& found = state.Found;
    found.clear();
    for (int slot : state.Candidates) {
        // Cells only narrow the choice on x and z, so the exact shape, height included, decides
        // here.
        if (state.Hots[size_t(slot)].Shape.OverlapsSphere(center, radius) && Counts(slot, layerMask, withTriggers)) {
            found.push_back(slot);
        }
    }
    InSceneOrder(found);
    for (int slot : found) {
        out.push_back(state.Entries[size_t(slot)].Owner);
    }
}

void Broadphase::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, bool withTriggers,
                            std::vector<RaycastHit>& out) {
    out.clear();
    if (!Application::Current()) {
        return;
    }
    SyncIfNeeded();
    auto& state = S();
    // The part of the ray over the cells in use, in the plane: walk it along its major axis, one line of cells
    // at a time, taking every cell the segment touches there.
    const double h = CellSize;
    double ox = ray.origin.x;
    double oz = ray.origin.z;
    double dx = ray.direction.x;
    double dz = ray.direction.z;
    double t0 = 0;
    double t1 = maxDistance;
    const double lowX = double(state.BoundX0) * h;
    // One past the last cell, because a cell reaches up to the start of the next.
    const double highX = double(state.BoundX1 + 1) * h;
    const double lowZ = double(state.BoundZ0) * h;
    const double highZ = double(state.BoundZ1 + 1) * h;
    // Narrows t0 to t1 to the part of the ray between two parallel edges. From 5 with direction -1
    // and edges 0 and 2, the crossings are 5 and 3; swapped, they give entry 3 and exit 5. A ray
    // parallel to the edges and outside them sets t1 to -1, below t0, which starts at 0.
    auto clip = [&](double o, double d, double lo, double hi) {
        if (std::fabs(d) < 1e-12) {
            if (o < lo || o > hi) {
                t1 = -1;
            }
            return;
        }
        double a = (lo - o) / d;
        double b = (hi - o) / d;
        if (a > b) {
            std::swap(a, b);
        }
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    };
    const bool finite = std::isfinite(ox) && std::isfinite(oz) && std::isfinite(dx) && std::isfinite(dz);
    // With an empty grid, or a ray that misses it, no cell is visited, but the oversize colliders
    // are still collected.
    bool any = state.BoundX0 <= state.BoundX1 && finite;
    if (any) {
        clip(ox, dx, lowX, highX);
        clip(oz, dz, lowZ, highZ);
        if (!std::isfinite(t1)) {
            // Straight up or down: one point of the plane.
            t1 = t0;
        }
        any = t0 <= t1;
    }
    Collect(!finite, [&](auto&& visit) {
        if (!any) {
            return;
        }
        double ax = (ox + dx * t0) / h;
        double az = (oz + dz * t0) / h;
        double bx = (ox + dx * t1) / h;
        double bz = (oz + dz * t1) / h;
        // Stepping along the longer side keeps the slope between -1 and 1, so each line of cells
        // is crossed in only a few places.
        bool alongX = std::fabs(bx - ax) >= std::fabs(bz - az);
        double a0 = alongX ? ax : az;
        double a1 = alongX ? az : ax;
        double b0 = alongX ? bx : bz;
        double b1 = alongX ? bz : bx;
        // A segment of no length would divide by zero; it becomes a flat one and yields the cells
        // around one point.
        double slope = b0 == a0 ? 0 : (b1 - a1) / (b0 - a0);
        double lo = std::min(a0, b0);
        double hi = std::max(a0, b0);
        // Widens the walk a little so that a segment on a cell border takes the cells on both
        // sides despite rounding. From exactly 3.0 the first line is 2, not 3.
        constexpr double Slack = 1e-6;
        for (int line = static_cast<int>(std::floor(lo - Slack)); line <= static_cast<int>(std::floor(hi + Slack));
             ++line) {
            double x0 = std::clamp(double(line), lo, hi);
            double x1 = std::clamp(double(line) + 1, lo, hi);
            double y0 = a1 + (x0 - a0) * slope;
            double y1 = a1 + (x1 - a0) * slope;
            if (y0 > y1) {
                std::swap(y0, y1);
            }
            for (int across = static_cast<int>(std::floor(y0 - Slack));
                 across <= static_cast<int>(std::floor(y1 + Slack)); ++across) {
                alongX ? visit(line, across) : visit(across, line);
            }
        }
    });
    // The rank travels with the hit so that the results can be sorted into scene order. They are
    // not sorted by distance, so a caller after the nearest hit has to compare them.
    std::vector<std::pair<uint32_t, RaycastHit>> hits;
    for (int slot : state.Candidates) {
        RaycastHit hit;
        if (state.Hots[size_t(slot)].Shape.Raycast(ray, maxDistance, hit) && Counts(slot, layerMask, withTriggers)) {
            hit.Collider = state.Entries[size_t(slot)].Owner;
            hits.emplace_back(state.Hots[size_t(slot)].Rank, hit);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rank, hit] : hits) {
        out.push_back(hit);
    }
}

// Counts what is in the index now, without syncing first, so a collider just added is not included
// until a sync has placed it.
size_t Broadphase::IndexedCount() {
    size_t n = 0;
    for (const Entry& e : S().Entries) {
        n += e.Owner && e.Indexed ? 1 : 0;
    }
    return n;
}

void Broadphase::Reset() {
    auto& state = S();
    for (size_t i = 0; i < state.Entries.size(); ++i) {
        if (state.Entries[i].Owner) {
            Unindex(static_cast<int>(i));
            // The owner is put back so that each registered collider keeps its slot, and the
            // number stored in the collider stays right. The rest is read anew at the next sync,
            // since the blank entry has no shape or key.
            Collider* owner = state.Entries[i].Owner;
            state.Entries[i] = Entry();
            state.Entries[i].Owner = owner;
        }
    }
    state.Cells.Clear();
    state.EmptiedCells = 0;
    state.Oversize.clear();
    state.Dirty = true;
    state.KeysDirty = true;
    state.Scenes.clear();
    state.SyncedApplication = nullptr;
    state.InFrame = false;
    state.Frame = -1;
    // The hooks come off here; Add, Changed and Sync ask for them again.
    FrameStart().Remove();
    FrameEnd().Remove();
}

}  // namespace engine
