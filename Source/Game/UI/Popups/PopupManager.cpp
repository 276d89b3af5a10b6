/*
 * Creates popups from templates on demand, keeps one instance for each type and tracks the open
 * ones through their own show and close events. A show request runs through LoadPopup, which
 * instantiates and subscribes, and then the popup's Show. The popup's events come back into
 * OnPopupShowed and RemovePopupFromHistory, which update the history, the input lock and the last
 * types and raise the manager's events. Start hands other services callbacks that look the manager
 * up through a Ref and yield nothing once it is gone.
 */
#include "Source/Game/UI/Popups/PopupManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/HookGuard.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Action.h"
#include "Source/Game/Get.h"
#include "Source/Game/Hints/HintClickService.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneUpgradeOrigin.h"
#include "Source/Game/Logic/PowerUps/IPowerUpShopPopup.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Game/UI/Effects/EffectOverlayContainer.h"
#include "Source/Game/UI/PopupTypeNames.h"
#include "Source/Game/UI/Popups/HintClickWindow.h"
#include "Source/Game/UI/PowerUps/ActivationZoneUpgradePopup.h"
#include "Source/Game/UI/PowerUps/PowerUpInfoPopup.h"
#include "Source/Game/UI/PowerUps/PowerUpShopPopup.h"
#include "Source/Game/UI/ScreenAdaptation/ScreenAutoScaler.h"

