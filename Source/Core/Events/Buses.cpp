/*
 * Holds the static buses behind ServiceEventBus and ViewEventBus. Each is built by the first Bus()
 * call and destroyed by Reset(), after which the next Bus() call builds an empty one; a
 * StaticReset callback drops both together.
 */
#include <memory>

#include "Engine/Application/Application.h"
#include "Engine/Core/StaticReset.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Singletons/CoroutineHelper.h"

namespace game {

namespace {

// A function-local static is constructed on first use, so a call made during another file's static
// initialization still finds a valid pointer.
std::unique_ptr<EventBus>& ServiceBus() {
    static std::unique_ptr<EventBus> bus;
    return bus;
}

std::unique_ptr<EventBus>& ViewBus() {
    static std::unique_ptr<EventBus> bus;
    return bus;
}

bool ApplicationRunning() {
    return engine::Application::Current() != nullptr;
}

[[maybe_unused]] const bool Registered = engine::StaticReset::Register("EventBuses", [] {
    ServiceEventBus::Reset();
    ViewEventBus::Reset();
});

}  // namespace

EventBus& ServiceEventBus::Bus() {
    auto& bus = ServiceBus();
    if (!bus) {
        bus = std::make_unique<EventBus>();
    }
    return *bus;
}

// References taken from Bus() earlier dangle after this, and tokens of the old bus match nothing
// in the next one.
void ServiceEventBus::Reset() {
    ServiceBus().reset();
}

bool ServiceEventBus::IsRunning() {
    return ApplicationRunning();
}

engine::RoutineHandle ServiceEventBus::StartOnHost(engine::Routine routine) {
    return CoroutineHelper::Coroutine(std::move(routine));
}

EventBus& ViewEventBus::Bus() {
    auto& bus = ViewBus();
    if (!bus) {
        bus = std::make_unique<EventBus>();
    }
    return *bus;
}

void ViewEventBus::Reset() {
    ViewBus().reset();
}

bool ViewEventBus::IsRunning() {
    return ApplicationRunning();
}

}  // namespace game
