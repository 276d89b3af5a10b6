#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Battle/IDamageReceiver.h"

namespace zktest {

// Something to aim at that never moves, never dies and remembers the damage of each hit.
class StandingTarget : public game::IDamageReceiver {
public:
    explicit StandingTarget(engine::Vector3 at) : _object(engine::SceneObject::Create("Target")) {
        _object->GetTransform().SetPosition(at);
    }
    engine::Transform* DamageReceiverTransform() const override { return &_object->GetTransform(); }
    float Health() const override { return 100; }
    void ApplyDamage(float damage, bool /*triggerGetHit*/) override { Hits.push_back(damage); }

    std::vector<float> Hits;

private:
    engine::Ref<engine::SceneObject> _object;
};

}  // namespace zktest