namespace game {

ZK_REGISTER_COMPONENT(PopupManager);

AbstractPopupBase* PopupManager::Find(PopupType type) const {
    auto it = _popups.find(type);
    return it == _popups.end() ? nullptr : it->second.Popup.Get();
}

// Makes the popup only if no living one is held. Each failure returns before the map is written,
// so a later request tries the load again.
void PopupManager::LoadPopup(PopupType type) {
    if (Find(type) || type == PopupType::None) {
        return;
    }
    // A popup destroyed from outside is made again.
    _popups.erase(type);
    std::string name = EnumToName(type);
    // The format is a member, not a compile-time constant, so fmt needs it wrapped in runtime. A
    // type named LevelWinPopup gives Popups/LevelWinPopup.
    std::string path = fmt::format(fmt::runtime(_popupFormat), name);
    engine::Ref<engine::SceneObject> prototype = engine::Templates::Load(path);
    if (!prototype) {
        engine::Log::Error("Cant find popup " + name);
        return;
    }
    AbstractPopupBase* template_ = prototype->GetComponent<AbstractPopupBase>();
    // The map key must equal the popup's own Type(): lookups go by the key, while the exception
    // list and the last opened type go by Type().
    if (!template_ || template_->Type() != type) {
        engine::Log::Error(fmt::format("The template {} holds no popup of type {}; it is not shown", path, name));
        return;
    }
    // The parent is chosen from the template, before the copy exists, because Instantiate takes it
    // as an argument. Without a canvas or container the copy is made with no parent.
    engine::Transform* parent = template_->IsWorldCanvas() ? WorldCanvasRect() : PopupsContainer.Get();
    engine::Ref<engine::SceneObject> copy = engine::Instantiate(*prototype, parent ? &parent->GetSceneObject() : nullptr);
    AbstractPopupBase* popup = copy ? copy->GetComponent<AbstractPopupBase>() : nullptr;
    if (!popup) {
        return;
    }
    Loaded& loaded = _popups[type];
    loaded.Popup = popup;
    Subscribe(loaded);
}

// The Subscribed flag keeps each handler attached once, so a single show or close is not processed
// twice when OnEnable runs over popups that are already connected.
void PopupManager::Subscribe(Loaded& loaded) {
    AbstractPopupBase* popup = loaded.Popup.Get();
    if (!popup || loaded.Subscribed) {
        return;
    }
    popup->OnClosePopup().Add(Action<PopupType>::Bind<&PopupManager::RemovePopupFromHistory>(this));
    popup->OnShowPopup().Add(Action<PopupType>::Bind<&PopupManager::OnPopupShowed>(this));
    loaded.Subscribed = true;
}

// The actions are built again from the same method and object in order to remove the ones
// Subscribe added. The flag is cleared even when the popup is gone.
void PopupManager::Unsubscribe(Loaded& loaded) {
    AbstractPopupBase* popup = loaded.Popup.Get();
    if (popup && loaded.Subscribed) {
        popup->OnClosePopup().Remove(Action<PopupType>::Bind<&PopupManager::RemovePopupFromHistory>(this));
        popup->OnShowPopup().Remove(Action<PopupType>::Bind<&PopupManager::OnPopupShowed>(this));
    }
    loaded.Subscribed = false;
}

// Loads on demand, so a mere lookup can instantiate a popup. The IsPopup queries and
// HidePopupByType use Find instead and load nothing.
IPopup* PopupManager::GetPopupByType(PopupType type) {
    LoadPopup(type);
    return Find(type);
}

void PopupManager::ShowPopup(PopupType type) {
    LoadPopup(type);
    AbstractPopupBase* popup = Find(type);
    if (!popup) {
        return;
    }
    popup->Show(std::any());
    // Only an open popup belongs in the history, and it enters it as any other (its event, its lock).
    bool listed = std::any_of(_popupHistory.begin(), _popupHistory.end(),
                              [popup](const engine::Ref<AbstractPopupBase>& p) { return p.Get() == popup; });
    // When the show event has already listed the popup, nothing is added. This covers a popup that
    // opened while its handlers were detached by OnDisable.
    if (!listed && popup->IsOpenOrOpening()) {
        AddToHistory(*popup, type);
    }
}

void PopupManager::ShowPopup(PopupType type, std::any args) {
    LoadPopup(type);
    if (AbstractPopupBase* popup = Find(type)) {
        popup->Show(std::move(args));
    }
}

void PopupManager::HidePopupByType(PopupType type) {
    if (AbstractPopupBase* popup = Find(type)) {
        popup->Hide();
    }
}

bool PopupManager::IsPopupShowed(PopupType type) const {
    AbstractPopupBase* popup = Find(type);
    return popup && popup->IsShowed();
}

// A type that was never loaded answers false, so false does not mean that the popup is open.
bool PopupManager::IsPopupClosedOrClosing(PopupType type) const {
    AbstractPopupBase* popup = Find(type);
    return popup && popup->IsClosedOrClosing();
}

bool PopupManager::IsAnyPopupShowed(const std::vector<PopupType>& exceptionList, bool includeEndTransitionState) const {
    for (const auto& [type, loaded] : _popups) {
        AbstractPopupBase* popup = loaded.Popup.Get();
        if (!popup || !(popup->IsShowed() || popup->IsOpenOrOpening())) {
            continue;
        }
        if (std::find(exceptionList.begin(), exceptionList.end(), popup->Type()) != exceptionList.end()) {
            continue;
        }
        // A popup can pass the first test through IsShowed() alone. Unless the caller includes the
        // end of the transition, one whose state is already Closed does not count.
        if (!includeEndTransitionState && popup->State() == UIElementState::Closed) {
            continue;
        }
        return true;
    }
    return false;
}

// Builds a separate list, skipping destroyed popups, so a caller can walk it while the history
// itself changes.
std::vector<IPopup*> PopupManager::History() const {
    std::vector<IPopup*> out;
    for (const auto& ref : _popupHistory) {
        if (AbstractPopupBase* popup = ref.Get()) {
            out.push_back(popup);
        }
    }
    return out;
}

std::vector<IPopup*> PopupManager::GetIsBackPopups() const {
    std::vector<IPopup*> out;
    for (IPopup* popup : History()) {
        if (popup->IsBackButtonAvailable()) {
            out.push_back(popup);
        }
    }
    return out;
}

void PopupManager::CloseAllEscapablePopups() {
    // Closing a popup can erase it from _popupHistory, so the loop runs over the copy that
    // GetIsBackPopups returns, oldest first.
    for (IPopup* popup : GetIsBackPopups()) {
        // An earlier close may have taken a later entry with it.
        if (popup->IsOpenOrOpening() || popup->IsShowed()) {
            engine::GuardHook(*this, "CloseAllEscapablePopups", [popup] { popup->HandleCloseButton(); });
        }
    }
}

void PopupManager::OnPopupShowed(PopupType type) {
    _lastOpenPopupType = type;
    AbstractPopupBase* popup = Find(type);
    if (!popup) {
        return;
    }
    // Destroyed entries go first, so the search below compares living popups and a lock held only
    // for a destroyed one is released.
    PruneHistory();
    auto listed = std::find_if(_popupHistory.begin(), _popupHistory.end(),
                               [popup](const engine::Ref<AbstractPopupBase>& p) { return p.Get() == popup; });
    if (listed != _popupHistory.end()) {
        // Shown again while open: drawn on top again, so it is the top of the history too.
        if (popup->IsTopMost() && !popup->IsCustomSiblingIndex()) {
            // The Ref is copied before the erase, which invalidates the iterator. With a history
            // of A, B, C, showing A again gives B, C, A.
            engine::Ref<AbstractPopupBase> moved = *listed;
            _popupHistory.erase(listed);
            _popupHistory.push_back(moved);
        }
        return;
    }
    // A popup that is closed again by the time its show event is handled must not enter the
    // history, since its close may already have been processed.
    if (popup->IsClosedOrClosing()) {
        return;
    }
    AddToHistory(*popup, type);
}

void PopupManager::AddToHistory(AbstractPopupBase& popup, PopupType type) {
    // The entry is added before the event is raised, so a listener that reads History() already
    // finds the new popup in it.
    _popupHistory.emplace_back(&popup);
    engine::GuardHook(*this, "OnShowPopup", [this, type] { OnShowPopup.Invoke(type); });
    if (popup.IsLockInput()) {
        if (InputService* input = GetInputService()) {
            // The manager itself is the key of the lock, whichever popup asked for it. UpdateLock
            // releases it with the same key.
            input->LockInput(this);
        }
    }
}

// The history, the lock and the last types are all updated before OnClosePopup is raised, so
// listeners see the state without the closed popup. A listener may therefore open another popup at
// once.
void PopupManager::RemovePopupFromHistory(PopupType type) {
    AbstractPopupBase* popup = Find(type);
    std::erase_if(_popupHistory,
                  [popup](const engine::Ref<AbstractPopupBase>& p) { return !p.IsAlive() || p.Get() == popup; });
    UpdateLock();
    // Dead entries were erased above, so the last Ref can be followed. If the retreat popup closes
    // above the pause popup, the last open type becomes LevelPausePopup.
    _lastOpenPopupType = _popupHistory.empty() ? PopupType::None : _popupHistory.back()->Type();
    LastClosedPopupType = type;
    engine::GuardHook(*this, "OnClosePopup", [this, type] { OnClosePopup.Invoke(type); });
}

// Only ever releases; taking the lock is left to AddToHistory. With two locking popups open,
// closing one keeps the input locked and closing the second frees it.
void PopupManager::UpdateLock() {
    bool locking = std::any_of(_popupHistory.begin(), _popupHistory.end(),
                               [](const engine::Ref<AbstractPopupBase>& p) { return p && p->IsLockInput(); });
    if (!locking) {
        if (InputService* input = GetInputService()) {
            input->UnlockInput(this);
        }
    }
}

// Handles popups destroyed without a close event. The lock is recomputed only when something was
// removed, and no manager event is raised for them.
void PopupManager::PruneHistory() {
    size_t before = _popupHistory.size();
    std::erase_if(_popupHistory, [](const engine::Ref<AbstractPopupBase>& p) { return !p.IsAlive(); });
    if (_popupHistory.size() != before) {
        UpdateLock();
    }
}

// Looks the service up until it is found, then caches it, so the query is installed once. The
// query captures a Ref instead of this, because the service may call it after the manager is
// destroyed.
InputService* PopupManager::GetInputService() {
    if (!_inputService) {
        _inputService = Get::Service<InputService>();
        if (_inputService) {
            engine::Ref<PopupManager> self(this);
            _inputService->SetPopupShownQuery([self](PopupType type) {
                PopupManager* manager = self.Get();
                return manager && manager->IsPopupShowed(type);
            });
        }
    }
    return _inputService;
}

// Caches the canvas transform and fetches it again if the cached one is gone. The result is null
// when there is no world canvas.
engine::Transform* PopupManager::WorldCanvasRect() {
    if (!_worldCanvasRectTransform) {
        if (engine::Canvas* canvas = WorldCanvas.Get()) {
            _worldCanvasRectTransform = &canvas->GetTransform();
        }
    }
    return _worldCanvasRectTransform.Get();
}

void PopupManager::Init() {}

void PopupManager::Start() {
    GetInputService();
    BindHintWindow();
    BindPowerUpPopups();
    BindZoneUpgradePopup();
}

void PopupManager::BindHintWindow() {
    HintClickService* hints = Get::Service<HintClickService>();
    if (!hints) {
        return;
    }
    engine::Ref<PopupManager> self(this);
    // The window is looked up on each call, so its template is loaded at first use and not at
    // start. The typed lookup casts dynamically, so a popup of another class gives nullptr.
    hints->SetWindowSource([self]() -> IHintClickWindow* {
        PopupManager* manager = self.Get();
        return manager ? manager->GetPopupByType<HintClickWindow>(PopupType::HintClickWindow) : nullptr;
    });
}

void PopupManager::BindPowerUpPopups() {
    engine::Ref<PopupManager> self(this);
    PowerUpPopupSource::SetShop([self]() -> IPowerUpShopPopup* {
        PopupManager* manager = self.Get();
        return manager ? manager->GetPopupByType<PowerUpShopPopup>(PopupType::PowerUpShopPopup) : nullptr;
    });
    PowerUpPopupSource::SetInfo([self]() -> IPowerUpInfoPopup* {
        PopupManager* manager = self.Get();
        return manager ? manager->GetPopupByType<PowerUpInfoPopup>(PopupType::PowerUpInfoPopup) : nullptr;
    });
}

void PopupManager::BindZoneUpgradePopup() {
    engine::Ref<PopupManager> self(this);
    ActivationZoneManager::UpgradePopupBinding binding;
    binding.Show = [self](const ActivationZoneManager::UpgradeOriginList& tiers) {
        PopupManager* manager = self.Get();
        if (!manager) {
            return;
        }
        // The receiver has to cast the argument to exactly this vector type, since std::any does
        // no conversion. Changing the element type here means changing the popup that reads it.
        std::vector<LogicRef<ActivationZoneUpgradeOrigin>> list;
        for (const auto& tier : tiers) {
            list.emplace_back(tier.get());
        }
        manager->ShowPopup(PopupType::ActivationZoneUpgradePopup, std::move(list));
    };
    binding.PlayBuyAnimation = [self] {
        PopupManager* manager = self.Get();
        auto* popup = manager ? manager->GetPopupByType<ActivationZoneUpgradePopup>(PopupType::ActivationZoneUpgradePopup)
                              : nullptr;
        // The lookup may have just created the popup, so the animation plays only if it is
        // actually shown.
        if (popup && popup->IsShowed()) {
            popup->PlayBuyAnimation();
        }
    };
    ActivationZoneManager::BindUpgradePopup(std::move(binding));
}

void PopupManager::Update() {
    if (!engine::Input::BackKeyDown()) {
        return;
    }
    // Removing dead entries first means that the top examined below is the newest living popup.
    PruneHistory();
    if (_popupHistory.empty()) {
        return;
    }
    AbstractPopupBase* top = _popupHistory.back().Get();
    // Only the top entry is asked. If it refuses the back key, as LevelRevivePopup does, the
    // popups below it stay open too.
    if (top && top->IsBackButtonAvailable() && !Get::TutorialVars().IsTutorialActive.Value()) {
        top->HandleCloseButton();
    }
}

void PopupManager::OnEnable() {
    // New popups are subscribed when they load; this loop reconnects those that OnDisable
    // detached.
    for (auto& [type, loaded] : _popups) {
        Subscribe(loaded);
    }
}

void PopupManager::OnDisable() {
    for (auto& [type, loaded] : _popups) {
        Unsubscribe(loaded);
    }
}

void PopupManager::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("ScreenCanvas", ScreenCanvas);
    visitor.Field("PopupsContainer", PopupsContainer);
    visitor.Field("WorldWidgetsContainer", WorldWidgetsContainer);
    visitor.Field("ScreenAutoScaler", ScreenAutoScaler);
    visitor.Field("WorldCanvas", WorldCanvas);
    visitor.Field("EffectOverlayContainer", EffectOverlayContainer);
}

}  // namespace game
