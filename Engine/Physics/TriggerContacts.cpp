/*
 * Finds which pairs of 2D colliders overlap in a step and turns the difference from the previous
 * step into enter and exit calls. The colliders stand in one shared list with holes: Step packs it
 * when needed, FindContacts makes a sorted list of pairs with the help of the grid, and set
 * operations on the sorted lists split the pairs into ended, begun and kept. Listeners run in the
 * middle of a step, so contacts hold refs and not raw pointers, and creation orders, not
 * addresses, identify a pair.
 */
#include "Engine/Physics/TriggerContacts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Engine/Core/StaticReset.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Application/FrameStageHook.h"
#include "Engine/Physics/ITriggerContactListener.h"
#include "Engine/Scene/HookGuard.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

namespace {

// A pair keyed by creation orders, the lower first, so two colliders give the same key whichever
// of them was found first. The orders are copied in, so sorting and comparing still work once a
// collider is gone.
struct Contact {
    uint64_t LowOrder;
    uint64_t HighOrder;
    Ref<Collider2D> Low;
    Ref<Collider2D> High;

    // Goes by the lower collider, then the higher: (1, 7) comes before (2, 3). The set operations
    // in Step match pairs by this alone; the refs play no part.
    bool operator<(const Contact& o) const {
        return LowOrder != o.LowOrder ? LowOrder < o.LowOrder : HighOrder < o.HighOrder;
    }
    bool SamePair(const Contact& o) const { return LowOrder == o.LowOrder && HighOrder == o.HighOrder; }
};

// A collider with its world shape and bounds, read once per search. The pointer is raw and is used
// only inside FindContacts, before any listener of the step runs.
struct Item {
    Collider2D* Collider;
    Shape2D Shape;
    Vector2 Min;
    Vector2 Max;
};

// Colliders at no real place touch nothing.
bool Finite(const Item& item) {
    return std::isfinite(item.Min.x) && std::isfinite(item.Min.y) && std::isfinite(item.Max.x) &&
           std::isfinite(item.Max.y);
}

// A uniform grid over the items' bounds, each item listed in every cell its bounds cover; items that would
// cover many cells are kept apart. A trigger then meets only the items of its own cells.
class ContactGrid {
public:
    // An item covering more cells than this is tested against every trigger directly.
    static constexpr int MaxCellsPerItem = 16;

