/*
 * Copies a scene object by dumping its tree to JSON, building a new tree from that data, then
 * attaching, placing and waking it. Both entry points go through CopyTree; the component one
 * copies the whole object that holds the component and returns the component's counterpart.
 * Exceptions thrown during the copy are logged and give empty references.
 */
#include "Engine/Scene/Instantiate.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/JsonFieldWriter.h"
#include "Engine/Scene/SceneDump.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateBuilder.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace engine {

namespace {

struct Copy {
    Ref<SceneObject> Root;
    // The copy of the object or component the caller asked for.
    Ref<Object> Match;
};

Copy CopyTree(const SceneObject& original, const Object* match, SceneObject* parent,
              bool worldPositionStays) {
    std::string context = fmt::format("Instantiate of '{}'", original.Name());
    if (!original.IsAlive()) {
        Log::Error(context + " failed: the original has been destroyed");
        return {};
    }
    try {
        // The copy goes through the same data as a template; references travel by instance id, so the copy
        // maps them exactly even where siblings share a name.
        JsonFieldWriter writer(original, ReferenceMode::Instance);
        nlohmann::ordered_json data = DumpObject(original, writer);
        TemplateBuilder builder(context);
        // Passed by address, so the writer has to outlive the build.
        builder.SetOutsideTargets(&writer.OutsideTargets());
        auto tree = builder.Build(data);

        Scene* scene = parent ? parent->GetScene() : World::SceneForNewObjects();
        if (!scene) {
            throw std::logic_error("there is no active scene");
        }
        // Without a parent, a copied child would take its local placement as its world one: local
        // x = 1 under an unrotated, unscaled parent at x = 10 would land at 1, not 11. An original
        // that is itself a root needs no correction.
        bool keepWorld = parent ? worldPositionStays : original.GetParent() != nullptr;
        Placement world = original.GetTransform().GetWorldPlacement();

        SceneObject& copy = World::Attach(std::move(tree), *scene, parent);
        if (keepWorld) {
            copy.GetTransform().SetWorldPlacement(world);
        }
        // Built finds the counterpart by the original's instance id. Both results are Refs because
        // hooks run by waking may destroy the copy.
        Copy result{Ref<SceneObject>(copy),
                    Ref<Object>(match ? builder.Built(match->GetInstanceId()) : nullptr)};
        // Comes last, so that Awake and OnEnable see the copy attached and in its final place.
        World::Wake(copy);
        return result;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{} failed: {}", context, e.what()), &original);
        return {};
    }
}

}  // namespace

Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
    return CopyTree(original, nullptr, parent, worldPositionStays).Root;
}

namespace detail {

Ref<Component> InstantiateComponent(const Component& original, SceneObject* parent) {
    if (!original.IsAlive()) {
        Log::Error("Instantiate failed: the original component has been destroyed");
        return {};
    }
    return CopyTree(original.GetSceneObject(), &original, parent, false).Match.As<Component>();
}

}  // namespace detail

}  // namespace engine
