#include "Engine/Physics/TriggerContacts.h"

#include <algorithm>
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

struct Contact {
    uint64_t LowOrder;
    uint64_t HighOrder;
    Ref<Collider2D> Low;
    Ref<Collider2D> High;

    bool operator<(const Contact& o) const {
        return LowOrder != o.LowOrder ? LowOrder < o.LowOrder : HighOrder < o.HighOrder;
    }
    bool SamePair(const Contact& o) const { return LowOrder == o.LowOrder && HighOrder == o.HighOrder; }
};

struct Item {
    Collider2D* Collider;
    Shape2D Shape;
    Vector2 Min;
    Vector2 Max;
};

struct State {
    // In the order they were made; holes are null.
    std::vector<Collider2D*> Colliders;
    size_t Holes = 0;
    uint64_t NextOrder = 1;
    // Sorted.
    std::vector<Contact> Contacts;
    std::vector<Item> Items;
    bool Stepping = false;
};

State& S() {
    static State state;
    return state;
}

FrameStageHook& Hook() {
    static FrameStageHook hook(FrameStage::Physics, [] { TriggerContacts::Step(); });
    return hook;
}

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
        TriggerContact contact{selfRef.Get(), otherRef.Get()};
        if (enter) {
            GuardHook(*component, "OnTriggerContactEnter", [&] { listener->OnTriggerContactEnter(contact); });
        } else {
            GuardHook(*component, "OnTriggerContactExit", [&] { listener->OnTriggerContactExit(contact); });
        }
    }
}

void FindContacts(std::vector<Contact>& out) {
    auto& state = S();
    auto& items = state.Items;
    items.clear();
    for (Collider2D* c : state.Colliders) {
        if (c && TakesPart(*c)) {
            Item item{c, c->WorldShape(), {}, {}};
            item.Shape.Bounds(item.Min, item.Max);
            items.push_back(item);
        }
    }
    // Sweep along x; ties keep the order the colliders were made in.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Min.x < b.Min.x; });
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& a = items[i];
        for (size_t j = i + 1; j < items.size() && items[j].Min.x <= a.Max.x; ++j) {
            const Item& b = items[j];
            if (b.Min.y > a.Max.y || b.Max.y < a.Min.y) {
                continue;
            }
            if (!a.Collider->IsTrigger && !b.Collider->IsTrigger) {
                continue;
            }
            if (&a.Collider->GetSceneObject() == &b.Collider->GetSceneObject() || !a.Shape.Overlaps(b.Shape)) {
                continue;
            }
            Collider2D* low = a.Collider->CreationOrder() < b.Collider->CreationOrder() ? a.Collider : b.Collider;
            Collider2D* high = low == a.Collider ? b.Collider : a.Collider;
            out.push_back({low->CreationOrder(), high->CreationOrder(), Ref<Collider2D>(low), Ref<Collider2D>(high)});
        }
    }
    std::sort(out.begin(), out.end());
}

}  // namespace

void TriggerContacts::Add(Collider2D& collider) {
    auto& state = S();
    collider._slot = static_cast<int>(state.Colliders.size());
    collider._order = state.NextOrder++;
    state.Colliders.push_back(&collider);
}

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
    struct Done {
        ~Done() { S().Stepping = false; }
    } done;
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
    std::vector<Contact> previous = std::move(state.Contacts);
    std::vector<Contact> ended;
    std::vector<Contact> begun;
    std::set_difference(previous.begin(), previous.end(), now.begin(), now.end(), std::back_inserter(ended));
    std::set_difference(now.begin(), now.end(), previous.begin(), previous.end(), std::back_inserter(begun));
    std::vector<Contact> kept;
    std::set_intersection(now.begin(), now.end(), previous.begin(), previous.end(), std::back_inserter(kept));
    for (const Contact& c : ended) {
        Collider2D* low = c.Low.Get();
        Collider2D* high = c.High.Get();
        Tell(low, high, false);
        Tell(high, low, false);
    }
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
    std::sort(kept.begin(), kept.end());
    state.Contacts = std::move(kept);
}

void TriggerContacts::Reset() {
    auto& state = S();
    state.Contacts.clear();
    state.Items.clear();
    state.Stepping = false;
    Hook().Remove();
}

}  // namespace engine
