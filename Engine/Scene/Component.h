#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Object.h"

namespace engine {

class SceneObject;
class Transform;
class FieldVisitor;
class Routine;
struct ComponentHooks;

// A piece of behaviour or data on a scene object.
//
// Hooks, all empty here:
// - Awake: once, when the object is first active in the hierarchy (also while the component is disabled);
//   inside AddComponent or Instantiate when the object is active.
// - OnEnable / OnDisable: each time the component becomes, or stops being, enabled on an active object.
// - Start: once, before its first FixedUpdate or Update.
// - Update, LateUpdate, FixedUpdate: each frame (fixed step) while enabled on an active object.
// - OnDestroy: once, when an awoken component is destroyed.
// - OnApplicationPause, OnApplicationFocus, OnApplicationQuit: the application's life cycle.
// An exception from a hook is logged; the frame goes on.
//
// The frame walks and the life-cycle broadcasts reach a component only for the hooks its class overrides
// (ComponentHooks.h): AddComponent<T> and the registry's factories know them at compile time.
class Component : public Object {
public:
    // The walked hooks, as bits of HookMask().
    static constexpr uint16_t HookStart = 1 << 0;
    static constexpr uint16_t HookFixedUpdate = 1 << 1;
    static constexpr uint16_t HookUpdate = 1 << 2;
    static constexpr uint16_t HookLateUpdate = 1 << 3;
    static constexpr uint16_t HookPause = 1 << 4;
    static constexpr uint16_t HookFocus = 1 << 5;
    static constexpr uint16_t HookQuit = 1 << 6;
    static constexpr uint16_t AllHooks = (1 << 7) - 1;

    Component();
    ~Component() override;

    SceneObject& GetSceneObject() const;
    Transform& GetTransform() const;
    std::string GetName() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine's first step inside the call; later steps as it waits. The routine stops when this
    // component is destroyed or its object is deactivated. An inactive object starts nothing (empty handle).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // The walked hooks this component's class overrides (AllHooks when its class is not known).
    uint16_t HookMask() const;
    bool Overrides(uint16_t hook) const { return (HookMask() & hook) != 0; }

    // The registered class name (templates and dumps use it); the C++ type name when unregistered.
    virtual std::string GetTypeName() const;
    // Lists the serialised fields, in order. Templates, Instantiate and scene dumps go through it.
    virtual void Fields(FieldVisitor& /*visitor*/) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // Transforms receive no frame calls.
    bool _receivesFrames = true;

private:
    friend class SceneObject;
    friend class Application;
    friend class World;
    friend class RoutineScheduler;
    friend class ComponentRegistry;

    // Called by the object when its active state or this component's enabled state may have changed.
    void RefreshState();
    void CallAwake();
    void SwitchOn();
    void SwitchOff();

    SceneObject* _sceneObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _on = false;  // OnEnable delivered and OnDisable not yet
    // Stamped by AddComponent<T> or a factory; when none, attaching looks the class up in the registry.
    const ComponentHooks* _hooks = nullptr;
    // Positions in the application's frame lists (all, FixedUpdate, Update, LateUpdate); -1 when not listed.
    std::array<int32_t, 4> _frameSlots{-1, -1, -1, -1};
    // The newest of the routines this component hosts (a list through the scheduler's slots).
    uint32_t _routineHead = UINT32_MAX;
};

}  // namespace engine
