/*
 * Drives a popup's showing and hiding as two ordered sequences around one _state field, which the
 * show, the hide and the transition callbacks read and write. A show goes through OnShow,
 * EnablePanel and OnShowLate before the show event; a hide drops listeners and tokens, then closes
 * the view either directly or from the callback of the close transition. Button wiring lives for
 * one showing: mappings are collected, turned into listeners, and thrown away at the hide. The
 * hide timer and the close button both end in Hide, so they share the same clean-up.
 */
#include "Source/Game/UI/Popups/AbstractPopupBase.h"

#include <algorithm>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/UiMethods.h"
#include "Source/Audio/AudioConstants.h"
#include "Source/Audio/AudioHandler.h"
#include "Source/Game/UI/PopupTypeNames.h"

namespace game {

ZK_UI_METHOD(AbstractPopupBase, Hide);
ZK_UI_METHOD(AbstractPopupBase, HandleCloseButton);

namespace {

// One tap sound serves every popup: the keyed sound of the handler that the scene "Loading" holds (none in a
// scene without one, which stays silent).
void PlayTapSound() {
    if (AudioHandler* handler = AudioHandler::Instance()) {
        handler->Play(AudioConstants::Button_tap);
    }
}

}  // namespace

engine::SceneObject& AbstractPopupBase::Root() const {
    return GetSceneObject();
}

int AbstractPopupBase::ChildIndex() const {
    return GetSceneObject().GetSiblingIndex();
}

// Reads the panel's own flag, not _state: while a close transition plays, the panel is still
// active and this stays true although IsOpenOrOpening is already false.
bool AbstractPopupBase::IsShowed() const {
    engine::SceneObject* panel = _panel.Get();
    return panel && panel->ActiveSelf();
}

bool AbstractPopupBase::IsOpenOrOpening() const {
    return _state == UIElementState::Opened || _state == UIElementState::IsOpening;
}

bool AbstractPopupBase::IsClosedOrClosing() const {
    return _state == UIElementState::Closed || _state == UIElementState::IsClosing;
}

// Runs one step of a hide and turns whatever it throws into a log entry, so the steps after it
// still run. The step name serves only the message.
template <class F>
void AbstractPopupBase::GuardStep(const char* step, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Exception in {}.{} of {}: {}", GetTypeName(), step, EnumToName(Type()), e.what()),
                           this);
    } catch (...) {
        engine::Log::Error(fmt::format("Exception in {}.{} of {}", GetTypeName(), step, EnumToName(Type())), this);
    }
}

void AbstractPopupBase::Show(std::any args) {
    // OnShow comes before EnablePanel because opening may first finish a close still playing, and
    // that end calls DisableView; enabling the panel earlier would leave an open popup with a
    // hidden panel.
    OnShow(args);
    EnablePanel();
    OnShowLate();
    // Raised for a repeated show of an open popup too, since the early return in OnShow leaves
    // only that method.
    _onShowPopup.Invoke(Type());
}

void AbstractPopupBase::EnablePanel() {
    engine::SceneObject* panel = _panel.Get();
    // The object reordered among its siblings is the panel's parent; without a panel or a parent
    // the ordering is skipped.
    engine::SceneObject* root = panel ? panel->GetParent() : nullptr;
    if (root) {
        if (IsTopMost()) {
            root->SetSiblingIndex(std::numeric_limits<int>::max());
        }
        // Applied after the top-most move, so a custom index wins when both hold: with IsTopMost
        // true and a custom index of 2, the last request made is 2.
        if (IsCustomSiblingIndex()) {
            root->SetSiblingIndex(CustomSiblingIndex());
        }
    }
    if (panel) {
        panel->SetActive(true);
    }
    if (engine::Button* background = _darkBackground.Get()) {
        background->GetSceneObject().SetActive(true);
    }
}

void AbstractPopupBase::OnShow(const std::any&) {
    // Mapping again while open would report each mapped button as a duplicate and add its
    // listeners a second time. Only this base part is skipped; an override that calls it goes on
    // with its own code.
    if (_state == UIElementState::Opened) {
        return;
    }
    MapButtonClickCallbacks();
    // Needs the mappings made just before: it adds listeners only for what is in the list at this
    // moment.
    SubscribeButtons();
    if (UIAnimationContainer* container = AnimationContainer.Get()) {
        // The open transition first completes a close still playing, whose end closes the popup; the popup
        // is opened after it, so that a show while closing leaves it open.
        engine::Ref<AbstractPopupBase> self(this);
        container->Trigger(UITransitionTrigger::Open, false, [self] {
            // The state is checked again because a hide may have come since the trigger; a late
            // end of the open transition must not mark a closing popup as Opened.
            if (AbstractPopupBase* popup = self.Get(); popup && popup->IsOpenOrOpening()) {
                popup->_state = UIElementState::Opened;
            }
        });
    }
    // Set after the trigger, so it overrides the Closed state that a completed earlier close
    // leaves behind.
    _state = UIElementState::Opened;
}

