/*
 * Holds the process-wide tables that lead from a class name to its factory, and from a C++ type to
 * its name and hooks. Register fills them, often during static initialisation; Create finds a
 * factory by name, runs it and makes sure the new component carries hooks. One mutex guards all
 * the tables, and lookups return copies or hook pointers, so callers hold no reference into the
 * maps.
 */
#include "Engine/Scene/ComponentRegistry.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"

namespace engine {

namespace {

struct Entry {
    ComponentRegistry::Factory Factory;
    const ComponentHooks* Hooks = nullptr;
};

struct Registry {
    std::mutex mutex;
    // The transparent std::less<> lets find take a string_view without building a string. The
    // map's order also makes Names return sorted names.
    std::map<std::string, Entry, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
    std::unordered_map<std::type_index, const ComponentHooks*> hooks;
};

// Built on first use, so static initialisers in other source files can register whatever order
// they run in.
Registry& Instance() {
    static Registry registry;
    return registry;
}

// The engine's own components are always known.
const bool builtIns [[maybe_unused]] = ComponentRegistry::Register<Transform>("Transform") &&
                                       ComponentRegistry::Register<RectTransform>("RectTransform");

}  // namespace

bool ComponentRegistry::Register(std::string name, std::type_index type, Factory factory,
                                 const ComponentHooks* hooks) {
    auto& r = Instance();
    std::lock_guard lock(r.mutex);
    r.names[type] = name;
    if (hooks) {
        r.hooks[type] = hooks;
    } else {
        // Drops hooks left by an earlier registration of the same type.
        r.hooks.erase(type);
    }
    r.factories[std::move(name)] = Entry{std::move(factory), hooks};
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    Entry entry;
    {
        auto& r = Instance();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(name);
        if (it == r.factories.end()) {
            return nullptr;
        }
        // Copied so that the factory runs after the lock is released: a constructor that used the
        // registry would otherwise lock the same non-recursive mutex twice.
        entry = it->second;
    }
    std::unique_ptr<Component> component = entry.Factory ? entry.Factory() : nullptr;
    if (component && !component->_hooks) {
        component->_hooks = entry.Hooks ? entry.Hooks : &UnknownClassHooks;
    }
    return component;
}

const ComponentHooks* ComponentRegistry::ClassHooks(std::type_index type) {
    auto& r = Instance();
    std::lock_guard lock(r.mutex);
    auto it = r.hooks.find(type);
    return it == r.hooks.end() ? nullptr : it->second;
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
