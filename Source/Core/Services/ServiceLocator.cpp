/*
 * Creates the enabled services of a registry, sorts them by priority and starts them in two
 * phases. PreInit runs on each one with a shared lock counter, and Init follows when that counter
 * is reported as 0, which may be at once or much later. Only then are the handlers hooked to the
 * ticker, so its calls reach services that have been initialised. Reset puts the static state back
 * to its starting values.
 */
#include "Source/Core/Services/ServiceLocator.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Source/Core/Services/ServiceTicker.h"

namespace game {

std::vector<std::unique_ptr<Service>> ServiceLocator::_services;
std::vector<Service*> ServiceLocator::_registrationOrder;
std::unordered_map<std::type_index, Service*> ServiceLocator::_servicesLookup;
std::shared_ptr<ServiceEventBus> ServiceLocator::_commonEventBus;
std::unique_ptr<EventVariable<int32_t>> ServiceLocator::_lockInteger =
    std::make_unique<EventVariable<int32_t>>(0);
bool ServiceLocator::_inited = false;

namespace {
[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("ServiceLocator", [] { ServiceLocator::Reset(); });

// Names of the services in start order, kept beside the list for the start-up log.
std::vector<std::string_view>& StartOrderNames() {
    // Views only: the text named in a registry entry must outlive this list. ZK_SERVICE passes
    // string literals, which do.
    static std::vector<std::string_view> names;
    return names;
}
}  // namespace

void ServiceLocator::Reset() {
    // The raw pointers go before their owners, so a lookup made from a service's destructor finds
    // nothing instead of a half-destroyed object.
    _servicesLookup.clear();
    _registrationOrder.clear();
    _services.clear();
    _commonEventBus.reset();
    // A fresh variable rather than a reset to 0, so the listener added by Init goes too.
    _lockInteger = std::make_unique<EventVariable<int32_t>>(0);
    _inited = false;
    StartOrderNames().clear();
}

void ServiceLocator::Init() {
    Init(GameServiceRegistry());
}

void ServiceLocator::Init(std::span<const ServiceRegistration> registry) {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active || active->GetName() != "Loading") {
        return;
    }
    _commonEventBus = std::make_shared<ServiceEventBus>();
    InitServices(registry);
    engine::Log::Info(fmt::format("Services start in this order: {}", fmt::join(StartOrderNames(), ", ")));
    for (auto& service : _services) {
        service->PreInit(*_lockInteger);
    }
    // Attached after the PreInit loop: a service that raises the counter to 1 and drops it back to
    // 0 there would otherwise start Init before the later ones had their PreInit.
    _lockInteger->AddListener(&ServiceLocator::CheckStartInitSession, true);
    // Covers the case where nobody raised the counter: it is still 0, and no change would come to
    // announce that. If two services left it at 2, Init waits for 0.
    _lockInteger->ForceEvent();
}

void ServiceLocator::InitServices(std::span<const ServiceRegistration> registry) {
    _services.clear();
    _registrationOrder.clear();
    _servicesLookup.clear();
    struct Created {
        std::unique_ptr<Service> Instance;
        int32_t Priority;
        std::string_view Name;
    };
    std::vector<Created> created;
    for (const ServiceRegistration& entry : registry) {
        if (!entry.Info.Enabled) {
            continue;
        }
        auto instance = entry.Create();
        instance->_eventBus = _commonEventBus;
        // A type registered twice gives two running services, but Get returns the later one.
        _servicesLookup[entry.Type] = instance.get();
        _registrationOrder.push_back(instance.get());
        created.push_back({std::move(instance), entry.Info.Priority, entry.Name});
    }
    // Priorities 0, 1000, 0 for A, B, C give the start order B, A, C; _registrationOrder keeps A,
    // B, C.
    std::stable_sort(created.begin(), created.end(),
                     [](const Created& a, const Created& b) { return a.Priority > b.Priority; });
    StartOrderNames().clear();
    for (auto& entry : created) {
        StartOrderNames().push_back(entry.Name);
        _services.push_back(std::move(entry.Instance));
    }
}

void ServiceLocator::CheckStartInitSession(const int32_t& value) {
    if (value != 0 || _inited) {
        return;
    }
    // Set before the loop, so that a service whose Init brings the counter back to 0 does not
    // start the round again.
    _inited = true;
    for (auto& service : _services) {
        service->Init();
    }
    ConnectTicker();
}

void ServiceLocator::ConnectTicker() {
    // Runs now if a ticker is remembered, otherwise when one wakes, so either side may come first.
    MonoSingleton<ServiceTicker>::SubscribeOnInstance([](ServiceTicker* ticker) {
        ticker->OnAwake.Add(&ServiceLocator::OnAwake);
        ticker->OnStart.Add(&ServiceLocator::OnStart);
        ticker->OnTick.Add(&ServiceLocator::OnUpdate);
        ticker->OnAppQuit.Add(&ServiceLocator::OnApplicationQuit);
        ticker->OnAppPause.Add(&ServiceLocator::OnApplicationPause);
        ticker->OnAppFocus.Add(&ServiceLocator::OnApplicationFocus);
    });
}

void ServiceLocator::OnAwake() {
    for (auto& service : _services) {
        service->OnAwake();
    }
}

void ServiceLocator::OnStart() {
    for (auto& service : _services) {
        service->OnStart();
    }
}

void ServiceLocator::OnUpdate(float deltaTime, float totalTime) {
    for (size_t i = 0; i < _services.size(); ++i) {
        _services[i]->Update(deltaTime, totalTime);
    }
}

void ServiceLocator::OnApplicationPause(bool isPaused) {
    // Each service on its own: the progress service, which saves here, comes last.
    ForEachGuarded("OnApplicationPause",
                   [isPaused](Service& service) { service.OnApplicationPause(isPaused); });
}

void ServiceLocator::OnApplicationFocus(bool isFocused) {
    for (auto& service : _services) {
        service->OnApplicationFocus(isFocused);
    }
}

void ServiceLocator::OnApplicationQuit() {
    ForEachGuarded("OnApplicationQuit", [](Service& service) { service.OnApplicationQuit(); });
}

void ServiceLocator::ForEachGuarded(const char* hook, const std::function<void(Service&)>& call) {
    for (size_t i = 0; i < _services.size(); ++i) {
        Service& service = *_services[i];
        try {
            call(service);
        } catch (const std::exception& e) {
            engine::Log::Error(fmt::format("Exception in {}.{}: {}", NameOf(i, service), hook, e.what()));
        } catch (...) {
            engine::Log::Error(fmt::format("Exception in {}.{}", NameOf(i, service), hook));
        }
    }
}

// One index fits both lists because InitServices fills them in the same loop. An empty name falls
// back to the class of the object itself.
std::string ServiceLocator::NameOf(size_t index, const Service& service) {
    const auto& names = StartOrderNames();
    if (index < names.size() && !names[index].empty()) {
        return std::string(names[index]);
    }
    return engine::ShortTypeName(typeid(service));
}

}  // namespace game