    // Needs at least one item, and finite bounds. The cells are filled in two passes: the first
    // counts the entries of each cell, a running sum turns the counts into offsets, and the second
    // puts the item indices in place.
    void Build(const std::vector<Item>& items, std::vector<double>& scratch) {
        _lo = items[0].Min;
        Vector2 hi = items[0].Max;
        scratch.clear();
        for (const Item& item : items) {
            _lo = {std::min(_lo.x, item.Min.x), std::min(_lo.y, item.Min.y)};
            hi = {std::max(hi.x, item.Max.x), std::max(hi.y, item.Max.y)};
            scratch.push_back(std::max(double(item.Max.x) - item.Min.x, double(item.Max.y) - item.Min.y));
        }
        // Cells twice the median size: most items lie in one to four of them.
        auto middle = scratch.begin() + std::ptrdiff_t(scratch.size() / 2);
        // Puts only the middle value in its sorted place, which is cheaper than a full sort: sizes
        // 1, 9 and 2 give 2, so cells are at least 4 wide.
        std::nth_element(scratch.begin(), middle, scratch.end());
        const double width = double(hi.x) - _lo.x;
        const double depth = double(hi.y) - _lo.y;
        // Not many more cells than items.
        const double most = 4.0 * double(items.size()) + 64;
        // The 0.001 keeps the size above zero when the items are mere points. The square root is
        // the size at which the area alone would fill the allowed number of cells: 100 items allow
        // 464, so an area of 46400 needs cells of at least 10.
        _size = std::max({2.0 * *middle, 1e-3, std::sqrt(width * depth / most)});
        // Long thin areas can still pass the limit. Two flat items of width 1 spread over 1000 by
        // 0 allow 72 cells: size 2 would make 501 columns, and doubling stops at 16 with 63.
        while ((std::floor(width / _size) + 1) * (std::floor(depth / _size) + 1) > most) {
            _size *= 2;
        }
        _columns = static_cast<int>(std::floor(width / _size)) + 1;
        _rows = static_cast<int>(std::floor(depth / _size)) + 1;

        const size_t cells = size_t(_columns) * size_t(_rows);
        _start.assign(cells + 1, 0);
        _large.clear();
        _isLarge.assign(items.size(), 0);
        for (size_t i = 0; i < items.size(); ++i) {
            int c0, c1, r0, r1;
            Range(items[i], c0, c1, r0, r1);
            // Five by four cells make 20, so the item goes to the large list; four by four still
            // goes into the grid.
            if ((c1 - c0 + 1) * (r1 - r0 + 1) > MaxCellsPerItem) {
                _isLarge[i] = 1;
                _large.push_back(static_cast<int>(i));
                continue;
            }
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    // Counted one slot to the right, so that the running sum leaves the index of
                    // each cell's first entry in _start: counts 2, 0, 3 become 0, 2, 2, 5.
                    ++_start[Cell(c, r) + 1];
                }
            }
        }
        for (size_t c = 1; c <= cells; ++c) {
            _start[c] += _start[c - 1];
        }
        _entries.resize(size_t(_start[cells]));
        // The next free place of each cell. It moves as entries are written, while _start has to
        // stay as it is for the lookups.
        _fill.assign(_start.begin(), _start.end() - 1);
        // Must visit the same cells as the counting pass, or entries would run into the slots of
        // another cell.
        for (size_t i = 0; i < items.size(); ++i) {
            if (_isLarge[i]) {
                continue;
            }
            int c0, c1, r0, r1;
            Range(items[i], c0, c1, r0, r1);
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    _entries[size_t(_fill[Cell(c, r)]++)] = static_cast<int>(i);
                }
            }
        }
    }

    // Calls f(j) once for every item that may overlap the item (itself included): for a large item, every
    // item; else those sharing a cell with it (each once, in the cell where the two bounds' overlap begins)
    // and the large ones.
    template <class F>
    void ForEachNear(const std::vector<Item>& items, size_t i, F&& f) const {
        if (_isLarge[i]) {
            for (size_t j = 0; j < items.size(); ++j) {
                f(j);
            }
            return;
        }
        const Item& a = items[i];
        int c0, c1, r0, r1;
        Range(a, c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const size_t cell = Cell(c, r);
                for (int k = _start[cell]; k < _start[cell + 1]; ++k) {
                    const Item& b = items[size_t(_entries[size_t(k)])];
                    // Two items may share several cells; only the one with the lower corner of
                    // their overlap reports the pair. If one covers columns 1 to 3 and the other 2
                    // to 5, they share 2 and 3, and only column 2 passes. Column and Row also
                    // placed the items, so rounding cannot make the two disagree.
                    if (Column(std::max(a.Min.x, b.Min.x)) == c && Row(std::max(a.Min.y, b.Min.y)) == r) {
                        f(size_t(_entries[size_t(k)]));
                    }
                }
            }
        }
        // Large items are in no cell, so none of them was met in the loop above.
        for (int j : _large) {
            f(size_t(j));
        }
    }

private:
    // No item lies below _lo, so the cast rounds down as floor does in Build, and the far edge
    // falls in the last column.
    int Column(float x) const {
        return std::clamp(static_cast<int>((double(x) - _lo.x) / _size), 0, _columns - 1);
    }
    int Row(float y) const { return std::clamp(static_cast<int>((double(y) - _lo.y) / _size), 0, _rows - 1); }
    size_t Cell(int column, int row) const { return size_t(row) * size_t(_columns) + size_t(column); }
    void Range(const Item& item, int& c0, int& c1, int& r0, int& r1) const {
        c0 = Column(item.Min.x);
        c1 = Column(item.Max.x);
        r0 = Row(item.Min.y);
        r1 = Row(item.Max.y);
    }

    Vector2 _lo;
    double _size = 1;
    int _columns = 1;
    int _rows = 1;
    // The items of cell c are _entries[_start[c]] up to, but not including, _entries[_start[c +
    // 1]]; the last element of _start is the total.
    std::vector<int> _start;
    std::vector<int> _fill;
    std::vector<int> _entries;
    std::vector<int> _large;
    std::vector<uint8_t> _isLarge;
};

