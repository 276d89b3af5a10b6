#pragma once

#include <cstddef>

namespace engine {

class Collider2D;

// The contacts of the 2D colliders, worked out once a frame at FrameStage::Physics (after the agents moved):
//  1. the colliders that take part: enabled, on an active object of a loaded scene, and neither they nor
//     their object (nor an ancestor) asked to be destroyed, so an object destroyed earlier in the frame makes
//     no contact;
//  2. each trigger meets the colliders whose bounds share a cell of a uniform grid with its own (bounds that
//     touch count), then tested exactly; a pair counts when at least one of the two is a trigger and they are
//     on different objects. Without a trigger taking part nothing is looked for; a collider at a non-finite
//     place touches nothing;
//  3. contacts that ended are reported (OnTriggerContactExit), then those that began
//     (OnTriggerContactEnter), each in the order the colliders were made: first to the listeners
//     (ITriggerContactListener) of the lower collider's object, then to the other's. A contact whose collider
//     was asked to be destroyed by an earlier hook of the same step is not reported.
// A contact that ends because a collider went away (switched off, destroyed) ends with an exit to the
// listeners still there.
class TriggerContacts {
public:
    static void Add(Collider2D& collider);
    static void Remove(Collider2D& collider);
    static void EnsureStep();
    static void Step();
    // Contacts that are on now.
    static size_t ContactCount();
    static void Reset();
};

}  // namespace engine
