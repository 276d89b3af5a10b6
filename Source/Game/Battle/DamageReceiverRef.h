#pragma once

#include <memory>

#include "Source/Core/Liveness/LogicObject.h"

namespace engine::detail {
struct Liveness;
}

namespace game {

class IDamageReceiver;

// A weak handle to whatever takes damage: none once the character behind it has been let go by its owner,
// or once the scene object behind it (the gate) has been destroyed. A receiver of neither kind is held as
// it is.
class DamageReceiverRef {
public:
    DamageReceiverRef() = default;
    DamageReceiverRef(IDamageReceiver* receiver);

    // The receiver, or nullptr when none.
    IDamageReceiver* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const IDamageReceiver* receiver) const { return Get() == receiver; }
    void Reset() { *this = DamageReceiverRef(); }

private:
    IDamageReceiver* _receiver = nullptr;
    std::shared_ptr<const detail::LogicLiveness> _logic;
    std::shared_ptr<engine::detail::Liveness> _scene;
};

}  // namespace game
