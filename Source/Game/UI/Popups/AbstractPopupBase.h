#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/Events/SubscriptionToken.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Animation/UIAnimation.h"
#include "Source/Game/Animation/UIAnimationContainer.h"
#include "Source/Game/UI/Popups/IPopup.h"

namespace game {

// Base of every HUD, screen and popup. A popup is made once, hidden, and then shown and hidden many times:
// showing maps its buttons (the close button to HandleCloseButton, each class its own), sets it Opened and
// plays its open transition; hiding unmaps the buttons, ends the subscriptions made to end at a hide, and
// closes it (at once, or once its close transition has played). OnShowPopup and OnClosePopup tell the
// popup manager, which keeps its history from them.
//
// Life cycle: Closed -> Show -> Opened -> Hide -> IsClosing (while a close transition plays) -> Closed.
// Showing a popup that is closing completes the close at once and opens it again: it ends Opened, with its
// panel shown. Hiding always ends with the popup closing or closed, also when a class's hide step throws
// (each step is guarded and logged on its own), and always raises OnClosePopup.
//
// Subclasses override OnShow, OnHide, OnShowLate and MapButtonClickCallbacks, calling the base first.
class AbstractPopupBase : public engine::Component, public IPopup {
public:
    engine::Ref<UIAnimationContainer> AnimationContainer;

    engine::SceneObject& Root() const final;
    UIElementState State() const final { return _state; }
    Event<PopupType>& OnClosePopup() final { return _onClosePopup; }
    Event<PopupType>& OnShowPopup() final { return _onShowPopup; }
    bool IsBackButtonAvailable() const override { return true; }
    int ChildIndex() const final;
    bool IsShowed() const final;
    bool IsLockInput() const override { return true; }
    bool IsOpenOrOpening() const final;
    bool IsClosedOrClosing() const final;
    void Show(std::any args) override;
    void Hide() override;
    void HandleCloseButton() override;

    virtual bool IsCustomSiblingIndex() const { return _isCustomSiblingIndex; }
    virtual int CustomSiblingIndex() const { return _customSiblingIndex; }
    virtual bool IsTopMost() const { return true; }
    // True: the manager makes it under the world canvas instead of the popups container.
    virtual bool IsWorldCanvas() const { return _isWorldCanvas; }

    void Show() { Show(std::any()); }
    // Shows it, then hides it after that many seconds of game time.
    void ShowWithTimer(float time) { ShowWithTimer(time, std::any()); }
    void ShowWithTimer(float time, std::any args);

    // Maps a button to an action (then the tap sound, when playSound) for the next showing's wiring.
    void MapButton(engine::Button* button, std::function<void()> action, bool playSound);
    void UnmapButton(engine::Button* button);
    // The listeners a mapped button has from this popup (0 when not mapped or not subscribed).
    size_t MappedListenerCount(const engine::Button* button) const;

    // Subscriptions on the service bus and the view bus. With unsubOnDisable the next Hide ends them; all of
    // them end when the popup is destroyed. No handler subscribes nothing.
    template <class T>
    SubscriptionToken Subscribe(std::function<void(const T&)> handler, bool unsubOnDisable) {
        if (!handler) {
            return {};
        }
        return Remember(ServiceEventBus::Bus().Subscribe<T>(std::move(handler)), unsubOnDisable);
    }
    template <class T>
    SubscriptionToken SubscribeOnView(std::function<void(const T&)> handler, bool unsubOnDisable) {
        if (!handler) {
            return {};
        }
        return Remember(ViewEventBus::Subscribe<T>(std::move(handler)), unsubOnDisable);
    }

    // Authoring: lists every UIAnimation below the popup, inactive ones included.
    void OnValidate();

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    // The popup's creation: initialise its animations once, OnAwake, then DisableView. A class may put its
    // own creation step in its place.
    virtual void CreationStep();
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnShowLate() {}
    // Hides the panel and the dark background.
    virtual void DisableView();
    virtual void OnShow(const std::any& args);
    virtual void OnHide();
    virtual void MapButtonClickCallbacks();
    virtual void SubscribeButtons();
    virtual void UnsubscribeButtons();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Hides this showing after the seconds, of game time or of real time; replaces an earlier timer.
    void StartHideTimer(float seconds, bool realTime);

    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::Button> _darkBackground;
    engine::Ref<engine::Button> _closeButton;
    std::vector<engine::Ref<UIAnimation>> _animations;

private:
    struct ButtonMapping {
        engine::Ref<engine::Button> Button;
        std::vector<std::function<void()>> Actions;
        std::vector<int> ListenerIds;
    };

    void EnablePanel();
    void OnCloseTransitionEnded();
    SubscriptionToken Remember(SubscriptionToken token, bool unsubOnDisable);
    template <class F>
    void GuardStep(const char* step, F&& call);
    engine::Routine HideAfter(float seconds, bool realTime);

    UIElementState _state = UIElementState::Closed;
    // The timer of the current showing; a hide stops it, so it never closes a later showing.
    engine::RoutineHandle _hideTimer;
    Event<PopupType> _onClosePopup;
    Event<PopupType> _onShowPopup;
    bool _isCustomSiblingIndex = false;
    int _customSiblingIndex = 0;
    bool _isWorldCanvas = false;
    std::vector<ButtonMapping> _buttonClickCallbacks;
    std::vector<SubscriptionToken> _unsubsOnDisable;
    std::vector<SubscriptionToken> _unsubsOnDestroy;
    bool _initialized = false;
};

}  // namespace game
