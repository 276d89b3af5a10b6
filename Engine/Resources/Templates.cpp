/*
 * Builds a template's JSON into a prototype object and remembers a Ref to it by normalised path.
 * Load takes the data from Resources, builds the tree, attaches it to the application's prototype
 * scene and only then caches it; the scene owns the object. Load logs its failures and returns an
 * empty Ref, whereas Register lets the exception for a refused path reach its caller.
 */
#include "Engine/Resources/Templates.h"

#include <exception>
#include <map>
#include <string>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Resources/ResourcePath.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/TemplateBuilder.h"
#include "Engine/Scene/World.h"

namespace engine {

namespace {

// Prototypes by normalised path. They live in the application's prototype scene and die with it, so an entry
// that reads as none is simply built again (by the next application).
std::map<std::string, Ref<SceneObject>, std::less<>>& Cache() {
    static std::map<std::string, Ref<SceneObject>, std::less<>> cache;
    return cache;
}

const bool resetRegistered [[maybe_unused]] = StaticReset::Register("Templates", [] { Templates::Reset(); });

}  // namespace

Ref<SceneObject> Templates::Load(std::string_view path) {
    // Declared outside the try so the handlers can name the template. It is still empty when
    // Normalize throws, and the printable form of the raw path is logged instead.
    std::string key;
    try {
        key = ResourcePath::Normalize(path);
        if (auto it = Cache().find(key); it != Cache().end() && it->second) {
            return it->second;
        }
        auto data = Resources::LoadJson(key);
        if (!data) {
            // LoadJson gives nullopt both for a missing template and for bad JSON. Exists doesn't
            // parse, so it tells the two apart.
            if (Resources::Exists(key, ".json")) {
                Log::Error(fmt::format("Template {} is malformed: not valid JSON", key));
            } else {
                Log::Error(fmt::format("Template {} is missing", key));
            }
            return {};
        }
        TemplateBuilder builder("Template " + key);
        auto tree = builder.Build(*data, ResourcePath::FileName(key));
        SceneObject& prototype = World::Attach(std::move(tree), Application::Get().PrototypeScene());
        Ref<SceneObject> ref(prototype);
        // Must overwrite: after an application has ended, the key may still hold a dead Ref, which
        // a plain insert would keep.
        Cache().insert_or_assign(key, ref);
        return ref;
    } catch (const ResourceError& e) {
        Log::Error(fmt::format("Template {} can't be loaded: {}", ResourcePath::Printable(path), e.what()));
    } catch (const TemplateFormatError& e) {
        Log::Error(fmt::format("Template {} is malformed: {}", key, e.what()));
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Template {} failed to build: {}",
                               key.empty() ? ResourcePath::Printable(path) : key, e.what()));
    }
    return {};
}

void Templates::Register(std::string_view path, nlohmann::ordered_json data) {
    std::string key = ResourcePath::Normalize(path);
    Resources::RegisterJson(key, std::move(data));
    auto it = Cache().find(key);
    if (it == Cache().end()) {
        return;
    }
    // Copied out first, since erasing the entry destroys the Ref stored in it.
    Ref<SceneObject> old = it->second;
    Cache().erase(it);
    // A prototype never woke, so no hook runs.
    DestroyImmediate(old);
}

void Templates::Reset() {
    // Drops only the Refs. Data given to Register stays in Resources, so a later Load can build
    // from it again.
    Cache().clear();
}

}  // namespace engine
