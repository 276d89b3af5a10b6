#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Source/Core/Observables/EventVariable.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceRegistration.h"

namespace game {

// Creates every registered service once, starts them in priority order (highest first; ties keep the
// registration order) and forwards the frame and the application's life cycle to them through the
// ServiceTicker. It starts only in the scene "Loading".
class ServiceLocator {
public:
    // The start-up entry, called once after the first scene has loaded and its objects have woken.
    static void Init();
    // The same with another registry (tests).
    static void Init(std::span<const ServiceRegistration> registry);

    // The service registered under exactly T, or nullptr.
    template <class T>
    static T* Get() {
        auto it = _servicesLookup.find(typeid(T));
        return it == _servicesLookup.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Every service whose class is T or derives from it, in registration order.
    template <class T>
    static std::vector<T*> GetAllDerivedFrom() {
        std::vector<T*> out;
        for (Service* service : _registrationOrder) {
            if (auto* t = dynamic_cast<T*>(service)) {
                out.push_back(t);
            }
        }
        return out;
    }

    static void OnAwake();
    static void OnStart();
    static void OnUpdate(float deltaTime, float totalTime);
    static void OnApplicationPause(bool isPaused);
    static void OnApplicationFocus(bool isFocused);
    static void OnApplicationQuit();

    // The services in start order.
    static const std::vector<std::unique_ptr<Service>>& Services() { return _services; }
    static EventVariable<int32_t>& LockInteger() { return *_lockInteger; }
    static bool IsInited() { return _inited; }

    static void Reset();

private:
    static void InitServices(std::span<const ServiceRegistration> registry);
    static void CheckStartInitSession(const int32_t& value);
    static void ConnectTicker();
    // Calls the hook on every service in start order; one that throws is logged and the others still run.
    static void ForEachGuarded(const char* hook, const std::function<void(Service&)>& call);
    static std::string NameOf(size_t index, const Service& service);

    static std::vector<std::unique_ptr<Service>> _services;
    static std::vector<Service*> _registrationOrder;
    static std::unordered_map<std::type_index, Service*> _servicesLookup;
    static std::shared_ptr<ServiceEventBus> _commonEventBus;
    static std::unique_ptr<EventVariable<int32_t>> _lockInteger;
    static bool _inited;
};

}  // namespace game
