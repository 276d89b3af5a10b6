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

// Each builder creates the scene's objects when the scene loads.
// "Loading" stays loaded for the whole run, so what must live as long is placed there: the ticker, and the
// shared component pool, whose own transform holds every clone at rest, and the keyed sounds' handler.
void BuildLoading(engine::Scene&) {
    engine::SceneObject::Create("ServiceTicker")->AddComponent<game::ServiceTicker>();
    engine::SceneObject::Create("CommonLocalPool")->AddComponent<game::CommonLocalPool>();
    // A missing template is logged by the loader; the game then plays no keyed sounds.
    if (auto handler = engine::Templates::Load(AudioHandlerTemplate)) {
        engine::Instantiate(*handler);
    }
}
void BuildCore(engine::Scene&) {}
// The level camera lives as long as the gameplay scene; the levels come and go under it.
void BuildGameplay(engine::Scene&) {
    // A missing template is logged by the loader; the level is then seen by no camera.
    if (auto camera = engine::Templates::Load(GameCameraTemplate)) {
        engine::Instantiate(*camera);
    }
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
