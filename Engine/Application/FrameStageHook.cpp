/*
 * Ties a handler to whichever application is running, through a token whose last strong reference
 * lives in the registered lambda. Ensure hands that token over, and Remove unregisters only while
 * IsRegistered still sees it alive.
 */
#include "Engine/Application/FrameStageHook.h"

namespace engine {

FrameStageHook::FrameStageHook(FrameStage stage, std::function<void()> handler)
    : _stage(stage), _handler(std::move(handler)) {}

FrameStageHook::~FrameStageHook() {
    Remove();
}

bool FrameStageHook::IsRegistered() const {
    Application* app = Application::Current();
    // The pointer alone would match a new application built at the old one's address; the expired
    // token tells them apart.
    return app && app == _application && !_registration.expired();
}

void FrameStageHook::Ensure() {
    Application* app = Application::Current();
    if (!app || IsRegistered()) {
        return;
    }
    auto token = std::make_shared<int>(0);
    _registration = token;
    _application = app;
    _id = app->AddStageHandler(_stage, [token, this] { _handler(); });
}

void FrameStageHook::Remove() {
    if (IsRegistered()) {
        _application->RemoveStageHandler(_id);
    }
    _registration.reset();
    _application = nullptr;
    _id = 0;
}

}  // namespace engine
