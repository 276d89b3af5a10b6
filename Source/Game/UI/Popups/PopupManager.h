#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Source/Core/Event.h"
#include "Source/Core/Singletons/MonoSingleton.h"
#include "Source/Game/UI/PopupType.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"

namespace game {

class EffectOverlayContainer;
class InputService;
class ScreenAutoScaler;

// The one place where popups are made, shown, hidden and looked up by type, and the holder of the
// interface roots. Each type is loaded once, from "Popups/{0}" by its name, and kept for the scene's life.
//
// The history holds the popups that are open, oldest first, each once. A popup enters it when it shows and
// is open, and leaves it when it hides; a popup shown again while open moves to its top (it is drawn on
// top). The history drives the back key (the top entry closes when it allows it and no tutorial runs), the
// input lock (one blocker, the manager, held while any entry locks input) and the last opened and closed
// types. When it starts it gives the running services what they find through it: the input service its
// query of shown popups, the hint service its marker window.
class PopupManager final : public MonoSingleton<PopupManager> {
public:
    engine::Ref<engine::Canvas> ScreenCanvas;
    engine::Ref<engine::Transform> PopupsContainer;
    engine::Ref<engine::RectTransform> WorldWidgetsContainer;
    engine::Ref<game::ScreenAutoScaler> ScreenAutoScaler;
    engine::Ref<engine::Canvas> WorldCanvas;
    engine::Ref<game::EffectOverlayContainer> EffectOverlayContainer;
    PopupType LastClosedPopupType = PopupType::None;

    // Raised when a popup enters, and when one leaves, the history.
    Event<PopupType> OnShowPopup;
    Event<PopupType> OnClosePopup;

    void LoadPopup(PopupType type);
    // nullptr when the type has no template (logged by LoadPopup).
    IPopup* GetPopupByType(PopupType type);
    template <class T>
    T* GetPopupByType(PopupType type) {
        return dynamic_cast<T*>(GetPopupByType(type));
    }
    void ShowPopup(PopupType type);
    void ShowPopup(PopupType type, std::any args);
    void HidePopupByType(PopupType type);
    bool IsPopupShowed(PopupType type) const;
    bool IsPopupClosedOrClosing(PopupType type) const;
    PopupType GetLastOpenPopupType() const { return _lastOpenPopupType; }
    bool IsAnyPopupShowed(const std::vector<PopupType>& exceptionList, bool includeEndTransitionState) const;
    std::vector<IPopup*> GetIsBackPopups() const;
    void CloseAllEscapablePopups();
    // The open popups, oldest first.
    std::vector<IPopup*> History() const;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Init() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Loaded {
        engine::Ref<AbstractPopupBase> Popup;
        bool Subscribed = false;
    };

    AbstractPopupBase* Find(PopupType type) const;
    void Subscribe(Loaded& loaded);
    void Unsubscribe(Loaded& loaded);
    void OnPopupShowed(PopupType type);
    void RemovePopupFromHistory(PopupType type);
    // Appends an open popup to the history, raising OnShowPopup and taking the lock when it locks input.
    void AddToHistory(AbstractPopupBase& popup, PopupType type);
    void UpdateLock();
    void PruneHistory();
    InputService* GetInputService();
    // Gives the hint service its marker window: this manager's popup of type HintClickWindow.
    void BindHintWindow();
    // The power-up manager and the info selection find their popups through here.
    void BindPowerUpPopups();
    // The activation zone shows its upgrade popup through here.
    void BindZoneUpgradePopup();
    engine::Transform* WorldCanvasRect();

    const std::string _popupFormat = "Popups/{0}";
    std::map<PopupType, Loaded> _popups;
    std::vector<engine::Ref<AbstractPopupBase>> _popupHistory;
    PopupType _lastOpenPopupType = PopupType::None;
    InputService* _inputService = nullptr;
    engine::Ref<engine::Transform> _worldCanvasRectTransform;
};

}  // namespace game