void AbstractPopupBase::Hide() {
    GuardStep("UnsubscribeButtons", [this] { UnsubscribeButtons(); });
    GuardStep("OnHide", [this] { OnHide(); });
    GuardStep("Hide", [this] {
        // The list is taken out before the loop, so a handler or a failure during it finds the
        // member already empty. Each token goes to both buses, as the list does not record which
        // one gave it.
        auto tokens = std::move(_unsubsOnDisable);
        _unsubsOnDisable.clear();
        for (const SubscriptionToken& token : tokens) {
            ServiceEventBus::Bus().Unsubscribe(token);
            ViewEventBus::Unsubscribe(token);
        }
    });
    if (IsOpenOrOpening()) {
        // The class's hide failed before it closed the popup.
        GuardStep("OnHide", [this] { AbstractPopupBase::OnHide(); });
    }
    // Runs even if the popup was already closed, and with a close transition it runs while the
    // state may still be IsClosing. Listeners must not take the event to mean that the panel is
    // gone.
    GuardStep("OnClosePopup", [this] { _onClosePopup.Invoke(Type()); });
}

void AbstractPopupBase::OnHide() {
    // Stopped before the state check, so a second hide of a closing popup also ends a timer
    // started in between.
    _hideTimer.Stop();
    _hideTimer = {};
    if (IsClosedOrClosing()) {
        return;
    }
    _state = UIElementState::IsClosing;
    UIAnimationContainer* container = AnimationContainer.Get();
    if (!container) {
        _state = UIElementState::Closed;
        DisableView();
        return;
    }
    engine::Ref<AbstractPopupBase> self(this);
    // The panel stays active until the transition ends, or it could not be seen playing. The
    // reference is looked up again then, since the popup may have been destroyed meanwhile.
    container->Trigger(UITransitionTrigger::Close, false, [self] {
        if (AbstractPopupBase* popup = self.Get()) {
            popup->OnCloseTransitionEnded();
        }
    });
}

void AbstractPopupBase::OnCloseTransitionEnded() {
    _state = UIElementState::Closed;
    DisableView();
}

void AbstractPopupBase::HandleCloseButton() {
    Hide();
}

void AbstractPopupBase::DisableView() {
    if (engine::SceneObject* panel = _panel.Get()) {
        panel->SetActive(false);
    }
    if (engine::Button* background = _darkBackground.Get()) {
        background->GetSceneObject().SetActive(false);
    }
}

void AbstractPopupBase::ShowWithTimer(float time, std::any args) {
    Show(std::move(args));
    // Started after Show, so this time replaces a timer that the class's OnShow may have started.
    StartHideTimer(time, false);
}

void AbstractPopupBase::StartHideTimer(float seconds, bool realTime) {
    _hideTimer.Stop();
    _hideTimer = StartRoutine(HideAfter(seconds, realTime));
}

engine::Routine AbstractPopupBase::HideAfter(float seconds, bool realTime) {
    if (realTime) {
        co_await engine::WaitForSecondsRealtime{seconds};
    } else {
        co_await engine::WaitForSeconds{seconds};
    }
    // The handle is let go before Hide, because OnHide stops _hideTimer and would otherwise stop
    // the very routine that is running this call.
    _hideTimer = {};
    Hide();
}

void AbstractPopupBase::MapButton(engine::Button* button, std::function<void()> action, bool playSound) {
    if (!button) {
        return;
    }
    // A button has one mapping at most. A second call for it is logged and dropped and the first
    // action stays; a null button is ignored without a log.
    auto mapped = std::find_if(_buttonClickCallbacks.begin(), _buttonClickCallbacks.end(),
                               [button](const ButtonMapping& m) { return m.Button.Get() == button; });
    if (mapped != _buttonClickCallbacks.end()) {
        engine::Log::Error(fmt::format("You try twice subscribe on {0}", button->GetSceneObject().Name()), button);
        return;
    }
    ButtonMapping mapping;
    mapping.Button = button;
    mapping.Actions.push_back(std::move(action));
    if (playSound) {
        mapping.Actions.emplace_back(&PlayTapSound);
    }
    _buttonClickCallbacks.push_back(std::move(mapping));
}

