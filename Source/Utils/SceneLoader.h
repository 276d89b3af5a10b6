#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Source/Core/Action.h"
#include "Source/Utils/Scenes.h"

namespace game {

// The game's front to the scene manager: asynchronous loads and unloads by enumeration value or by name,
// whether a scene is loaded, and the active scene.
//
// A load or unload given a callback runs that callback once, when its own operation completes. Each
// operation keeps its own callback, so loads started together each get theirs. A scene that cannot be
// loaded is logged and gives no operation; its callback never runs.
class SceneLoader {
public:
    using Callback = Action<>;

    // The loaded scenes, walked lazily: the count is read when a walk begins and the scenes at 0 to
    // count - 1 follow in turn (the walk stops early when scenes go in the meantime). Each begin() starts
    // a new walk.
    class LoadedScenes {
    public:
        class Iterator {
        public:
            engine::Scene* operator*() const;
            Iterator& operator++();
            bool operator!=(const Iterator& other) const;

        private:
            friend class LoadedScenes;
            Iterator(size_t index, size_t count) : _index(index), _count(count) {}
            bool AtEnd() const;
            size_t _index;
            size_t _count;
        };

        Iterator begin() const;
        Iterator end() const;
    };

    // nullptr when the scene cannot be loaded (the reason is logged).
    static std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(Scenes sceneType,
                                                                  engine::LoadSceneMode mode);
    static std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(std::string_view sceneName,
                                                                  engine::LoadSceneMode mode);
    static void LoadSceneAsync(Scenes sceneType, Callback callback, engine::LoadSceneMode mode);
    static void LoadSceneAsync(std::string_view sceneName, Callback callback, engine::LoadSceneMode mode);

    // nullptr, and nothing starts, when the scene is not loaded.
    static std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync(Scenes sceneType);
    static std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync(std::string_view sceneName);
    // Nothing starts, and the callback does not run, when the scene is not loaded.
    static void UnloadSceneAsync(Scenes sceneType, Callback callback);
    // Starts without asking whether the scene is loaded: the callback runs when the operation completes.
    static void UnloadSceneAsync(std::string_view sceneName, Callback callback);

    static bool IsSceneLoaded(Scenes sceneType);
    // Exact, case-sensitive names.
    static bool IsSceneLoaded(std::string_view sceneName);
    static LoadedScenes GetLoadedScenes();

    // Only a loaded scene becomes the active one.
    static void SetActiveScene(Scenes sceneType);
    static void SetActiveScene(std::string_view sceneName);
    static void SetActiveScene(engine::Scene* scene);

private:
    static void Hook(const std::shared_ptr<engine::AsyncOperation>& operation, Callback callback);
    static void OnCompleted(engine::AsyncOperation& operation, const Callback& callback);
};

}  // namespace game
