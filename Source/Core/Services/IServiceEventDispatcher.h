/*
 * Lets a Service own dispatchers of different types and stop them alike.
 */
#pragma once

namespace game {

class IServiceEventDispatcher {
public:
    virtual ~IServiceEventDispatcher() = default;
    virtual void Shutdown() = 0;
};

}  // namespace game
