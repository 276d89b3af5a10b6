#pragma once

#include <any>

#include "Source/Game/UI/PopupType.h"

namespace engine {
class Transform;
}

namespace game {

// The flow's way to the popup manager, which stands in the interface band above it: the stages show and hide
// popups by type through here and never include the interface. Each call goes to the PopupManager of the
// loaded scenes; without one, a show is logged as a warning and the rest do nothing.
class PopupFront {
public:
    PopupFront() = delete;

    static bool HasPopupManager();
    static void ShowPopup(PopupType type);
    // args: the popup class's argument record.
    static void ShowPopup(PopupType type, std::any args);
    static void HidePopupByType(PopupType type);
    // Every open popup that the back key may close gets its close handling.
    static void CloseAllEscapablePopups();
    // The world-space popup layer is seen through the current main camera from now on.
    static void BindWorldCanvasToMainCamera();
    // The container of the world widgets that follow level objects (building overlays); nullptr without a
    // popup manager.
    static engine::Transform* WorldWidgetsContainer();
};

}  // namespace game
