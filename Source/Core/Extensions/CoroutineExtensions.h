#pragma once

#include <functional>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"

namespace game {

// Runs an action later on a host component: the routine stops with the host, and the action is skipped
// when the host has been destroyed by then. A host that is missing, inactive or disabled starts nothing and
// gives an empty handle.
class CoroutineExtensions {
public:
    CoroutineExtensions() = delete;

    using Callback = std::function<void()>;

    // After delay seconds of game time (scaled).
    static engine::RoutineHandle After(engine::Component* host, float delay, Callback action);
    // In the next frame.
    static engine::RoutineHandle NextUpdate(engine::Component* host, Callback action);
    // Right after the next fixed step.
    static engine::RoutineHandle NextFixedUpdate(engine::Component* host, Callback action);
};

}  // namespace game