struct State {
    // In the order they were made; holes are null.
    std::vector<Collider2D*> Colliders;
    // Null slots in Colliders, counted so that Step knows when packing is worthwhile.
    size_t Holes = 0;
    // Reset leaves it alone, so no two colliders share an order, and orders grow along Colliders
    // even after packing.
    uint64_t NextOrder = 1;
    // Sorted.
    std::vector<Contact> Contacts;
    std::vector<Item> Items;
    ContactGrid Grid;
    std::vector<double> Extents;
    // Set while Step runs, so a listener that leads back into Step does not start a second one.
    bool Stepping = false;
};

// Made on first use, so it is ready even when a collider is added during static initialization.
State& S() {
    static State state;
    return state;
}

FrameStageHook& Hook() {
    static FrameStageHook hook(FrameStage::Physics, [] { TriggerContacts::Step(); });
    return hook;
}

// The variable exists for its initializer, which registers Reset before main runs its course.
[[maybe_unused]] const bool Registered = StaticReset::Register("TriggerContacts", [] { TriggerContacts::Reset(); });

// Asked to be destroyed, it or its object or an ancestor: it makes no contact this frame.
bool Doomed(const Component& c) {
    if (!c.IsAlive() || c.IsDestroyRequested()) {
        return true;
    }
    for (const SceneObject* o = &c.GetSceneObject(); o; o = o->GetParent()) {
        if (o->IsDestroyRequested()) {
            return true;
        }
    }
    return false;
}

bool TakesPart(const Collider2D& c) {
    if (!c.IsActiveAndEnabled() || Doomed(c)) {
        return false;
    }
    const Scene* scene = c.GetSceneObject().GetScene();
    return scene && scene->IsLoaded();
}

// Every listener on the collider's object hears of the contact; one destroyed by an earlier one doesn't.
void Tell(Collider2D* self, Collider2D* other, bool enter) {
    if (!self || !self->IsAlive()) {
        return;
    }
    // Collected before the first call, because a listener may add or remove components while the
    // object's own list is being walked. A listener added by one of these calls does not hear of
    // this contact.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : self->GetSceneObject().Components()) {
        if (c->IsAlive() && dynamic_cast<ITriggerContactListener*>(c.get())) {
            listeners.emplace_back(c.get());
        }
    }
    Ref<Collider2D> selfRef(self);
    Ref<Collider2D> otherRef(other);
    for (auto& ref : listeners) {
        Component* component = ref.Get();
        if (!component || component->IsDestroyRequested() || !selfRef) {
            continue;
        }
        auto* listener = dynamic_cast<ITriggerContactListener*>(component);
        // Read afresh for each listener, as an earlier one may have destroyed a collider. The
        // check above covers self only; the other is passed on even when null.
        TriggerContact contact{selfRef.Get(), otherRef.Get()};
        if (enter) {
            GuardHook(*component, "OnTriggerContactEnter", [&] { listener->OnTriggerContactEnter(contact); });
        } else {
            GuardHook(*component, "OnTriggerContactExit", [&] { listener->OnTriggerContactExit(contact); });
        }
    }
}

// Leaves out empty when no trigger takes part, so that Step then ends every contact of the step
// before.
void FindContacts(std::vector<Contact>& out) {
    auto& state = S();
    auto& items = state.Items;
    items.clear();
    // Every contact has a trigger in it: without one taking part there is nothing to look for.
    const bool anyTrigger = std::any_of(state.Colliders.begin(), state.Colliders.end(),
                                        [](const Collider2D* c) { return c && c->IsTrigger && TakesPart(*c); });
    if (!anyTrigger) {
        return;
    }
    for (Collider2D* c : state.Colliders) {
        if (c && TakesPart(*c)) {
            Item item{c, c->WorldShape(), {}, {}};
            item.Shape.Bounds(item.Min, item.Max);
            // Build works out one cell size from all bounds together, so a single infinite or NaN
            // bound would spoil the grid for every item.
            if (Finite(item)) {
                items.push_back(item);
            }
        }
    }
    if (items.empty()) {
        return;
    }
    state.Grid.Build(items, state.Extents);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& a = items[i];
        if (!a.Collider->IsTrigger) {
            continue;
        }
        state.Grid.ForEachNear(items, i, [&](size_t j) {
            const Item& b = items[j];
            // Two triggers meet once, from the first of them.
            if (j == i || (b.Collider->IsTrigger && j < i)) {
                return;
            }
            // Touching bounds count.
            if (b.Min.x > a.Max.x || b.Max.x < a.Min.x || b.Min.y > a.Max.y || b.Max.y < a.Min.y) {
                return;
            }
            if (&a.Collider->GetSceneObject() == &b.Collider->GetSceneObject() || !a.Shape.Overlaps(b.Shape)) {
                return;
            }
            Collider2D* low = a.Collider->CreationOrder() < b.Collider->CreationOrder() ? a.Collider : b.Collider;
            Collider2D* high = low == a.Collider ? b.Collider : a.Collider;
            out.push_back({low->CreationOrder(), high->CreationOrder(), Ref<Collider2D>(low), Ref<Collider2D>(high)});
        });
    }
    // The set operations in Step need sorted input, and the grid gives pairs in no such order.
    std::sort(out.begin(), out.end());
}

}  // namespace

