#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

// Templates by resource path ("Popups/LevelWinPopup" is Resources/Popups/LevelWinPopup.json). Each is built
// once per application into its prototype scene, where it never wakes: its fields can be read before any
// copy is made (Load(path)->GetComponent<T>()), and Instantiate copies it.
class Templates {
public:
    Templates() = delete;

    // The template's prototype. None, with an error logged, when the template is missing or malformed or its
    // path is refused; those are not cached, so a template that appears later is found.
    static Ref<SceneObject> Load(std::string_view path);

    // Registers a template in memory (tests, content built in code). A prototype already built from the path
    // is destroyed, so the next Load builds the new one.
    static void Register(std::string_view path, nlohmann::ordered_json data);

    // Forgets every prototype (the test fixture calls it through StaticReset).
    static void Reset();
};

}  // namespace engine
