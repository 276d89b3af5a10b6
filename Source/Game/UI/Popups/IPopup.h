#pragma once

#include <any>

#include "Source/Core/Event.h"
#include "Source/Game/UI/PopupType.h"
#include "Source/Game/UI/Popups/UIElementState.h"

namespace engine {
class SceneObject;
}

namespace game {

// What the popup manager and the flow know of a popup.
class IPopup {
public:
    virtual ~IPopup() = default;

    // The popup's own object.
    virtual engine::SceneObject& Root() const = 0;
    virtual PopupType Type() const = 0;
    virtual UIElementState State() const = 0;
    // Raised with the popup's type after every Hide, and after every Show.
    virtual Event<PopupType>& OnClosePopup() = 0;
    virtual Event<PopupType>& OnShowPopup() = 0;
    // Whether the back key may close it.
    virtual bool IsBackButtonAvailable() const = 0;
    // Its object's position among its siblings.
    virtual int ChildIndex() const = 0;
    // Whether its panel is active by its own flag (a fact apart from State).
    virtual bool IsShowed() const = 0;
    // Whether world input is locked while it is in the manager's history.
    virtual bool IsLockInput() const = 0;
    virtual bool IsOpenOrOpening() const = 0;
    virtual bool IsClosedOrClosing() const = 0;
    // args: the popup class's argument record, or nothing.
    virtual void Show(std::any args) = 0;
    virtual void Hide() = 0;
    // What the close button and the back key do.
    virtual void HandleCloseButton() = 0;
};

}  // namespace game