// The slot lets Remove find the collider without a search and changes when Step packs the list;
// the order stays for good.
void TriggerContacts::Add(Collider2D& collider) {
    auto& state = S();
    collider._slot = static_cast<int>(state.Colliders.size());
    collider._order = state.NextOrder++;
    state.Colliders.push_back(&collider);
}

// Leaves a hole instead of erasing, so the slots of the other colliders stay right. A second call
// finds slot -1 and changes nothing.
void TriggerContacts::Remove(Collider2D& collider) {
    auto& state = S();
    if (collider._slot >= 0 && size_t(collider._slot) < state.Colliders.size() &&
        state.Colliders[size_t(collider._slot)] == &collider) {
        state.Colliders[size_t(collider._slot)] = nullptr;
        ++state.Holes;
    }
    collider._slot = -1;
}

void TriggerContacts::EnsureStep() {
    Hook().Ensure();
}

size_t TriggerContacts::ContactCount() {
    return S().Contacts.size();
}

void TriggerContacts::Step() {
    auto& state = S();
    if (state.Stepping) {
        return;
    }
    state.Stepping = true;
    // Clears the flag on every way out, an exception included; otherwise each later step would
    // return at once.
    struct Done {
        ~Done() { S().Stepping = false; }
    } done;
    // Packs only when more than half the slots are holes: 6 of 10 are packed, 5 of 10 wait. The
    // colliders keep their order and get their new slots.
    if (state.Holes > 0 && state.Holes * 2 > state.Colliders.size()) {
        size_t out = 0;
        for (Collider2D* c : state.Colliders) {
            if (c) {
                c->_slot = static_cast<int>(out);
                state.Colliders[out++] = c;
            }
        }
        state.Colliders.resize(out);
        state.Holes = 0;
    }
    std::vector<Contact> now;
    FindContacts(now);
    // Moved out, so ContactCount gives 0 to listeners until the new list is stored at the end.
    std::vector<Contact> previous = std::move(state.Contacts);
    std::vector<Contact> ended;
    std::vector<Contact> begun;
    std::set_difference(previous.begin(), previous.end(), now.begin(), now.end(), std::back_inserter(ended));
    std::set_difference(now.begin(), now.end(), previous.begin(), previous.end(), std::back_inserter(begun));
    std::vector<Contact> kept;
    std::set_intersection(now.begin(), now.end(), previous.begin(), previous.end(), std::back_inserter(kept));
    // An exit goes out even when one side is gone: Tell does nothing for a null self, and the side
    // still there hears of it.
    for (const Contact& c : ended) {
        Collider2D* low = c.Low.Get();
        Collider2D* high = c.High.Get();
        Tell(low, high, false);
        Tell(high, low, false);
    }
    // Only contacts that got as far as their enter calls are stored. A pair skipped here brings no
    // exit later, and counts as begun again if the next step still finds it.
    std::vector<Contact> reported;
    for (const Contact& c : begun) {
        Collider2D* low = c.Low.Get();
        Collider2D* high = c.High.Get();
        // An earlier hook of this step may have destroyed one of them.
        if (!low || !high || Doomed(*low) || Doomed(*high)) {
            continue;
        }
        Tell(low, high, true);
        Tell(high, low, true);
        reported.push_back(c);
    }
    kept.insert(kept.end(), reported.begin(), reported.end());
    // Each part is sorted but the two joined are not, and the next step compares against this
    // list.
    std::sort(kept.begin(), kept.end());
    state.Contacts = std::move(kept);
}

// Drops the contacts without reporting exits. Colliders stays, because living colliders still hold
// slots into it.
void TriggerContacts::Reset() {
    auto& state = S();
    state.Contacts.clear();
    state.Items.clear();
    state.Stepping = false;
    Hook().Remove();
}

}  // namespace engine
