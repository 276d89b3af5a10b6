/*
 * Forwards destruction to the current application; with a null object or no application, both
 * calls do nothing.
 */
#include "Engine/Scene/Destroy.h"

#include "Engine/Application/Application.h"

namespace engine {

void Destroy(Object* object) {
    auto* app = Application::Current();
    if (object && app) {
        app->RequestDestroy(*object);
    }
}

void DestroyImmediate(Object* object) {
    auto* app = Application::Current();
    if (object && app) {
        app->DestroyNow(*object);
    }
}

}  // namespace engine
