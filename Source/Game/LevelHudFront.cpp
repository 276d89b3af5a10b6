/*
 * Passes the level flow's requests on to the HUD and the level's popups, keeping no state beyond
 * three tag addresses. Calls on the HUD object look it up afresh through the popup manager and do
 * nothing when it is missing, so no popup pointer is kept between calls. The outcome popups work
 * in two steps: the caller's handler goes on the popup's event under a fixed tag, then PopupFront
 * shows the popup. The same tag later finds that handler again, to swap it at the next show or to
 * drop it in ClearOutcomeHandlers.
 */
#include "Source/Game/LevelHudFront.h"

#include <type_traits>
#include <utility>

#include "Source/Core/Action.h"
#include "Source/Core/Event.h"
#include "Source/Game/PopupFront.h"
#include "Source/Game/UI/Hud/GameHud.h"
#include "Source/Game/UI/Hud/HudControls.h"
#include "Source/Game/UI/Popups/Level/LevelOutcomePopups.h"
#include "Source/Game/UI/Popups/Level/LevelPopupArgs.h"
#include "Source/Game/UI/Popups/PopupManager.h"

namespace game {

namespace {

// Identities of the flow's handlers on the popups' events (addresses only; they hold nothing).
const char g_winTag = 0;
const char g_loseTag = 0;
const char g_reviveTag = 0;

// Null stands for a missing manager as well as for a null answer from the manager, so callers need
// a single test.
template <class T>
T* Find(PopupType type) {
    PopupManager* manager = PopupManager::Instance();
    return manager ? manager->GetPopupByType<T>(type) : nullptr;
}

GameHud* Hud() {
    return Find<GameHud>(PopupType::GameHud);
}

HudBottomPanelAnimation* Panel() {
    GameHud* hud = Hud();
    return hud ? hud->HudBottomPanelAnimation() : nullptr;
}

// The handler of one tag: made in one place, so that one made later for the same tag removes it.
template <class... A>
Action<A...> Tagged(const void* tag, std::type_identity_t<std::function<void(A...)>> handler) {
    // An Action made from a null handler serves as the key for a removal. The check inside keeps
    // such an Action harmless if it is ever invoked, since calling an empty std::function throws.
    return Action<A...>(tag, [handler = std::move(handler)](A... args) {
        if (handler) {
            handler(args...);
        }
    });
}

// Keeps at most one handler per tag on the event: the old one goes first, then the new one is
// added if there is one. Two shows in a row therefore leave one handler, not two, and a null
// handler only removes. type_identity_t keeps the handler out of template deduction, so A comes
// from the event alone and nullptr can still convert to the std::function.
template <class... A>
void Replace(Event<A...>& event, const void* tag, std::type_identity_t<std::function<void(A...)>> handler) {
    event.Remove(Tagged<A...>(tag, nullptr));
    if (handler) {
        event.Add(Tagged<A...>(tag, std::move(handler)));
    }
}

}  // namespace

void LevelHudFront::ShowHud() {
    PopupFront::ShowPopup(PopupType::GameHud);
}

void LevelHudFront::HideHud() {
    PopupFront::HidePopupByType(PopupType::GameHud);
}

// A HUD that is still opening counts as shown; a missing one counts as not shown.
bool LevelHudFront::IsHudShown() {
    GameHud* hud = Hud();
    return hud && hud->IsOpenOrOpening();
}

void LevelHudFront::ShowBattleBeginsAnimation() {
    if (GameHud* hud = Hud()) {
        hud->ShowBattleBeginsAnimation();
    }
}

void LevelHudFront::ShowNewWaveAnimation() {
    if (GameHud* hud = Hud()) {
        hud->ShowNewWaveAnimation();
    }
}

void LevelHudFront::EnableTutorialContent(TutorHudContentType types) {
    if (GameHud* hud = Hud()) {
        hud->EnableTutorialContent(types);
    }
}

void LevelHudFront::SetTutorialBlockerActive(bool active) {
    if (GameHud* hud = Hud()) {
        hud->SetTutorialBlockerActive(active);
    }
}

void LevelHudFront::MoveToDefaultPosition() {
    if (HudBottomPanelAnimation* panel = Panel()) {
        panel->MoveToDefaultPosition();
    }
}

void LevelHudFront::MoveToBattlePosition() {
    if (HudBottomPanelAnimation* panel = Panel()) {
        panel->MoveToBattlePosition();
    }
}

void LevelHudFront::SetDefaultState() {
    if (HudBottomPanelAnimation* panel = Panel()) {
        panel->SetDefaultState();
    }
}

void LevelHudFront::SetBattleState() {
    if (HudBottomPanelAnimation* panel = Panel()) {
        panel->SetBattleState();
    }
}

void LevelHudFront::SetCardsHolderActive(bool active) {
    if (HudBottomPanelAnimation* panel = Panel()) {
        panel->SetCardsHolderActive(active);
    }
}

void LevelHudFront::SetCameraPosition(SubStageName stage, engine::Vector3 worldPoint) {
    if (HudBottomPanelAnimation* panel = Panel()) {
        panel->SetCameraPosition(stage, worldPoint);
    }
}

void LevelHudFront::MoveCameraToStage(SubStageName stage, engine::Vector3 worldPoint) {
    if (HudBottomPanelAnimation* panel = Panel()) {
        panel->MoveCameraToStage(stage, worldPoint);
    }
}

void LevelHudFront::SetZoneDrag(bool isDragging) {
    GameHud* hud = Hud();
    // The conditional gives null without a HUD, so one test covers both a missing HUD and a
    // missing avatar.
    if (game::VuziAvatar* avatar = hud ? hud->VuziAvatar() : nullptr) {
        avatar->SetDrag(isDragging);
    }
}

void LevelHudFront::LookAtZone(engine::Vector3 worldPoint) {
    GameHud* hud = Hud();
    if (game::VuziAvatar* avatar = hud ? hud->VuziAvatar() : nullptr) {
        avatar->LookAt(worldPoint);
    }
}

// The handler is attached before the show, so it is in place by the time the popup can be clicked.
// When the popup is not found, the handler is dropped without being called, but the show is still
// requested.
void LevelHudFront::ShowWinPopup(std::function<void()> onContinue) {
    if (auto* popup = Find<LevelWinPopup>(PopupType::LevelWinPopup)) {
        Replace(popup->ContinueClicked, &g_winTag, std::move(onContinue));
    }
    PopupFront::ShowPopup(PopupType::LevelWinPopup);
}

void LevelHudFront::ShowLosePopup(std::function<void(bool)> onContinue) {
    if (auto* popup = Find<LevelLosePopup>(PopupType::LevelLosePopup)) {
        // This event carries a bool, so A is deduced as bool and the popup's answer reaches
        // onContinue as its argument.
        Replace(popup->ContinueClicked, &g_loseTag, std::move(onContinue));
    }
    PopupFront::ShowPopup(PopupType::LevelLosePopup);
}

void LevelHudFront::ShowRevivePopup(std::function<void()> onRefused) {
    if (auto* popup = Find<LevelRevivePopup>(PopupType::LevelRevivePopup)) {
        Replace(popup->ReviveRefused, &g_reviveTag, std::move(onRefused));
    }
    PopupFront::ShowPopup(PopupType::LevelRevivePopup);
}

// Puts no handler on the popup, so ClearOutcomeHandlers has nothing to undo for it.
void LevelHudFront::ShowPausePopup(std::shared_ptr<LevelPausePopupArgs> args) {
    PopupFront::ShowPopup(PopupType::LevelPausePopup, std::move(args));
}

// Passing nullptr makes Replace remove without adding. Each popup is looked up separately, so a
// missing one does not keep the others from being cleared. The popups themselves are not hidden
// here.
void LevelHudFront::ClearOutcomeHandlers() {
    if (auto* popup = Find<LevelWinPopup>(PopupType::LevelWinPopup)) {
        Replace<>(popup->ContinueClicked, &g_winTag, nullptr);
    }
    if (auto* popup = Find<LevelLosePopup>(PopupType::LevelLosePopup)) {
        Replace<bool>(popup->ContinueClicked, &g_loseTag, nullptr);
    }
    if (auto* popup = Find<LevelRevivePopup>(PopupType::LevelRevivePopup)) {
        Replace<>(popup->ReviveRefused, &g_reviveTag, nullptr);
    }
}

}  // namespace game
