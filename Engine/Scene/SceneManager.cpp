/*
 * Keeps a process-wide table of scene builders by name and passes loads, unloads and queries on to
 * the Application, which holds the scenes, the active scene and the queue of pending operations.
 * Immediate calls go straight through, while the asynchronous ones append to the queue and return
 * an AsyncOperation whose Finish runs the callbacks. Queries go through Application::Current and
 * give null, false or an empty list when there is no application.
 */
#include "Engine/Scene/SceneManager.h"

#include <map>

#include "Engine/Application/Application.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/Scene.h"

namespace engine {

namespace {
// The function-local static is built on first use, so static initializers elsewhere can register
// scenes in any order. std::less<> lets find take a string_view without building a std::string.
std::map<std::string, SceneManager::Builder, std::less<>>& Registry() {
    static std::map<std::string, SceneManager::Builder, std::less<>> registry;
    return registry;
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("SceneManager", [] { SceneManager::Reset(); }, ResetPhase::Engine);

}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) {
        return;
    }
    if (_done) {
        callback(*this);
        return;
    }
    _callbacks.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
    // Set before the callbacks run, so one that calls OnCompleted on this operation has its new
    // callback run at once. Moving the list out also means the callbacks, and whatever they
    // captured, are released when this returns.
    _done = true;
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& cb : callbacks) {
        cb(*this);
    }
}

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    Registry()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

SceneManager::Builder SceneManager::BuilderOf(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? Builder() : it->second;
}

void SceneManager::Reset() {
    Registry().clear();
}

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return Application::Get().LoadSceneNow(name, mode == LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto& app = Application::Get();
    // An unknown name throws at the call, before anything is queued.
    if (!IsRegistered(name)) {
        throw std::invalid_argument("Scene '" + std::string(name) + "' is not registered");
    }
    auto op = std::make_shared<AsyncOperation>();
    app._sceneOperations.push_back({true, std::string(name), mode == LoadSceneMode::Single, op});
    return op;
}

bool SceneManager::UnloadScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        return false;
    }
    Application::Get().UnloadSceneNow(*scene);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto& app = Application::Get();
    auto op = std::make_shared<AsyncOperation>();
    // The first flag is true for a load and false for an unload. The name is not checked here, so
    // an unknown one is queued too.
    app._sceneOperations.push_back({false, std::string(name), false, op});
    return op;
}

Scene* SceneManager::GetActiveScene() {
    auto* app = Application::Current();
    return app ? app->_activeScene : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    auto* app = Application::Current();
    if (!app || !scene || !scene->IsLoaded()) {
        return false;
    }
    app->_activeScene = scene;
    return true;
}

// Also finds a scene that is in the list but not marked as loaded; IsLoaded adds that check.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    auto* app = Application::Current();
    if (!app) {
        return nullptr;
    }
    for (auto& s : app->_scenes) {
        if (s->GetName() == name) {
            return s.get();
        }
    }
    return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    return scene && scene->IsLoaded();
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    std::vector<Scene*> out;
    if (auto* app = Application::Current()) {
        for (auto& s : app->_scenes) {
            if (s->IsLoaded()) {
                out.push_back(s.get());
            }
        }
    }
    return out;
}

SceneObject* SceneManager::Find(std::string_view path) {
    // "Root/Panel/Button" splits into "Root" and "Panel/Button". Without a slash, substr takes the
    // whole path as the root name and the rest stays empty.
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Scene* scene : GetLoadedScenes()) {
        for (SceneObject* root : scene->GetRootObjects()) {
            if (root->Name() == rootName) {
                // Root names need not be unique: when the rest is not found below this root, the
                // search goes on with the next root of that name.
                if (SceneObject* found = rest.empty() ? root : root->Find(rest)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace engine
