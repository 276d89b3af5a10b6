/*
 * Delays an action on a host component by one wait, after which it runs at most once. The three
 * public methods choose a wait and pass through one shared guard that starts the routine on the
 * host. The routine waits, then tests the host again, because it can be destroyed in the meantime.
 */
#include "Source/Core/Extensions/CoroutineExtensions.h"

#include <utility>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"

namespace game {

namespace {

enum class Wait { Seconds, Frame, FixedStep };

void RunIfHostLives(const engine::Ref<engine::Component>& host, const CoroutineExtensions::Callback& action) {
    if (action && host.IsAlive()) {
        action();
    }
}

// The action and the host are taken by value because they must outlive the call that creates the
// coroutine; a reference could dangle after the first co_await.
engine::Routine Delayed(Wait wait, float delay, CoroutineExtensions::Callback action,
                        engine::Ref<engine::Component> host) {
    if (wait == Wait::Seconds) {
        co_await engine::WaitForSeconds{delay};
    } else if (wait == Wait::Frame) {
        co_await engine::NextFrame{};
    } else {
        co_await engine::WaitForFixedUpdate{};
    }
    RunIfHostLives(host, action);
}

engine::RoutineHandle Start(engine::Component* host, Wait wait, float delay,
                            CoroutineExtensions::Callback action) {
    if (!host || !host->IsAlive() || !host->IsActiveAndEnabled()) {
        return {};
    }
    return host->StartRoutine(Delayed(wait, delay, std::move(action), engine::Ref<engine::Component>(host)));
}

}  // namespace

engine::RoutineHandle CoroutineExtensions::After(engine::Component* host, float delay, Callback action) {
    return Start(host, Wait::Seconds, delay, std::move(action));
}

engine::RoutineHandle CoroutineExtensions::NextUpdate(engine::Component* host, Callback action) {
    return Start(host, Wait::Frame, 0, std::move(action));
}

engine::RoutineHandle CoroutineExtensions::NextFixedUpdate(engine::Component* host, Callback action) {
    return Start(host, Wait::FixedStep, 0, std::move(action));
}

}  // namespace game
