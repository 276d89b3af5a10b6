#pragma once

#include <mutex>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Action.h"
#include "Source/Core/Event.h"

namespace game {

// Base of components of which one exists per class T (T derives from MonoSingleton<T>). Instance finds it in
// the loaded scenes; a second object destroys itself when it wakes; CreateInstance makes one on request; and
// callers may ask to be called when it wakes. A destroyed instance counts as none.
//
// Subclasses do their set-up in Init, which runs when the instance wakes. One that overrides OnDestroy or
// OnApplicationQuit calls the base.
template <class T>
class MonoSingleton : public engine::Component {
public:
    // The remembered instance; else the first loaded active object of T, remembered from then on. Never
    // creates one.
    static T* Instance() {
        Statics& s = GetStatics();
        if (T* instance = s.Instance.Get()) {
            return instance;
        }
        std::lock_guard lock(s.LockObject);
        RememberFirstLoaded("[MonoSingleton]", false);
        return s.Instance.Get();
    }

    static bool HasInstance() { return GetStatics().Instance.IsAlive(); }

    // The instance, created on a new object named after the class when there is none (kept across scene
    // loads when keepAcrossLoads).
    static T* CreateInstance(bool keepAcrossLoads) {
        Statics& s = GetStatics();
        if (T* instance = s.Instance.Get()) {
            return instance;
        }
        std::lock_guard lock(s.LockObject);
        if (T* found = RememberFirstLoaded("[MonoSingleton]:", true)) {
            return found;
        }
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(engine::ShortTypeName<T>());
        // Wakes at once and remembers itself.
        T& created = object->template AddComponent<T>();
        if (!s.Instance.IsAlive()) {
            s.Instance = &created;
        }
        if (keepAcrossLoads) {
            object->DontDestroyOnLoad();
        }
        return s.Instance.Get();
    }

    // Calls the action with the instance at once when there is one, else once when an instance wakes.
    static void SubscribeOnInstance(Action<T*> action) {
        Statics& s = GetStatics();
        if (T* instance = s.Instance.Get()) {
            if (action) {
                action(instance);
            }
            return;
        }
        s.OnInstance.Add(std::move(action));
    }

    static Event<T*>& OnInstance() { return GetStatics().OnInstance; }

    // True once an object of T has woken (a duplicate too).
    static bool AwakeDone() { return GetStatics().AwakeDone; }
    static void SetAwakeDone(bool done) { GetStatics().AwakeDone = done; }

protected:
    // The subclass's set-up, when the instance wakes.
    virtual void Init() {}

    void Awake() final {
        Statics& s = GetStatics();
        T* self = static_cast<T*>(this);
        if (!s.Instance.IsAlive()) {
            s.Instance = self;
        } else if (s.Instance.Get() != self) {
            engine::Destroy(&GetSceneObject());
            s.AwakeDone = true;
            return;
        }
        Init();
        Event<T*> waiting = s.OnInstance;
        s.OnInstance.Clear();
        waiting.Invoke(self);
        s.AwakeDone = true;
    }

    void OnDestroy() override {
        Statics& s = GetStatics();
        if (s.Instance.Get() == static_cast<T*>(this)) {
            s.Instance.Reset();
        }
    }

    void OnApplicationQuit() override { GetStatics().Instance.Reset(); }

private:
    // Remembers the first loaded active object of T, if any, and reports more than one. Creating one where
    // one exists is reported first.
    static T* RememberFirstLoaded(const char* logPrefix, bool creating) {
        auto found = engine::SceneManager::FindObjectsOfType<T>(false);
        if (found.empty()) {
            return nullptr;
        }
        GetStatics().Instance = found.front();
        if (creating) {
            engine::Log::Warning(
                fmt::format("{} You trying to create instance of {}, but it is already existing!", logPrefix,
                            engine::TypeName<T>()),
                found.front());
        }
        if (found.size() > 1) {
            engine::Log::Error(
                fmt::format("{} Something went really wrong - there should never be more than 1 {}! "
                            "Reopening the scene might fix it. ",
                            logPrefix, engine::TypeName<T>()));
        }
        return found.front();
    }

    struct Statics {
        engine::Ref<T> Instance;
        std::recursive_mutex LockObject;
        bool AwakeDone = false;
        Event<T*> OnInstance;
    };

    static Statics& GetStatics() {
        static Statics statics;
        [[maybe_unused]] static const bool registered =
            engine::StaticReset::Register("MonoSingleton<" + engine::TypeName<T>() + ">", [] {
                statics.Instance.Reset();
                statics.AwakeDone = false;
                statics.OnInstance.Clear();
            });
        return statics;
    }
};

}  // namespace game
