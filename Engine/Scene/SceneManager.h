#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// A scene load or unload that finishes in a later frame.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    // Called once when the operation finishes; at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    friend class Application;
    void Finish();

    bool _done = false;
    std::vector<std::function<void(AsyncOperation&)>> _callbacks;
};

// Scenes by name: a registered scene is built by its builder when it loads. The list of the game's scenes is
// registered by the content layer.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Forgets every registration (the test fixture calls it).
    static void Reset();

    // Loads at once. Single unloads every other scene first (objects kept across loads stay).
    // Throws std::invalid_argument for a scene that is not registered.
    static Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the start of the next frame, then calls the completion callbacks.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);
    // Destroys the scene's objects (their hooks run); false when it is not loaded.
    static bool UnloadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static bool IsLoaded(std::string_view name);
    // Loaded scenes in load order, the scene of the objects kept across loads included once it has objects.
    static std::vector<Scene*> GetLoadedScenes();

    // Every component of type T in the loaded scenes (scene by scene, depth first).
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* scene : GetLoadedScenes()) {
            for (SceneObject* root : scene->GetRootObjects()) {
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // The first root object of that name in the loaded scenes, or a path below it ("Root/Child").
    static SceneObject* Find(std::string_view path);

    static constexpr const char* KeptSceneName = "DontDestroyOnLoad";

private:
    friend class Application;
    static Builder BuilderOf(std::string_view name);
};

}  // namespace engine
