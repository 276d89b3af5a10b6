/*
 * Turns a scene or an object subtree into JSON by recursing depth first. Both entry points that
 * take no writer make one and pass it down the whole recursion, so references in a dump are
 * written against the same root. Objects and components that are no longer alive are left out,
 * since they can still sit in their owner's list.
 */
#include "Engine/Scene/SceneDump.h"

#include "Engine/Scene/JsonFieldWriter.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace engine {

using Json = nlohmann::ordered_json;

Json DumpObject(const SceneObject& object) {
    JsonFieldWriter writer(object, ReferenceMode::Path);
    return DumpObject(object, writer);
}

Json DumpScene(const Scene& scene) {
    JsonFieldWriter writer(scene);
    Json children = Json::array();
    for (SceneObject* root : scene.GetRootObjects()) {
        if (root->IsAlive()) {
            children.push_back(DumpObject(*root, writer));
        }
    }
    // The scene is not an object itself, so fixed values fill the fields that DumpObject writes
    // for a real one, which gives the root node the same shape.
    return Json{{"name", scene.GetName()},
                {"active", true},
                {"layer", 0},
                {"rect", false},
                {"components", Json::array()},
                {"children", std::move(children)}};
}

Json DumpObject(const SceneObject& object, JsonFieldWriter& writer) {
    bool withIds = writer.Mode() == ReferenceMode::Instance;
    Json out = Json::object();
    out["name"] = object.Name();
    if (withIds) {
        out["instance"] = object.GetInstanceId();
    }
    out["active"] = object.ActiveSelf();
    out["layer"] = object.GetLayer();
    out["rect"] = dynamic_cast<const RectTransform*>(&object.GetTransform()) != nullptr;

    Json components = Json::array();
    for (auto& c : object.Components()) {
        if (!c->IsAlive()) {
            continue;
        }
        Json entry = Json::object();
        entry["type"] = c->GetTypeName();
        if (withIds) {
            entry["instance"] = c->GetInstanceId();
        }
        // The object's own transform gets no "enabled" entry; it is recognised by address, not by
        // type.
        if (c.get() != static_cast<const Component*>(&object.GetTransform())) {
            entry["enabled"] = c->IsEnabled();
        }
        entry["fields"] = writer.Write(*c);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);

    Json children = Json::array();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.GetChild(i);
        if (child.IsAlive()) {
            children.push_back(DumpObject(child, writer));
        }
    }
    out["children"] = std::move(children);
    return out;
}

}  // namespace engine
