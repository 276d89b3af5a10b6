#pragma once

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace game {

// A smaller scene singleton: the first object of T to wake is the instance; a later one logs a warning and
// removes itself. No lookup, no creation. Subclasses that override Awake or OnDestroy call the base.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T* GetInstance() { return InstanceRef().Get(); }

protected:
    void Awake() override {
        engine::Ref<T>& instance = InstanceRef();
        if (T* kept = instance.Get(); kept && kept != static_cast<T*>(this)) {
            engine::Log::Warning("Duplicate subclass of type " + engine::TypeName<T>() + "! eliminating " +
                                 GetSceneObject().Name() + " while preserving " +
                                 kept->GetSceneObject().Name());
            engine::Destroy(&GetSceneObject());
            return;
        }
        instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        engine::Ref<T>& instance = InstanceRef();
        if (instance.Get() == static_cast<T*>(this)) {
            instance.Reset();
        }
    }

private:
    static engine::Ref<T>& InstanceRef() {
        static engine::Ref<T> instance;
        [[maybe_unused]] static const bool registered = engine::StaticReset::Register(
            "SingletonBehaviour<" + engine::TypeName<T>() + ">", [] { instance.Reset(); });
        return instance;
    }
};

}  // namespace game
