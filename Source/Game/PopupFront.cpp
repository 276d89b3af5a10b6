/*
 * Forwards static popup calls to the current PopupManager instance and keeps no state of its own.
 * Each call looks the manager up again and tests it, so a call may come while there is none. Only
 * the two show calls report a missing manager; the others return quietly, with false or nullptr
 * where there is a result.
 */
#include "Source/Game/PopupFront.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Source/Game/UI/PopupTypeNames.h"
#include "Source/Game/UI/Popups/PopupManager.h"

namespace game {

namespace {

PopupManager* Manager() {
    return PopupManager::Instance();
}

void LogMissing(PopupType type) {
    engine::Log::Warning(fmt::format("There is no popup manager; {} is not shown", EnumToName(type)));
}

}  // namespace

bool PopupFront::HasPopupManager() {
    return Manager() != nullptr;
}

void PopupFront::ShowPopup(PopupType type) {
    if (PopupManager* manager = Manager()) {
        manager->ShowPopup(type);
    } else {
        LogMissing(type);
    }
}

void PopupFront::ShowPopup(PopupType type, std::any args) {
    if (PopupManager* manager = Manager()) {
        manager->ShowPopup(type, std::move(args));
    } else {
        LogMissing(type);
    }
}

void PopupFront::HidePopupByType(PopupType type) {
    if (PopupManager* manager = Manager()) {
        manager->HidePopupByType(type);
    }
}

void PopupFront::CloseAllEscapablePopups() {
    if (PopupManager* manager = Manager()) {
        manager->CloseAllEscapablePopups();
    }
}

void PopupFront::BindWorldCanvasToMainCamera() {
    PopupManager* manager = Manager();
    // Either the manager or its canvas reference can be absent; both cases end as nullptr and
    // leave the camera unchanged.
    engine::Canvas* canvas = manager ? manager->WorldCanvas.Get() : nullptr;
    if (canvas) {
        canvas->WorldCamera = engine::Camera::Main();
    }
}

engine::Transform* PopupFront::WorldWidgetsContainer() {
    PopupManager* manager = Manager();
    return manager ? manager->WorldWidgetsContainer.Get() : nullptr;
}

}  // namespace game
