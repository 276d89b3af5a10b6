#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Liveness {
    Object* object = nullptr;
};
}  // namespace detail

// Base of scene objects and components: an identity, a name, and a liveness block that Refs watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceId() const { return _instanceId; }
    virtual std::string GetName() const = 0;

    // False once the object has been destroyed (it is then about to be freed).
    bool IsAlive() const { return _liveness->object != nullptr; }
    // True from the moment Destroy was asked for (the object still lives until the end of the frame).
    bool IsDestroyRequested() const { return _destroyRequested; }

    const std::shared_ptr<detail::Liveness>& GetLiveness() const { return _liveness; }

protected:
    // Called when the object is taken out of the world; Refs read as none from then on.
    void MarkDead() { _liveness->object = nullptr; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Application;

    uint64_t _instanceId;
    bool _destroyRequested = false;
    std::shared_ptr<detail::Liveness> _liveness;
};

}  // namespace engine
