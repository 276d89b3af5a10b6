#pragma once

#include <functional>
#include <memory>

#include "Engine/Application/Application.h"

namespace engine {

// A handler that an engine facility keeps in the running application's frame. It registers on first need
// and again with each new application; a destroyed application drops it with its other handlers.
class FrameStageHook {
public:
    FrameStageHook(FrameStage stage, std::function<void()> handler);
    ~FrameStageHook();
    FrameStageHook(const FrameStageHook&) = delete;
    FrameStageHook& operator=(const FrameStageHook&) = delete;

    // Registers with the running application unless it is registered there already; nothing without one.
    void Ensure();
    // Whether it is registered with the running application.
    bool IsRegistered() const;
    // Takes the handler out of the running application.
    void Remove();

private:
    FrameStage _stage;
    std::function<void()> _handler;
    Application* _application = nullptr;
    int _id = 0;
    // Held by the registered handler: it expires with the application that holds the handler.
    std::weak_ptr<int> _registration;
};

}  // namespace engine
