/*
 * Forwards scene requests to engine::SceneManager, with the enumeration overloads turning their
 * value into a name and calling the overloads that take names. The callback versions start an
 * operation and hand it to Hook, which arranges for OnCompleted to run the callback. Asking
 * whether a scene is loaded walks LoadedScenes, which reads the manager's list again at each step.
 * No state is kept here between calls.
 */
#include "Source/Utils/SceneLoader.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace game {

namespace {

// Fetches the list anew on each call, so an index that was valid earlier can yield nullptr after
// scenes have gone.
engine::Scene* LoadedSceneAt(size_t index) {
    std::vector<engine::Scene*> scenes = engine::SceneManager::GetLoadedScenes();
    return index < scenes.size() ? scenes[index] : nullptr;
}

}  // namespace

engine::Scene* SceneLoader::LoadedScenes::Iterator::operator*() const {
    return LoadedSceneAt(_index);
}

SceneLoader::LoadedScenes::Iterator& SceneLoader::LoadedScenes::Iterator::operator++() {
    ++_index;
    return *this;
}

// The second test covers a list that shrinks during a walk: with 3 scenes at the start and one
// gone by index 2, the walk ends there instead of handing out nullptr.
bool SceneLoader::LoadedScenes::Iterator::AtEnd() const {
    return _index >= _count || LoadedSceneAt(_index) == nullptr;
}

// Compares only whether each side is finished, not the positions. It serves a comparison with
// end(); two iterators in the middle of different walks count as equal.
bool SceneLoader::LoadedScenes::Iterator::operator!=(const Iterator& other) const {
    return AtEnd() != other.AtEnd();
}

SceneLoader::LoadedScenes::Iterator SceneLoader::LoadedScenes::begin() const {
    return Iterator(0, engine::SceneManager::GetLoadedScenes().size());
}

// A count of 0 makes this iterator finished from the start, whatever is loaded.
SceneLoader::LoadedScenes::Iterator SceneLoader::LoadedScenes::end() const {
    return Iterator(0, 0);
}

std::shared_ptr<engine::AsyncOperation> SceneLoader::LoadSceneAsync(Scenes sceneType,
                                                                    engine::LoadSceneMode mode) {
    return LoadSceneAsync(SceneName(sceneType), mode);
}

std::shared_ptr<engine::AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view sceneName,
                                                                    engine::LoadSceneMode mode) {
    // A std::exception from the manager becomes a log entry and a nullptr. Hook ignores that
    // nullptr, which is why the callback of a failed load does not run.
    try {
        return engine::SceneManager::LoadSceneAsync(sceneName, mode);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Can't load the scene '{}': {}", sceneName, e.what()));
        return nullptr;
    }
}

void SceneLoader::LoadSceneAsync(Scenes sceneType, Callback callback, engine::LoadSceneMode mode) {
    LoadSceneAsync(SceneName(sceneType), std::move(callback), mode);
}

void SceneLoader::LoadSceneAsync(std::string_view sceneName, Callback callback, engine::LoadSceneMode mode) {
    Hook(LoadSceneAsync(sceneName, mode), std::move(callback));
}

std::shared_ptr<engine::AsyncOperation> SceneLoader::UnloadSceneAsync(Scenes sceneType) {
    return UnloadSceneAsync(SceneName(sceneType));
}

std::shared_ptr<engine::AsyncOperation> SceneLoader::UnloadSceneAsync(std::string_view sceneName) {
    // Checked first so that the manager is not asked to unload an absent scene. An exception from
    // the manager itself passes on to the caller here, unlike in the overload with a callback.
    if (!IsSceneLoaded(sceneName)) {
        return nullptr;
    }
    return engine::SceneManager::UnloadSceneAsync(sceneName);
}

void SceneLoader::UnloadSceneAsync(Scenes sceneType, Callback callback) {
    std::string name = SceneName(sceneType);
    if (IsSceneLoaded(name)) {
        UnloadSceneAsync(name, std::move(callback));
    }
}

// After an exception the operation stays null, so Hook drops the callback and the log entry is the
// only trace.
void SceneLoader::UnloadSceneAsync(std::string_view sceneName, Callback callback) {
    std::shared_ptr<engine::AsyncOperation> operation;
    try {
        operation = engine::SceneManager::UnloadSceneAsync(sceneName);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Can't unload the scene '{}': {}", sceneName, e.what()));
    }
    Hook(operation, std::move(callback));
}

bool SceneLoader::IsSceneLoaded(Scenes sceneType) {
    return IsSceneLoaded(SceneName(sceneType));
}

bool SceneLoader::IsSceneLoaded(std::string_view sceneName) {
    // No null check is needed in the body, because the iterator's end test stops the walk at a
    // null scene.
    for (engine::Scene* scene : GetLoadedScenes()) {
        if (scene->GetName() == sceneName) {
            return true;
        }
    }
    return false;
}

SceneLoader::LoadedScenes SceneLoader::GetLoadedScenes() {
    return {};
}

void SceneLoader::SetActiveScene(Scenes sceneType) {
    SetActiveScene(SceneName(sceneType));
}

void SceneLoader::SetActiveScene(std::string_view sceneName) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    // An unknown name or a scene that is still loading leaves the active scene as it was. The
    // pointer overload makes no such check and passes its argument straight on.
    if (scene && scene->IsLoaded()) {
        SetActiveScene(scene);
    }
}

void SceneLoader::SetActiveScene(engine::Scene* scene) {
    engine::SceneManager::SetActiveScene(scene);
}

void SceneLoader::Hook(const std::shared_ptr<engine::AsyncOperation>& operation, Callback callback) {
    if (!operation) {
        return;
    }
    // The lambda owns the callback, which therefore outlives this call and lasts until the
    // operation completes.
    operation->OnCompleted(
        [callback = std::move(callback)](engine::AsyncOperation& done) { OnCompleted(done, callback); });
}

void SceneLoader::OnCompleted(engine::AsyncOperation&, const Callback& callback) {
    // The operation drops its completion hooks once it has run them.
    if (!callback) {
        return;
    }
    // Keeps a std::exception thrown by the callback from travelling into the operation that is
    // running its hooks.
    try {
        callback();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Exception in a scene load callback: {}", e.what()));
    }
}

}  // namespace game