void AbstractPopupBase::UnmapButton(engine::Button* button) {
    auto mapped = std::find_if(_buttonClickCallbacks.begin(), _buttonClickCallbacks.end(),
                               [button](const ButtonMapping& m) { return button && m.Button.Get() == button; });
    if (mapped == _buttonClickCallbacks.end()) {
        engine::Log::Error("You try twice unsubscribe from button");
        return;
    }
    // Listeners already on the button go with the mapping, or the next showing would add them twice.
    for (int id : mapped->ListenerIds) {
        button->OnClick.RemoveListener(id);
    }
    _buttonClickCallbacks.erase(mapped);
}

// A button mapped with sound counts 2 once subscribed, one listener for the action and one for the
// tap; between MapButton and SubscribeButtons it counts 0.
size_t AbstractPopupBase::MappedListenerCount(const engine::Button* button) const {
    for (const ButtonMapping& m : _buttonClickCallbacks) {
        if (m.Button.Get() == button) {
            return m.ListenerIds.size();
        }
    }
    return 0;
}

void AbstractPopupBase::MapButtonClickCallbacks() {
    if (engine::Button* close = _closeButton.Get()) {
        engine::Ref<AbstractPopupBase> self(this);
        MapButton(close, [self] {
            if (AbstractPopupBase* popup = self.Get()) {
                popup->HandleCloseButton();
            }
        }, true);
    }
}

void AbstractPopupBase::SubscribeButtons() {
    for (ButtonMapping& mapping : _buttonClickCallbacks) {
        engine::Button* button = mapping.Button.Get();
        if (!button) {
            continue;
        }
        for (const auto& action : mapping.Actions) {
            // The ids are kept because RemoveListener works by id, and each action has its own.
            mapping.ListenerIds.push_back(button->OnClick.AddListener(action));
        }
    }
}

void AbstractPopupBase::UnsubscribeButtons() {
    // Emptying the member first lets the next showing map the same buttons without being refused
    // as duplicates. Buttons destroyed meanwhile are skipped.
    auto mappings = std::move(_buttonClickCallbacks);
    _buttonClickCallbacks.clear();
    for (ButtonMapping& mapping : mappings) {
        if (engine::Button* button = mapping.Button.Get()) {
            for (int id : mapping.ListenerIds) {
                button->OnClick.RemoveListener(id);
            }
        }
    }
}

SubscriptionToken AbstractPopupBase::Remember(SubscriptionToken token, bool unsubOnDisable) {
    if (unsubOnDisable) {
        _unsubsOnDisable.push_back(token);
    }
    // Kept here for both kinds, so a popup destroyed without a hide still ends its subscriptions.
    _unsubsOnDestroy.push_back(token);
    return token;
}

void AbstractPopupBase::OnValidate() {
    // Rebuilt from nothing, so repeated runs list no animation twice.
    _animations.clear();
    for (UIAnimation* animation : GetComponentsInChildren<UIAnimation>(true)) {
        _animations.emplace_back(animation);
    }
}

void AbstractPopupBase::CreationStep() {
    if (!_initialized) {
        _initialized = true;
        for (const auto& ref : _animations) {
            if (UIAnimation* animation = ref.Get()) {
                animation->Init();
            }
        }
    }
    // Comes after the animations' Init and before the view is hidden, so OnAwake finds the
    // animations initialised and the panel not yet switched off here.
    OnAwake();
    DisableView();
}

void AbstractPopupBase::Awake() {
    if (!_panel) {
        // Only logged: creation goes on, and such a popup still changes state and raises its
        // events while IsShowed stays false.
        engine::Log::Error(fmt::format("The popup {} has no panel to show", GetSceneObject().Name()), this);
    }
    CreationStep();
}

void AbstractPopupBase::Start() {
    OnStart();
    // Comes after OnStart, so a local position set there is overwritten.
    GetTransform().SetLocalPosition({0, 0, 0});
}

void AbstractPopupBase::OnDestroy() {
    // Nothing may reach a popup that is gone.
    for (const SubscriptionToken& token : _unsubsOnDestroy) {
        ServiceEventBus::Bus().Unsubscribe(token);
        ViewEventBus::Unsubscribe(token);
    }
    _unsubsOnDestroy.clear();
    _unsubsOnDisable.clear();
}

void AbstractPopupBase::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_panel", _panel);
    visitor.Field("_darkBackground", _darkBackground);
    visitor.Field("_closeButton", _closeButton);
    visitor.Field("_animations", _animations);
    visitor.Field("AnimationContainer", AnimationContainer);
    visitor.Field("IsCustomSiblingIndex", _isCustomSiblingIndex);
    visitor.Field("CustomSiblingIndex", _customSiblingIndex);
    visitor.Field("IsWorldCanvas", _isWorldCanvas);
}

}  // namespace game
