/*
 * Keeps a component's on/off state in step with its object and delivers the hooks that follow from
 * it. RefreshState compares the state wanted with _on and calls SwitchOn or SwitchOff only when
 * they differ, so repeated refreshes do not repeat OnEnable or OnDisable. Hooks called here go
 * through GuardHook, which hands an exception to LogHookFailure. Routines are run by the
 * application's scheduler, and the component keeps only the head of their list.
 */
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHooks.h"
#include "Engine/Scene/HookGuard.h"

#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

namespace detail {
void LogHookFailure(Component& component, const char* hook) {
    try {
        // Rethrows the exception that the caller's catch block is handling, to sort it by type.
        // With no exception in flight this would terminate the program.
        throw;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in {}.{}: {}", component.GetTypeName(), hook, e.what()),
                   &component);
    } catch (...) {
        Log::Error(fmt::format("Exception in {}.{}", component.GetTypeName(), hook), &component);
    }
}
}  // namespace detail

const ComponentHooks UnknownClassHooks{Component::AllHooks, [](Component& c) { c.FixedUpdate(); },
                                       [](Component& c) { c.Update(); },
                                       [](Component& c) { c.LateUpdate(); }};

Component::Component() = default;

Component::~Component() {
    // Normally stopped when the object was switched off; a component freed some other way still ends its
    // routines before they could reach it.
    StopAllRoutines();
}

SceneObject& Component::GetSceneObject() const {
    if (!IsAlive() || !_sceneObject) {
        throw MissingObjectError("The component has been destroyed but you are still trying to access it");
    }
    return *_sceneObject;
}

Transform& Component::GetTransform() const {
    return GetSceneObject().GetTransform();
}

std::string Component::GetName() const {
    return _sceneObject ? _sceneObject->GetName() : std::string();
}

std::string Component::GetTypeName() const {
    // typeid(*this) gives the dynamic type, so a registered subclass gets its own name without
    // overriding this method.
    if (auto name = ComponentRegistry::NameOf(typeid(*this))) {
        return *name;
    }
    return typeid(*this).name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // While the object is being destroyed only the flag changes, and no hook runs from here.
    if (_sceneObject && !_sceneObject->_destroying) {
        RefreshState();
    }
}

uint16_t Component::HookMask() const {
    return (_hooks ? _hooks : &UnknownClassHooks)->Overrides;
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && _enabled && _sceneObject && _sceneObject->ActiveInHierarchy();
}

void Component::CallAwake() {
    if (_awoken) {
        return;
    }
    // Set before the hook runs, so a refresh caused by Awake itself cannot deliver it again. An
    // Awake that throws counts as delivered.
    _awoken = true;
    GuardHook(*this, "Awake", [&] { Awake(); });
}

void Component::RefreshState() {
    if (!_sceneObject || !IsAlive()) {
        return;
    }
    bool active = _sceneObject->ActiveInHierarchy();
    if (active && !_awoken) {
        CallAwake();
        // Awake may have destroyed the object or changed its state.
        if (!IsAlive() || !_sceneObject->ActiveInHierarchy()) {
            return;
        }
    }
    // A disabled component on an active object has had its Awake by now but stays off: active is
    // true, _enabled is false.
    bool shouldBeOn = active && _enabled && !IsDestroyRequested() && !_sceneObject->_destroying;
    if (shouldBeOn && !_on) {
        SwitchOn();
    } else if (!shouldBeOn && _on) {
        SwitchOff();
    }
    if (!active) {
        // Routines end with their object's activity, not with the component's enabled flag.
        StopAllRoutines();
    }
}

void Component::SwitchOn() {
    // Set before OnEnable, so that a hook which disables its own component finds _on true and gets
    // its OnDisable at once.
    _on = true;
    if (auto* app = Application::Current(); app && _receivesFrames) {
        app->AddToFrames(*this);
        // Once _started is set, switching on again lists the component for frames without queueing
        // Start.
        if (!_started) {
            app->QueueStart(*this);
        }
    }
    GuardHook(*this, "OnEnable", [&] { OnEnable(); });
}

void Component::SwitchOff() {
    _on = false;
    if (auto* app = Application::Current(); app && _receivesFrames) {
        app->RemoveFromFrames(*this);
    }
    GuardHook(*this, "OnDisable", [&] { OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !_sceneObject || !_sceneObject->ActiveInHierarchy()) {
        Log::Error(fmt::format("Routine couldn't be started because the object '{}' is inactive", GetName()),
                   this);
        return {};
    }
    return Application::Get().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    if (_routineHead == UINT32_MAX) {
        return;
    }
    if (auto* app = Application::Current()) {
        app->Routines().StopAllOf(*this);
    } else {
        // Without an application there is no scheduler to unlink from, so the list is just marked
        // empty.
        _routineHead = UINT32_MAX;
    }
}

}  // namespace engine
