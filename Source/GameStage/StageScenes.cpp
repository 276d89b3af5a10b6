/*
 * Starts an additive scene load and makes sure the follow-up action is scheduled whether or not
 * the load could start.
 */
#include "Source/GameStage/StageScenes.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Utils/SceneLoader.h"

namespace game {

std::shared_ptr<engine::AsyncOperation> LoadSceneAdditiveThen(Scenes scene, std::function<void()> done) {
    std::shared_ptr<engine::AsyncOperation> operation =
        SceneLoader::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    if (!operation) {
        // No operation means no completion to wait for. The action is put off to the next update
        // rather than run inside this call, so the caller has its nullptr result first.
        CoroutineHelper::NextUpdate(std::move(done));
        return nullptr;
    }
    operation->OnCompleted([done = std::move(done), name = SceneName(scene)](engine::AsyncOperation&) {
        try {
            if (done) {
                done();
            }
        } catch (const std::exception& e) {
            engine::Log::Error(fmt::format("Exception after the scene '{}' loaded: {}", name, e.what()));
        }
    });
    return operation;
}

}  // namespace game
