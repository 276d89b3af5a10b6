#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Application/Application.h"

namespace engine {

// Runs a facility's step at one point of every frame of the running application. The facility calls Attach
// whenever it has work (a component switched on); the step is added to the application's frame once and
// goes with that application, so the next application gets it anew. Main thread only.
class FrameStageHook {
public:
    FrameStageHook(FrameStage stage, std::function<void()> step) : _stage(stage), _step(std::move(step)) {}
    FrameStageHook(const FrameStageHook&) = delete;
    FrameStageHook& operator=(const FrameStageHook&) = delete;

    // False when no application runs. True when the step was attached now (a new application) or before.
    bool Attach() {
        if (!_token.expired()) {
            return true;
        }
        Application* app = Application::Current();
        if (!app) {
            return false;
        }
        // The handler holds the token; the application's handler list goes with the application, and so
        // does the token, which tells a later call that this application is gone.
        auto token = std::make_shared<char>();
        _token = token;
        app->AddStageHandler(_stage, [token, step = &_step] { (*step)(); });
        return true;
    }

    // Whether the step is attached to a running application.
    bool IsAttached() const { return !_token.expired(); }

private:
    FrameStage _stage;
    std::function<void()> _step;
    std::weak_ptr<char> _token;
};

}  // namespace engine
