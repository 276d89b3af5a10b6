#include "Engine/Scene/ComponentRegistry.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

// The engine's own components are always known.
const bool builtIns [[maybe_unused]] = ComponentRegistry::Register<Transform>("Transform") &&
                                       ComponentRegistry::Register<RectTransform>("RectTransform");

}  // namespace

bool ComponentRegistry::Register(std::string name, std::type_index type, Factory factory) {
    auto& r = Instance();
    std::lock_guard lock(r.mutex);
    r.names[type] = name;
    r.factories[std::move(name)] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    Factory factory;
    {
        auto& r = Instance();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(name);
        if (it == r.factories.end()) {
            return nullptr;
        }
        factory = it->second;
    }
    return factory();
}

bool ComponentRegistry::Has(std::string_view name) {
    auto& r = Instance();
    std::lock_guard lock(r.mutex);
    return r.factories.find(name) != r.factories.end();
}

std::optional<std::string> ComponentRegistry::NameOf(std::type_index type) {
    auto& r = Instance();
    std::lock_guard lock(r.mutex);
    auto it = r.names.find(type);
    if (it == r.names.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    auto& r = Instance();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> out;
    for (auto& [name, f] : r.factories) {
        out.push_back(name);
    }
    return out;
}

}  // namespace engine
