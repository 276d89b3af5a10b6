#pragma once

#include <functional>
#include <memory>

#include "Engine/Scene/SceneManager.h"
#include "Source/Utils/Scenes.h"

namespace game {

// Loads a scene beside the loaded ones and calls done once, when it has loaded. A scene that can't be loaded
// is logged by the loader and done runs in the next frame all the same, so that the flow goes on without it.
// A throw from done is logged. Returns the running operation, or nullptr.
std::shared_ptr<engine::AsyncOperation> LoadSceneAdditiveThen(Scenes scene, std::function<void()> done);

}  // namespace game
