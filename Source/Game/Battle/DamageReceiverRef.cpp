/*
 * Decides once, at construction, which liveness record stands for a receiver, and consults that
 * record on each Get before handing out the raw pointer.
 */
#include "Source/Game/Battle/DamageReceiverRef.h"

#include "Engine/Scene/Object.h"
#include "Source/Game/Battle/IDamageReceiver.h"

namespace game {

DamageReceiverRef::DamageReceiverRef(IDamageReceiver* receiver) : _receiver(receiver) {
    if (!receiver) {
        return;
    }
    if (const auto* logic = dynamic_cast<const LogicObject*>(receiver)) {
        _logic = logic->GetLiveness();
    } else if (const auto* object = dynamic_cast<const engine::Object*>(receiver)) {
        if (!object->IsAlive()) {
            _receiver = nullptr;
            return;
        }
        _scene = object->GetLiveness();
    }
}

IDamageReceiver* DamageReceiverRef::Get() const {
    if (!_receiver) {
        return nullptr;
    }
    // The shared record is read instead of the receiver, whose memory may already be gone by now.
    if (_logic) {
        return _logic->Alive ? _receiver : nullptr;
    }
    if (_scene) {
        return _scene->object ? _receiver : nullptr;
    }
    return _receiver;
}

}  // namespace game
