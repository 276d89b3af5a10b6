#pragma once

#include <cstdint>

#include "Source/Core/Events/EventBase.h"

namespace game {

// A balance of one wallet changed: Value is the balance after the change. Each wallet publishes its own
// subclass, since events go to the subscribers of their exact class.
template <class TType>
class EventBalanceChanged : public EventBase {
public:
    EventBalanceChanged() = default;
    EventBalanceChanged(TType type, int32_t value, int32_t previousValue)
        : Type(type), Value(value), PreviousValue(previousValue) {}

    TType Type{};
    int32_t Value = 0;
    int32_t PreviousValue = 0;

    // In 64 bits: two 32-bit balances can lie further apart than 32 bits reach.
    int64_t Delta() const { return static_cast<int64_t>(Value) - PreviousValue; }
};

}  // namespace game
