/*
 * Ties delayed actions, hook connections and the end of a sub-stage to a single showing.
 * Initialize opens a showing and DeInitialize closes it; each raises the counter that WhileShown
 * compares, and Later passes its actions through that guard. Derived stages add to _connections
 * and call Finish when they are done.
 */
#include "Source/GameStage/SubStages/GameplaySubStage.h"

#include <utility>

#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/PopupFront.h"

namespace game {

GameplaySubStage::GameplaySubStage(SubStageName id, game::StageId next) : _id(id), _nextStage(std::move(next)) {}

// Covers a stage destroyed while still shown, when DeInitialize has not stopped the routines or
// ended the connections.
GameplaySubStage::~GameplaySubStage() {
    for (const engine::RoutineHandle& routine : _routines) {
        CoroutineHelper::Stop(routine);
    }
    DisconnectAll(_connections);
}

void GameplaySubStage::Initialize(const std::any& data) {
    AbstractStageBase::Initialize(data);
    ++_showing;
    _shown = true;
}

// The showing is marked as over before anything is torn down, so a guarded action or a Finish set
// off by the teardown does nothing.
void GameplaySubStage::DeInitialize() {
    _shown = false;
    ++_showing;
    for (const engine::RoutineHandle& routine : _routines) {
        CoroutineHelper::Stop(routine);
    }
    _routines.clear();
    DisconnectAll(_connections);
    _video.Cancel();
    _video = {};
    AbstractStageBase::DeInitialize();
}

void GameplaySubStage::ShowOwnPopup(PopupType type) {
    _ownPopup = type;
    PopupFront::ShowPopup(type);
}

void GameplaySubStage::HideOwnPopup() {
    if (_ownPopup) {
        PopupType type = *_ownPopup;
        // Emptied before the popup is hidden, so a call that comes back here meanwhile doesn't
        // hide it again.
        _ownPopup.reset();
        PopupFront::HidePopupByType(type);
    }
}

void GameplaySubStage::Finish() {
    if (_shown) {
        StageFinished(this, StageCallbackEventArgs{});
    }
}

// The counter catches what _shown alone would miss: an action made in showing 1 meets counter 3
// after a DeInitialize and a new Initialize, and is dropped although the stage is shown again.
std::function<void()> GameplaySubStage::WhileShown(std::function<void()> action) {
    LogicRef<GameplaySubStage> self(this);
    uint64_t showing = _showing;
    return [self, showing, action = std::move(action)] {
        GameplaySubStage* stage = self.Get();
        if (stage && stage->_shown && stage->_showing == showing && action) {
            action();
        }
    };
}

void GameplaySubStage::Later(float delay, bool scaled, std::function<void()> action) {
    std::function<void()> guarded = WhileShown(std::move(action));
    // Ended routines are removed at each call, so a check that reschedules itself every frame
    // doesn't make the list grow.
    std::erase_if(_routines, [](const engine::RoutineHandle& routine) { return !routine.IsRunning(); });
    engine::RoutineHandle handle;
    // A negative delay means the next update, and scaled is then ignored. A delay of 0 still goes
    // through the timed calls.
    if (delay < 0) {
        handle = CoroutineHelper::NextUpdate(std::move(guarded));
    } else if (scaled) {
        handle = CoroutineHelper::After(delay, std::move(guarded));
    } else {
        handle = CoroutineHelper::AfterUnscaled(delay, std::move(guarded));
    }
    _routines.push_back(handle);
}

void GameplaySubStage::FinishNextFrame() {
    Later(-1, true, [this] { Finish(); });
}

}  // namespace game
