#pragma once

namespace game {

// Base of every event record.
class EventBase {
public:
    virtual ~EventBase() = default;
};

}  // namespace game
