#pragma once

#include <vector>

#include "Engine/Core/InterfaceCast.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/HookGuard.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

// Sends an event to the components of an object that take it.
class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    // Whether some enabled component of the (active) object implements H.
    template <class H>
    static bool CanHandle(const SceneObject* object) {
        if (!object || !object->ActiveInHierarchy()) {
            return false;
        }
        bool found = false;
        ForEachImplementing<H>(*object, [&](Component& c, H&) { found = found || c.IsActiveAndEnabled(); });
        return found;
    }

    // Calls the event on every enabled component of the object that implements H, in component order; a
    // throw is logged and the next component still gets it. False when none took it.
    template <class H, class F>
    static bool Execute(SceneObject* object, F&& call, const char* name) {
        if (!CanHandle<H>(object)) {
            return false;
        }
        std::vector<Ref<Component>> takers;
        ForEachImplementing<H>(*object, [&](Component& c, H&) {
            if (c.IsActiveAndEnabled()) {
                takers.emplace_back(&c);
            }
        });
        for (const auto& ref : takers) {
            Component* c = ref.Get();
            if (!c || !c->IsActiveAndEnabled()) {
                continue;
            }
            H* handler = dynamic_cast<H*>(c);
            GuardHook(*c, name, [&] { call(*handler); });
        }
        return true;
    }

    // The object itself or the nearest above it that takes H; nullptr when none does.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* o = object; o; o = o->GetParent()) {
            if (CanHandle<H>(o)) {
                return o;
            }
        }
        return nullptr;
    }

    // Sends the event to GetEventHandler<H>(object); returns that object, or nullptr.
    template <class H, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* object, F&& call, const char* name) {
        SceneObject* handler = GetEventHandler<H>(object);
        if (handler) {
            Execute<H>(handler, call, name);
        }
        return handler;
    }
};

}  // namespace engine
