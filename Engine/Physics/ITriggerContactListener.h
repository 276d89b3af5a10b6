#pragma once

namespace engine {

class Collider2D;

struct TriggerContact {
    // The collider on the listener's own object.
    Collider2D* Self = nullptr;
    // The collider it touches; null in an exit when that collider is gone.
    Collider2D* Other = nullptr;
};

// Implemented by a component (beside Component) that wants the trigger contacts of the 2D colliders on its
// own object: every such component of both objects hears of a contact once when it begins and once when it
// ends, at the frame's physics step (FrameStage::Physics).
//
//     class KillZone : public engine::Component, public engine::ITriggerContactListener {
//         void OnTriggerContactEnter(const engine::TriggerContact& contact) override { ... }
//     };
class ITriggerContactListener {
public:
    virtual ~ITriggerContactListener() = default;
    virtual void OnTriggerContactEnter(const TriggerContact& contact) = 0;
    virtual void OnTriggerContactExit(const TriggerContact&) {}
};

}  // namespace engine
