#include "Content/ContentScenes.h"

#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Pools/CommonLocalPool.h"
#include "Source/Core/Services/ServiceTicker.h"

namespace content {

namespace {

constexpr const char* AudioHandlerTemplate = "Prefabs/Audio/AudioHandler";
constexpr const char* GameCameraTemplate = "Prefabs/GameCamera";
constexpr const char* InterfaceRootTemplate = "Prefabs/UI/UIRoot";

// A missing template is logged by the loader; the scene goes on without it.
void InstantiateTemplate(const char* path) {
    if (auto prototype = engine::Templates::Load(path)) {
        engine::Instantiate(*prototype);
    }
}

// Each builder creates the scene's objects when the scene loads.
// "Loading" stays loaded for the whole run, so what must live as long is placed there: the ticker, and the
// shared component pool, whose own transform holds every clone at rest, and the keyed sounds' handler.
void BuildLoading(engine::Scene&) {
    engine::SceneObject::Create("ServiceTicker")->AddComponent<game::ServiceTicker>();
    engine::SceneObject::Create("CommonLocalPool")->AddComponent<game::CommonLocalPool>();
    // Without its template the game plays no keyed sounds.
    InstantiateTemplate(AudioHandlerTemplate);
}
// "Core" is loaded once, beside "Loading", by the loading stage and kept: it holds the interface root (the
// popup manager with its screen and world canvases), through which the stages show the transition screen.
void BuildCore(engine::Scene&) {
    InstantiateTemplate(InterfaceRootTemplate);
}
// The level camera lives as long as the gameplay scene; the levels come and go under it. Without its template
// the level is seen by no camera.
void BuildGameplay(engine::Scene&) {
    InstantiateTemplate(GameCameraTemplate);
}
void BuildMeta(engine::Scene&) {}

struct SceneEntry {
    const char* Name;
    void (*Build)(engine::Scene&);
};

// "Loading" boots the game.
constexpr SceneEntry Scenes[] = {
    {"Loading", BuildLoading},
    {"Core", BuildCore},
    {"Gameplay", BuildGameplay},
    {"Meta", BuildMeta},
};

}  // namespace

void RegisterScenes() {
    for (const SceneEntry& entry : Scenes) {
        engine::SceneManager::Register(entry.Name, entry.Build);
    }
}

}  // namespace content
